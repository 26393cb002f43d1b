#pragma once

#include "game/items/ActionModule.h"

/// Shrinks a fruit away and hides it, once; run by an authored owner.
class BlenderItemDespawnAction : public ActionModule {
public:
    static constexpr float DespawnTime = 0.8f;
    static constexpr float DespawnScale = 0.001f;

    void DoThing() override { Despawn(); }
    void Despawn();
    bool IsDespawnInProgress() const { return _isDespawnInProgress; }

protected:
    void OnDestroy() override;

private:
    // Run-time state
    bool _isDespawnInProgress = false;
};
