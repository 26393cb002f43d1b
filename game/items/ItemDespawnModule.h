#pragma once

#include "game/items/ActionModule.h"
#include "engine/core/AuthoredFields.h"

#include <tuple>

/// An action that makes the item vanish, shrinking it first when animated.
class ItemDespawnModule : public ActionModule {
public:
    static constexpr float ShrinkDuration = 0.8f;
    static constexpr float ShrinkScale = 0.001f;

    ItemDespawnModule() = default;
    ItemDespawnModule(const ItemDespawnModule& other);

    void DoThing() override;
    void OnDestroy() override;

    bool IsAnimated() const { return _isAnimated; }
    void SetIsAnimated(bool value) { _isAnimated = value; }
    bool IsDespawnInProgress() const { return _isDespawnInProgress; }

private:
    // Authored
    bool _isAnimated = false;
    // The fields a clone carries.
    friend struct engine::AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return engine::Authored<ItemDespawnModule>(&ItemDespawnModule::_isAnimated);
    }
    // Run-time state
    bool _isDespawnInProgress = false;
};
