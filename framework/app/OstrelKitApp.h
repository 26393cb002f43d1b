#pragma once

#include "engine/core/Object.h"
#include "engine/core/Secret.h"
#include "engine/json/Members.h"
#include "engine/services/SdkSettings.h"

#include <string>
#include <string_view>

/// Starts the publisher SDK with the build's publisher app key before the first scene loads.
/// The key is a setting, never part of the source: the environment variable
/// `VENDEL_PUBLISHER_APP_KEY` when set, else the settings asset "OstrelKitApp". It is never logged.
class OstrelKitApp {
public:
    static constexpr std::string_view AppKeyVariable = "VENDEL_PUBLISHER_APP_KEY";
    static constexpr std::string_view SettingsAssetName = "OstrelKitApp";

    /// Where the build's default key lives: `{"APP_KEY_ANDROID": "<seven lower-case letters>"}`.
    class Settings : public engine::Object {
    public:
        const std::string& AppKeyAndroid() const { return _appKeyAndroid; }

        VENDEL_MEMBERS(Settings, VENDEL_KEYED_MEMBER("APP_KEY_ANDROID", _appKeyAndroid));

    private:
        std::string _appKeyAndroid;
    };

    // The publisher app key of the build; empty when neither setting has one. A key that is not
    // seven lower-case letters is used as given, with one warning that names only its source.
    static engine::Secret<std::string> APP_KEY_ANDROID();

    // Arranges `init(base)` to run once before the first scene; the program calls this once.
    static void Register(engine::SdkSettings base = {});
    // Starts the SDK from `base` (paths and stand-in outcomes), the app key and the log level of
    // the framework's SDK settings. The SDK reports itself ready later.
    static void init(engine::SdkSettings base = {});
};
