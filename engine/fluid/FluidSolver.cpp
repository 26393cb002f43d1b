/*
 * Steps the liquid of a set of emitters. Step ages and collects their live particles, collects
 * collider shapes in the solver's local space, runs StepFluid on both and raises the result
 * through onCollision. Setters write authored_ while a step reads pushed_, so a change waits for
 * PushParameters or the next enable. indexMap_ lays the actors' pools end to end, which gives each
 * slot a solver-wide index that ParticleToActor turns back into an emitter and a slot.
 */
#include "engine/fluid/FluidSolver.h"

#include <algorithm>
#include <string>

#include "engine/fluid/FluidCollider.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/detail/FluidRegistry.h"
#include "engine/fluid/detail/FluidStep.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

// Applied to emitters, fluid colliders and source colliders alike: being enabled is not enough,
// the object must also be in the world.
bool TakesPart(const Behaviour& behaviour) {
    return behaviour.isActiveAndEnabled() && detail::IsInWorld(behaviour.gameObject());
}

// The solid and trigger shapes of every working fluid collider, by collider index, in the
// solver's space.
std::vector<detail::FluidShape> GatherShapes(Vector3 origin, Quaternion rotation) {
    std::vector<detail::FluidShape> shapes;
    const std::vector<InstanceId>& ids = detail::FluidColliderIds();
    for (std::size_t index = 0; index < ids.size(); ++index) {
        const auto* fluidCollider =
            static_cast<const FluidCollider*>(detail::LookupLive(ids[index]));
        if (fluidCollider == nullptr || !TakesPart(*fluidCollider)) {
            continue;
        }
        const Collider* source = fluidCollider->source();
        if (source == nullptr || !TakesPart(*source)) {
            continue;
        }
        detail::FluidShape shape =
            detail::IntoFrame(detail::WorldShapeOf(*source), origin, rotation);
        // The registry index, not the place in `shapes`, because skipped colliders make the two
        // differ: if only 0 and 2 are working, collider 2 sits at shapes[1].
        shape.colliderIndex = static_cast<int>(index);
        const FluidCollisionMaterial* material = fluidCollider->material();
        // No material means no friction, not the 0.3 that a default material starts with.
        shape.friction = material != nullptr ? material->dynamicFriction() : 0.0f;
        shapes.push_back(shape);
    }
    return shapes;
}

}  // namespace

FluidSolver::FluidSolver() {
    detail::EnsureFluidSystem();
    pushed_ = authored_;
}

FluidSolver::FluidSolver(const FluidSolver& other) : Behaviour(other) {
    CopyAuthored(*this, other);
    detail::EnsureFluidSystem();
    pushed_ = authored_;
}

FluidSolver::~FluidSolver() {
    // Actors that outlive this solver keep no particles it can no longer step.
    for (const Ref<FluidEmitter>& actor : actors_) {
        if (FluidEmitter* emitter = actor.get()) {
            emitter->AttachTo(nullptr);
        }
    }
}

// Parameters

void FluidSolver::SetDamping(float value) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    VENDEL_FAIL_COND(!(value >= 0.0f && value <= 1.0f), "solver on '" + gameObject().name() +
                                                            "' keeps damping " +
                                                            std::to_string(authored_.damping));
    authored_.damping = value;
}

void FluidSolver::SetMaxAnisotropy(float value) {
    VENDEL_FAIL_COND(!(value >= 1.0f),
                     "solver on '" + gameObject().name() + "' keeps its maximum anisotropy");
    authored_.maxAnisotropy = value;
}

const FluidConstraintParameters& FluidSolver::constraintParameters(FluidConstraint group) const {
    return authored_.constraints[static_cast<std::size_t>(group)];
}

void FluidSolver::SetConstraintParameters(FluidConstraint group,
                                          const FluidConstraintParameters& value) {
    // Zero iterations are accepted, while an over-relaxation of 0, below 0 or NaN is not.
    VENDEL_FAIL_COND(value.iterations < 0 || !(value.overRelaxation > 0.0f),
                     "solver on '" + gameObject().name() + "' keeps its constraint parameters");
    authored_.constraints[static_cast<std::size_t>(group)] = value;
}

void FluidSolver::PushParameters() {
    pushed_ = authored_;
}

void FluidSolver::OnEnable() {
    // Settings changed while the solver was disabled take effect here.
    PushParameters();
}

// Actors

bool FluidSolver::AddActor(FluidEmitter& emitter) {
    FluidSolver* current = emitter.solver();
    if (current == this) {
        return false;
    }
    // The old solver must let go before AttachTo below: its RemoveActor attaches the emitter to
    // nullptr, which would otherwise wipe out the new link.
    if (current != nullptr) {
        current->RemoveActor(emitter);
    }
    emitter.AttachTo(this);
    emitter.SyncPool();
    actors_.emplace_back(emitter);
    RebuildIndexMap();
    return true;
}

