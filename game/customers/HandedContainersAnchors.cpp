/*
 * Picks the transform at which a customer holds an order: the setting's level type names a kind of
 * container, and that kind selects an authored anchor. Each path ends in a valid reference, with
 * the component's own transform as the last resort.
 */
#include "game/customers/HandedContainersAnchors.h"

#include "game/flow/LevelTypeRegistry.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <string>

namespace {

std::string SettingName(TargetSetting setting) {
    const std::string_view name = engine::EnumTraits<TargetSetting>::name(setting);
    // A value without an enum name is logged as its number, so the warning still identifies it.
    return name.empty() ? std::to_string(static_cast<int>(setting)) : std::string(name);
}

}  // namespace

engine::Transform& HandedContainersAnchors::GetAnchor(TargetSetting setting) const {
    // A level type that sets no anchor is treated like one that sets None; both reach the warning
    // below.
    switch (LevelTypeRegistry::For(setting).handAnchor.value_or(LevelType::HandAnchor::None)) {
        case LevelType::HandAnchor::Box:
            return OrOwn(_box);
        case LevelType::HandAnchor::Juice:
            return OrOwn(_juice);
        case LevelType::HandAnchor::Burger:
            return OrOwn(_burger);
        case LevelType::HandAnchor::Candy:
            return OrOwn(_candy);
        case LevelType::HandAnchor::None:
            break;
    }
    engine::Log::Warning(engine::Format("Failed to get anchor for '{0}'", SettingName(setting)));
    return transform();
}

engine::Transform& HandedContainersAnchors::OrOwn(
    const engine::Ref<engine::Transform>& anchor) const {
    // Null when the anchor was never set or its object is gone.
    engine::Transform* live = anchor.get();
    return live != nullptr ? *live : transform();
}
