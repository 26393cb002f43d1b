#pragma once

#include "framework/core/IRemoteConfigOperatingMode.h"
#include "framework/core/RemoteConfigOperatingMode.h"

#include "engine/core/Result.h"
#include "engine/json/Json.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace PlexaTools {

/// Applies the publisher's remote-configuration text onto a configuration object.
class RemoteConfigUtils {
public:
    // Keys are the object's listed JSON members (exact name, else the first equal ignoring case;
    // other keys are ignored), in the text's order. Collections are replaced whole, nested
    // records populated member by member, value types rebuilt. Nothing happens for an empty
    // text or when the object's operating mode lacks Build. A bad text is logged; the members
    // set before the failing key keep their new values and the game goes on. The records'
    // after-reading hooks run either way, so a partly applied text is checked as a whole one is.
    template <class T>
    static void ApplyRemoteConfig(T& config, std::string_view json) {
        if (json.empty() || !AppliesTo(config)) {
            return;
        }
        const engine::Result<void> applied =
            engine::Json::Populate(config, json, engine::Json::Mode::Remote);
        if (!applied.ok()) {
            ReportFailure(applied.error());
            engine::Json::AfterReadValue(config);
        }
    }

private:
    // An object without an operating mode is always populated.
    template <class T>
    static bool AppliesTo(const T& config) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (const auto* mode = dynamic_cast<const IRemoteConfigOperatingMode*>(&config)) {
                return HasFlag(mode->OperatingMode(), RemoteConfigOperatingMode::Build);
            }
        }
        return true;
    }

    static void ReportFailure(const std::string& failure);
};

}  // namespace PlexaTools
