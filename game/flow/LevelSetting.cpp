#include "game/flow/LevelSetting.h"

#include "game/flow/BaseLevel.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/Log.h"

#include <map>
#include <string>
#include <utility>

namespace {

struct Registry {
    std::map<TargetSetting, LevelSetting::Maker> makers;
    LevelSetting::Maker fallback;
};

// Filled at start-up by the level types; process-wide, as the game registers once.
Registry& Makers() {
    static Registry registry;
    return registry;
}

std::string SettingText(TargetSetting setting) {
    return std::to_string(static_cast<int>(setting));
}

}  // namespace

void LevelSetting::Register(TargetSetting setting, Maker maker) {
    if (maker) {
        Makers().makers[setting] = std::move(maker);
    } else {
        Makers().makers.erase(setting);
    }
}

void LevelSetting::RegisterFallback(Maker maker) {
    Makers().fallback = std::move(maker);
}

void LevelSetting::Clear() {
    Makers().makers.clear();
    Makers().fallback = nullptr;
}

std::unique_ptr<BaseLevel> LevelSetting::GetFor(TargetSetting setting) {
    const Registry& registry = Makers();
    const auto found = registry.makers.find(setting);
    const Maker& maker = found != registry.makers.end() ? found->second : registry.fallback;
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
    return level;
}
