#pragma once

#include "framework/core/RemoteConfigOperatingMode.h"

namespace PlexaTools {

/// A configuration object that says where the remote configuration may change it.
class IRemoteConfigOperatingMode {
public:
    virtual ~IRemoteConfigOperatingMode() = default;

    virtual RemoteConfigOperatingMode OperatingMode() const = 0;
};

}  // namespace PlexaTools
