#include "engine/services/Sdk.h"

#include "engine/services/detail/CallChannel.h"
#include "engine/services/detail/SdkState.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/UsageError.h"
#include "engine/time/Time.h"

#include <cstdint>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

constexpr std::uintmax_t MaxRemoteConfigBytes = 1024 * 1024;

const char FrameKey = 0;

void WarnRemoteConfig(const std::filesystem::path& file, std::string_view why) {
    Log::Warning("Sdk: remote configuration '" + file.string() + "' " + std::string(why) +
                 "; using none");
}

// Missing is the normal first run and stays quiet; anything else odd is one warning.
std::string ReadRemoteConfig(const std::string& configured) {
    const std::filesystem::path file = detail::ResolveDataFile(configured);
    if (file.empty()) {
        return {};
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // Tested before `error`, since a missing file may set the error code as well and must stay
    // quiet.
    if (status.type() == std::filesystem::file_type::not_found) {
        return {};
    }
    if (error || !std::filesystem::is_regular_file(status)) {
        WarnRemoteConfig(file, "is not a readable file");
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        WarnRemoteConfig(file, "cannot be opened");
        return {};
    }
    // Read one byte past the limit instead of trusting the size on disk, which may change.
    std::string text(MaxRemoteConfigBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Only `bad` means failure here: a file shorter than the buffer also sets the fail and
    // end-of-file flags.
    if (in.bad()) {
        WarnRemoteConfig(file, "cannot be read");
        return {};
    }
    // Cuts off the zero fill beyond the bytes really read. A file of exactly 1,048,576 bytes
    // passes; one byte more fails the check below.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > MaxRemoteConfigBytes) {
        WarnRemoteConfig(file, "is over 1 MiB");
        return {};
    }
    return text;
}

double NonNegative(double seconds, std::string_view key) {
    // NaN fails this comparison too, so it also becomes 0 with a warning.
    if (seconds >= 0.0) {
        return seconds;
    }
    Log::Warning(Format("Sdk: settings key '{0}' is {1}; using 0", key, seconds));
    return 0.0;
}

void FrameStep() {
    detail::SdkState& state = detail::CurrentSdk();
    const double now = Time::unscaledTimeAsDouble();
    // The frame test keeps `ready` false for the whole frame of Init, even with a delay of 0. With
    // Init at 2.0 s and a delay of 0.5, the first later frame at 2.5 s or after makes it ready.
    if (state.initCalled && !state.ready && Time::frameCount() > state.initFrame &&
        now + detail::TimeSlack >= state.initTime + state.settings.readyDelay) {
        state.ready = true;
        detail::SdkSay(LogLevel::Info, "Sdk: ready");
    }
    // Runs after the ready check, so a report delivered in this frame already sees IsInitialized
    // as true.
    detail::DeliverAdvertEnds(state);
}

void ResetSdk() {
    detail::CurrentSdk() = detail::SdkState{};
}

}  // namespace

namespace detail {

SdkState& CurrentSdk() {
    static SdkState state;
    return state;
}

SdkState& LiveSdk() {
    EnsureSystem(&FrameKey, Phase::FrameStart, FrameStep, ResetSdk);
    return CurrentSdk();
}

void SdkSay(LogLevel level, std::string_view text) {
    // Before Init this compares against the default level, Debug.
    if (level < CurrentSdk().settings.logLevel) {
        return;
    }
    if (level == LogLevel::Debug) {
        Log::Debug(text);
    } else {
        Log::Info(text);
    }
}

std::filesystem::path ResolveDataFile(const std::string& path) {
    const std::filesystem::path file(path);
    // An empty path is returned unchanged, which lets callers recognise "none"; joined to the data
    // folder it would name the folder itself.
    if (path.empty() || file.is_absolute() || Application::dataPath().empty()) {
        return file;
    }
    return std::filesystem::path(Application::dataPath()) / file;
}

}  // namespace detail

void Sdk::Init(const SdkSettings& settings) {
    if (!Engine::IsInitialized()) {
        throw UsageError("Sdk::Init before Engine::Init");
    }
    detail::SdkState& state = detail::LiveSdk();
    // `initCalled` is cleared only by the reset of the whole state, which makes Init possible
    // again.
    if (state.initCalled) {
        throw UsageError("Sdk::Init called twice in one run");
    }
    state.initCalled = true;
    state.settings = settings;
    // The full settings are copied first, then both delays are replaced by their checked values;
    // later code must read them from the state, not from the argument.
    state.settings.readyDelay = NonNegative(settings.readyDelay, "readyDelay");
    state.settings.adDuration = NonNegative(settings.adDuration, "adDuration");
    state.initTime = Time::unscaledTimeAsDouble();
    state.initFrame = Time::frameCount();
    // The record shows whether a key was given, never the key: a set key appears as the mask, a
    // missing one as an empty text.
    detail::SdkCalls().Record("Init", {settings.appKey.empty() ? "" : Secret<std::string>::Masked});
    if (settings.appKey.empty()) {
        Log::Info("Sdk: no publisher app key set");
    }
    state.remoteConfig = ReadRemoteConfig(settings.remoteConfigPath);
    state.analytics.SetFile(detail::ResolveDataFile(settings.analyticsPath));
    detail::SdkSay(LogLevel::Debug,
                   Format("Sdk: starting, ready in {0} s", state.settings.readyDelay));
}

bool Sdk::IsInitialized() {
    return detail::CurrentSdk().ready;
}

const std::string& Sdk::RemoteConfigJson() {
    return detail::CurrentSdk().remoteConfig;
}

void Sdk::ShowBanner() {
    detail::SdkCalls().Record("ShowBanner");
    detail::LiveSdk().bannerRequested = true;
}

void Sdk::HideBanner() {
    detail::SdkCalls().Record("HideBanner");
    detail::LiveSdk().bannerRequested = false;
}

bool Sdk::IsBannerVisible() {
    const detail::SdkState& state = detail::CurrentSdk();
    return state.bannerRequested && state.ready && state.settings.bannerAvailable;
}

std::optional<bool> Sdk::ConsentApplies() {
    // Before Init the default settings apply, so the answer is nullopt.
    switch (detail::CurrentSdk().settings.consent) {
        case Consent::Yes:
            return true;
        case Consent::No:
            return false;
        case Consent::Unknown:
            break;
    }
    return std::nullopt;
}

}  // namespace engine
