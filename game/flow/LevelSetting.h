#pragma once

#include "game/shared/TargetSetting.h"

#include <functional>
#include <memory>

class BaseLevel;

/// Makes the level object for an order part's setting, from the level-maker aspect of the
/// setting's registered level type (the fallback's for a setting without one).
class LevelSetting {
public:
    using Maker = std::function<std::unique_ptr<BaseLevel>()>;

    // A later registration for the same setting replaces the earlier one; an empty maker
    // removes it.
    static void Register(TargetSetting setting, Maker maker);
    template <class T>
    static void Register(TargetSetting setting) {
        Register(setting, [] { return std::unique_ptr<BaseLevel>(std::make_unique<T>()); });
    }
    static void RegisterFallback(Maker maker);
    template <class T>
    static void RegisterFallback() {
        RegisterFallback([] { return std::unique_ptr<BaseLevel>(std::make_unique<T>()); });
    }
    // Forgets every level maker; the other aspects of the level types stay.
    static void Clear();

    // A new level object: the setting's maker, else the fallback. With neither, or a maker that
    // makes nothing, one error line and null.
    static std::unique_ptr<BaseLevel> GetFor(TargetSetting setting);
};
