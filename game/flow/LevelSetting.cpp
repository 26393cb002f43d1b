/*
 * Stores level makers in the level type registry and makes level objects from them. Registration
 * writes only the makeLevel field of a setting's row or of the fallback, and GetFor reads it back
 * from the merged description, where the setting's own maker wins.
 */
#include "game/flow/LevelSetting.h"

#include "game/flow/BaseLevel.h"
#include "game/flow/LevelTypeRegistry.h"

#include "engine/core/Log.h"

#include <string>
#include <utility>

namespace {

std::string SettingText(TargetSetting setting) {
    return std::to_string(static_cast<int>(setting));
}

}  // namespace

void LevelSetting::Register(TargetSetting setting, Maker maker) {
    // Assigned directly, because LevelTypeRegistry::Register skips empty aspects and so could not
    // remove a maker.
    LevelTypeRegistry::Row(setting).makeLevel = std::move(maker);
}

void LevelSetting::RegisterFallback(Maker maker) {
    LevelTypeRegistry::Fallback().makeLevel = std::move(maker);
}

void LevelSetting::Clear() {
    for (const TargetSetting setting : LevelTypeRegistry::Settings()) {
        LevelTypeRegistry::Row(setting).makeLevel = nullptr;
    }
    LevelTypeRegistry::Fallback().makeLevel = nullptr;
}

std::unique_ptr<BaseLevel> LevelSetting::GetFor(TargetSetting setting) {
    const Maker maker = LevelTypeRegistry::For(setting).makeLevel;
    if (!maker) {
        engine::Log::Error("LevelSetting: no level type is registered for target setting " +
                           SettingText(setting));
        return nullptr;
    }
    std::unique_ptr<BaseLevel> level = maker();
    if (level == nullptr) {
        engine::Log::Error("LevelSetting: the maker for target setting " + SettingText(setting) +
                           " made no level");
    }
    // May be null after the error above, so callers have to check the result.
    return level;
}
