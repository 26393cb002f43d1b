/*
 * Prepares the publisher SDK's settings and starts it. Register stores the base settings in a
 * callback that runs before the first scene; init then overwrites their app key and log level and
 * passes the result to the SDK. The key comes from the environment or, failing that, from the
 * settings asset, and both routes go through Checked, which warns about a wrong shape but still
 * returns the key.
 */
#include "framework/app/OstrelKitApp.h"

#include "framework/app/OstrelKitSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/services/Sdk.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

using PlexaTools::OstrelKitTools::OstrelKitLogLevel;

constexpr std::size_t AppKeyLength = 7;

bool HasKeyShape(const std::string& key) {
    return key.size() == AppKeyLength &&
           std::all_of(key.begin(), key.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The key itself must never reach a log line, so only where it came from is named.
engine::Secret<std::string> Checked(std::string key, std::string_view source) {
    // An empty key means that none is set, so it gets no warning.
    if (!key.empty() && !HasKeyShape(key)) {
        engine::Log::Warning("OstrelKitApp: the publisher app key from " + std::string(source) +
                             " is not seven lower-case letters");
    }
    return engine::Secret<std::string>(std::move(key));
}

engine::LogLevel ToEngineLevel(OstrelKitLogLevel level) {
    switch (level) {
        case OstrelKitLogLevel::None:
            return engine::LogLevel::Exception;
        case OstrelKitLogLevel::Errors:
            return engine::LogLevel::Error;
        case OstrelKitLogLevel::Warnings:
            return engine::LogLevel::Warning;
        case OstrelKitLogLevel::Info:
            return engine::LogLevel::Info;
    }
    // Reached only by a value that matches none of the cases; it is treated like Errors.
    return engine::LogLevel::Error;
}

}  // namespace

engine::Secret<std::string> OstrelKitApp::APP_KEY_ANDROID() {
    // getenv needs a null-terminated string, which a string_view does not promise, hence the copy.
    const std::string variable(AppKeyVariable);
    if (const char* fromEnvironment = std::getenv(variable.c_str());
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return Checked(fromEnvironment, variable);
    }
    const std::string asset(SettingsAssetName);
    if (const Settings* settings = engine::Resources::Load<Settings>(asset)) {
        return Checked(settings->AppKeyAndroid(), "the settings asset '" + asset + "'");
    }
    return {};
}

void OstrelKitApp::Register(engine::SdkSettings base) {
    // The callback runs after Register has returned, so it must own the settings rather than refer
    // to the parameter.
    engine::Application::BeforeFirstScene([base = std::move(base)] { init(base); });
}

void OstrelKitApp::init(engine::SdkSettings base) {
    base.appKey = APP_KEY_ANDROID();
    base.logLevel =
        ToEngineLevel(PlexaTools::OstrelKitTools::OstrelKitSettings::Instance().LogLevel());
    engine::Sdk::Init(base);
}
