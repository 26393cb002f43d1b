/*
 * Runs one liquid simulation and removes liquid that touches chosen colliders. Create() has to
 * come first: it builds the solver, subscribes to its collisions and hands it to an updater.
 * Emitters then join that solver, while kill colliders are kept in a list of their own. Each
 * collision event is checked against that list, and matching particles are killed through the
 * actor that owns them.
 */
#include "game/levels/fluids/FluidsEnvironment.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/fluid/FluidCollider.h"
#include "engine/fluid/FluidColliderWorld.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidSolver.h"
#include "engine/fluid/FluidUpdater.h"

#include <algorithm>

namespace {

using engine::FluidConstraint;

// Together with DisabledGroups this sets the state of each listed group explicitly, so none of
// them depends on the solver's defaults. A group belongs in one list only: the disabled list is
// applied second and would win.
constexpr FluidConstraint EnabledGroups[] = {
    FluidConstraint::Collision,
    FluidConstraint::Friction,
    FluidConstraint::Density,
};

constexpr FluidConstraint DisabledGroups[] = {
    FluidConstraint::Distance,
    FluidConstraint::Bending,
    FluidConstraint::ParticleCollision,
    FluidConstraint::ParticleFriction,
    FluidConstraint::Skin,
    FluidConstraint::Volume,
    FluidConstraint::ShapeMatching,
    FluidConstraint::Tether,
    FluidConstraint::Pin,
    FluidConstraint::Stitch,
    FluidConstraint::StretchShear,
    FluidConstraint::BendTwist,
    FluidConstraint::Chain,
};

}  // namespace

// Call once per object: each call adds another solver and updater, and _solver then points to the
// newest.
void FluidsEnvironment::Create() {
    engine::FluidSolver& solver = gameObject().AddComponent<engine::FluidSolver>();
    _solver = &solver;
    solver.SetBackend(engine::FluidBackend::Native);
    solver.SetGravity({0.0f, Gravity, 0.0f});
    solver.SetDamping(Damping);
    solver.SetMaxAnisotropy(MaxAnisotropy);
    const engine::FluidConstraintParameters enabled{.enabled = true,
                                                    .order = engine::FluidConstraintOrder::Parallel,
                                                    .iterations = 1,
                                                    .overRelaxation = 1.0f};
    // Differs from the enabled set in the flag alone.
    engine::FluidConstraintParameters disabled = enabled;
    disabled.enabled = false;
    for (const FluidConstraint group : EnabledGroups) {
        solver.SetConstraintParameters(group, enabled);
    }
    for (const FluidConstraint group : DisabledGroups) {
        solver.SetConstraintParameters(group, disabled);
    }
    // Pushed once, after all the setters above; a parameter changed later needs its own push, as
    // in Freeze().
    solver.PushParameters();
    solver.onCollision.Subscribe(*this, &FluidsEnvironment::OnFluidCollision);
    gameObject().AddComponent<engine::FluidUpdater>(std::vector<engine::FluidSolver*>{&solver});
}

void FluidsEnvironment::AppendKillColliders(std::span<engine::Collider* const> killColliders) {
    for (engine::Collider* collider : killColliders) {
        if (collider == nullptr) {
            continue;
        }
        // The fluid collider sits on the same object as the physics collider and takes its shape
        // from it. Calls add up: earlier kill colliders stay in the list.
        engine::FluidCollider& fluid = collider->gameObject().AddComponent<engine::FluidCollider>();
        fluid.SetSource(collider);
        _killColliders.emplace_back(&fluid);
    }
}

void FluidsEnvironment::AddEmitter(engine::FluidEmitter& emitter,
                                   FluidBottleModule* /*boundItem*/) {
    // Before Create() there is no solver, and the emitter is not added.
    if (engine::FluidSolver* solver = _solver.get()) {
        solver->AddActor(emitter);
    }
}

void FluidsEnvironment::Freeze() {
    engine::FluidSolver* solver = _solver.get();
    if (solver == nullptr) {
        return;
    }
    // Raises damping from 0.4 to 1 and leaves the other parameters alone. Nothing here restores
    // the old value.
    solver->SetDamping(1.0f);
    solver->PushParameters();
}

bool FluidsEnvironment::IsKillCollider(const engine::FluidCollider& collider) const {
    // Compares identity. A reference whose collider is gone yields null and so matches nothing.
    return std::ranges::any_of(_killColliders,
                               [&collider](const auto& kill) { return kill.get() == &collider; });
}

void FluidsEnvironment::OnFluidCollision(engine::FluidSolver& solver,
                                         const engine::FluidCollisionEvent& event) {
    for (const engine::FluidContact& contact : event.contacts) {
        // The cheap distance test comes before the owner lookup and the list search. A contact at
        // 0.02 is skipped; one at 0.005, or a negative one, goes on.
        if (contact.distance > KillDistance) {
            continue;
        }
        const engine::FluidCollider* owner =
            engine::FluidColliderWorld::Owner(contact.colliderIndex);
        if (owner == nullptr || !IsKillCollider(*owner)) {
            continue;
        }
        // The contact names a particle by its index in the solver, but killing needs the owning
        // actor and the index within it.
        const engine::FluidParticleInActor particle = solver.ParticleToActor(contact.particle);
        if (particle.actor != nullptr) {
            particle.actor->KillParticle(particle.indexInActor);
        }
    }
}

void FluidsEnvironment::OnCloned() {
    engine::Behaviour::OnCloned();
    // The copy starts without a solver or kill colliders and needs its own Create().
    _solver = {};
    _killColliders.clear();
}
