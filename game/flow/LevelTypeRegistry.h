#pragma once

#include "game/flow/LevelType.h"
#include "game/shared/TargetSetting.h"

#include "engine/core/Ref.h"

#include <vector>

class Table;

/// The level types by order setting, filled at start-up by the level types' folders: one
/// description per setting, and a fallback description that answers every aspect a setting's
/// own description leaves empty (and every setting without one). Registrations are code, not
/// run state: they outlive engine restarts.
class LevelTypeRegistry {
public:
    // Sets the aspects `type` gives; those it leaves empty keep what an earlier registration
    // gave, so families may register in any order. A drag processor goes to the drag input
    // manager at once.
    static void Register(TargetSetting setting, const LevelType& type);
    static void RegisterFallback(const LevelType& type);
    // The setting's own description, made empty when missing, for changing one aspect.
    static LevelType& Row(TargetSetting setting);
    static LevelType& Fallback();
    // Forgets every description and the fallback.
    static void Clear();

    // The setting's own aspects, the fallback's where it gives none.
    static LevelType For(TargetSetting setting);
    // Settings with a description of their own, ascending.
    static std::vector<TargetSetting> Settings();

    // One table template per setting value from 0 up to the last setting of the game (or of
    // the registry, when higher): each setting's own template, null where it has none or the
    // resource is missing (one error line per missing template).
    static std::vector<engine::Ref<Table>> LoadTableTemplates();
};
