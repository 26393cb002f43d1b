#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/fluid/FluidCollider.h"
#include "engine/fluid/FluidSolver.h"

#include <span>
#include <vector>

class FluidBottleModule;

namespace engine {
class Collider;
class FluidEmitter;
}  // namespace engine

/// The liquid simulation of one pouring stage, added to the target box: the solver and its
/// parameters, the bottles' emitters, the colliders that destroy liquid touching them and the
/// freeze for the result screen.
class FluidsEnvironment : public engine::Behaviour {
public:
    static constexpr float Gravity = -7.0f;
    static constexpr float Damping = 0.4f;
    static constexpr float MaxAnisotropy = 3.0f;
    // Contacts further apart than this do not kill.
    static constexpr float KillDistance = 0.01f;

    // Adds and sets up the solver and its fixed-step updater on this object.
    void Create();
    // Liquid touching any of these is destroyed.
    void AppendKillColliders(std::span<engine::Collider* const> killColliders);
    void AddEmitter(engine::FluidEmitter& emitter, FluidBottleModule* boundItem);
    // The liquid stops where it is.
    void Freeze();

    engine::FluidSolver* Solver() const { return _solver.get(); }
    const std::vector<engine::Ref<engine::FluidCollider>>& KillColliders() const {
        return _killColliders;
    }

protected:
    void OnCloned() override;

private:
    void OnFluidCollision(engine::FluidSolver& solver, const engine::FluidCollisionEvent& event);
    bool IsKillCollider(const engine::FluidCollider& collider) const;

    engine::Ref<engine::FluidSolver> _solver;
    std::vector<engine::Ref<engine::FluidCollider>> _killColliders;
};
