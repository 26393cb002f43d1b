#pragma once

namespace PlexaTools {

/// Where the remote configuration may apply; flags. Only `Build` is consulted at run time.
enum class RemoteConfigOperatingMode {
    None = 0,
    Build = 1,
    Editor = 2,
};

constexpr RemoteConfigOperatingMode operator|(RemoteConfigOperatingMode a,
                                              RemoteConfigOperatingMode b) {
    return static_cast<RemoteConfigOperatingMode>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr RemoteConfigOperatingMode operator&(RemoteConfigOperatingMode a,
                                              RemoteConfigOperatingMode b) {
    return static_cast<RemoteConfigOperatingMode>(static_cast<int>(a) & static_cast<int>(b));
}

constexpr bool HasFlag(RemoteConfigOperatingMode mode, RemoteConfigOperatingMode flag) {
    return (mode & flag) == flag;
}

}  // namespace PlexaTools
