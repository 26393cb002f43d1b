#pragma once

#include "engine/core/EnumTraits.h"
#include "engine/core/Object.h"
#include "engine/json/Members.h"

#include <array>
#include <string_view>

namespace PlexaTools::OstrelKitTools {

/// How much the publisher SDK says about itself.
enum class OstrelKitLogLevel { None = 0, Errors = 1, Warnings = 2, Info = 4 };

/// The framework's settings for the publisher SDK's own overlay and banner, and its log level.
/// When the resource is missing an asset with the defaults is made in memory.
class OstrelKitSettings : public engine::Object {
public:
    static constexpr std::string_view AssetName = "OstrelKitSettings";

    // The cached asset while it lives; else the resource; else a new default one.
    static OstrelKitSettings& Instance();

    bool AutoCreateOstrelKitUI() const { return _autoCreateOstrelKitUI; }
    void SetAutoCreateOstrelKitUI(bool value) { _autoCreateOstrelKitUI = value; }
    bool AutoCreateOstrelKitBanner() const { return _autoCreateOstrelKitBanner; }
    void SetAutoCreateOstrelKitBanner(bool value) { _autoCreateOstrelKitBanner = value; }
    // Above every game canvas by default.
    int CanvasSortingOrder() const { return _canvasSortingOrder; }
    void SetCanvasSortingOrder(int value) { _canvasSortingOrder = value; }
    OstrelKitLogLevel LogLevelInEditor() const { return _logLevelInEditor; }
    OstrelKitLogLevel LogLevelInBuild() const { return _logLevelInBuild; }
    // This is always a build.
    OstrelKitLogLevel LogLevel() const { return _logLevelInBuild; }

    // Made in memory because the resource was missing.
    bool Created() const { return _created; }

    VENDEL_MEMBERS(OstrelKitSettings, VENDEL_MEMBER(_autoCreateOstrelKitUI),
                   VENDEL_MEMBER(_autoCreateOstrelKitBanner), VENDEL_MEMBER(_canvasSortingOrder),
                   VENDEL_MEMBER(_logLevelInEditor), VENDEL_MEMBER(_logLevelInBuild));

private:
    bool _autoCreateOstrelKitUI = true;
    bool _autoCreateOstrelKitBanner = true;
    int _canvasSortingOrder = 2000;
    OstrelKitLogLevel _logLevelInEditor = OstrelKitLogLevel::Errors;
    OstrelKitLogLevel _logLevelInBuild = OstrelKitLogLevel::Errors;

    // Run-time state
    bool _created = false;
};

}  // namespace PlexaTools::OstrelKitTools

template <>
struct engine::EnumTable<PlexaTools::OstrelKitTools::OstrelKitLogLevel> {
    using Level = PlexaTools::OstrelKitTools::OstrelKitLogLevel;
    static constexpr std::array<EnumEntry<Level>, 4> entries{{
        {Level::None, "None"},
        {Level::Errors, "Errors"},
        {Level::Warnings, "Warnings"},
        {Level::Info, "Info"},
    }};
};