bool FluidSolver::RemoveActor(FluidEmitter& emitter) {
    const auto found = std::find(actors_.begin(), actors_.end(), Ref<FluidEmitter>(emitter));
    if (found == actors_.end()) {
        return false;
    }
    actors_.erase(found);
    // This also kills the emitter's particles.
    emitter.AttachTo(nullptr);
    RebuildIndexMap();
    return true;
}

void FluidSolver::PruneActors() {
    std::erase_if(actors_, [](const Ref<FluidEmitter>& actor) { return actor.get() == nullptr; });
}

std::vector<FluidEmitter*> FluidSolver::actors() const {
    std::vector<FluidEmitter*> live;
    for (const Ref<FluidEmitter>& actor : actors_) {
        if (FluidEmitter* emitter = actor.get()) {
            live.push_back(emitter);
        }
    }
    return live;
}

FluidParticleInActor FluidSolver::ParticleToActor(int index) const {
    if (index < 0) {
        return {};
    }
    // Actors destroyed since the last step keep their share of the indices until the next one,
    // so contacts of that step still map to the right owners.
    int base = 0;
    // With pools of 100 and 50, index 120 fails 120 < 100, base becomes 100, and 120 < 150 then
    // gives slot 20 of the second emitter.
    for (const auto& [actor, size] : indexMap_) {
        if (index < base + size) {
            FluidEmitter* emitter = actor.get();
            return emitter != nullptr ? FluidParticleInActor{emitter, index - base}
                                      : FluidParticleInActor{};
        }
        base += size;
    }
    return {};
}

int FluidSolver::particleCount() const {
    int count = 0;
    for (const FluidEmitter* emitter : actors()) {
        // Counts living particles, not slots, so the total is no upper bound for solver-wide
        // indices: a lone particle in slot 40 counts as 1.
        count += emitter->activeParticleCount();
    }
    return count;
}

void FluidSolver::RebuildIndexMap() {
    indexMap_.clear();
    for (const Ref<FluidEmitter>& actor : actors_) {
        if (FluidEmitter* emitter = actor.get()) {
            // The pool takes its current capacity before its size is recorded, so Step can index
            // pool_ up to that size.
            emitter->SyncPool();
            indexMap_.emplace_back(actor, static_cast<int>(emitter->pool_.size()));
        }
    }
}

// Stepping

void FluidSolver::Step(float dt) {
    PruneActors();
    // Only live actors enter the map, which is why the loop below dereferences them unchecked.
    // Pools are resized here, before `input` takes pointers into them; a resize after that would
    // leave the pointers dangling.
    RebuildIndexMap();
    detail::FluidStepInput input;
    input.parameters = &pushed_;
    int base = 0;
    for (const auto& [actor, size] : indexMap_) {
        FluidEmitter& emitter = *actor.get();
        if (TakesPart(emitter)) {
            const float radius = emitter.particleRadius();
            for (int i = 0; i < size; ++i) {
                detail::FluidParticle& particle = emitter.pool_[static_cast<std::size_t>(i)];
                if (!particle.active) {
                    continue;
                }
                // Ageing comes first, so a particle that reaches its lifespan is killed without
                // another step: with a lifespan of 4, 3.99 + 0.02 ends it. A lifespan of 0 ends a
                // particle at its first step.
                particle.age += dt;
                if (particle.age >= emitter.lifespan()) {
                    emitter.Deactivate(particle);
                    continue;
                }
                input.particles.push_back({&particle, radius, base + i});
            }
        }
        // Advances even for an emitter that takes no part, whose particles neither age nor enter
        // the step, so the indices match the ones ParticleToActor computes.
        base += size;
    }
    const Vector3 origin = transform().position();
    const Quaternion rotation = transform().rotation();
    input.shapes = GatherShapes(origin, rotation);
    // Gravity is held in world space, so turning the solver changes its local direction but not
    // where the liquid falls.
    input.gravity = ToSolverVector(pushed_.gravity);
    FluidCollisionEvent event{detail::StepFluid(input, dt)};
    // Raised on each step, whatever StepFluid returned. Handlers can resolve particle indices
    // through the map built above.
    onCollision.Raise(*this, event);
}

// Frames

Vector3 FluidSolver::ToSolverPoint(Vector3 world) const {
    // The position comes off before the rotation is undone, the reverse order of ToWorldPoint. An
    // unrotated solver at (5, 0, 0) maps world (7, 1, 0) to (2, 1, 0).
    return Quaternion::Inverse(transform().rotation()) * (world - transform().position());
}

Vector3 FluidSolver::ToSolverVector(Vector3 world) const {
    // Velocities and gravity have no place, so only the rotation applies; the solver's position
    // would distort them.
    return Quaternion::Inverse(transform().rotation()) * world;
}

Vector3 FluidSolver::ToWorldPoint(Vector3 solverPoint) const {
    return transform().position() + transform().rotation() * solverPoint;
}

Vector3 FluidSolver::ToWorldVector(Vector3 solverVector) const {
    return transform().rotation() * solverVector;
}

}  // namespace engine
