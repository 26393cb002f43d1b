#include "game/customers/HandedContainersAnchors.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <string>

namespace {

std::string SettingName(TargetSetting setting) {
    const std::string_view name = engine::EnumTraits<TargetSetting>::name(setting);
    return name.empty() ? std::to_string(static_cast<int>(setting)) : std::string(name);
}

}  // namespace

engine::Transform& HandedContainersAnchors::GetAnchor(TargetSetting setting) const {
    switch (setting) {
        case TargetSetting::BaseBoxes:
        case TargetSetting::IceCream:
            return OrOwn(_box);
        case TargetSetting::Blender:
            return OrOwn(_juice);
        case TargetSetting::Burger:
            return OrOwn(_burger);
        case TargetSetting::Sweets:
            return OrOwn(_candy);
        default:
            engine::Log::Warning(
                engine::Format("Failed to get anchor for '{0}'", SettingName(setting)));
            return transform();
    }
}

engine::Transform& HandedContainersAnchors::OrOwn(
    const engine::Ref<engine::Transform>& anchor) const {
    engine::Transform* live = anchor.get();
    return live != nullptr ? *live : transform();
}
