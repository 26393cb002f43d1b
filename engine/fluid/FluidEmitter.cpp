/*
 * Keeps a pool of particles with fixed indices and fills, reads and empties it. EmitParticle
 * writes a new particle, in solver space, into the first free slot; the solver then ages and kills
 * it in place, and the position and velocity getters convert back to world space with the solver's
 * pose at the time of the call. activeCount_ mirrors the number of active slots, so whatever
 * changes an active flag has to adjust it too. Changing the blueprint or the solver empties the
 * pool.
 */
#include "engine/fluid/FluidEmitter.h"

#include <algorithm>

#include "engine/fluid/FluidDiskShape.h"
#include "engine/fluid/FluidSolver.h"
#include "engine/fluid/detail/FluidRegistry.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace engine {
namespace {

// Mixed into the instance id so that emitters made one after another draw unrelated sequences.
constexpr std::uint64_t SeedSalt = 0xD1B54A32D192ED03ULL;

}  // namespace

// Without the + 1, an id of 0 would give a seed of 0 whatever the salt.
FluidEmitter::FluidEmitter() : random_((instanceId() + 1) * SeedSalt) {
    detail::EnsureFluidSystem();
}

FluidEmitter::FluidEmitter(const FluidEmitter& other)
    : Behaviour(other), random_((instanceId() + 1) * SeedSalt) {
    CopyAuthored(*this, other);
    detail::EnsureFluidSystem();
}

FluidEmitter::~FluidEmitter() = default;

void FluidEmitter::SetBlueprint(FluidEmitterBlueprint* blueprint) {
    if (blueprint_.get() == blueprint) {
        return;
    }
    blueprint_ = blueprint;
    KillAll();
    // With a null blueprint the capacity is 0, so this leaves no slots at all.
    SyncPool();
}

void FluidEmitter::SetMinPoolSize(float value) {
    minPoolSize_ = std::clamp(value, 0.0f, 1.0f);
}

void FluidEmitter::SetLifespan(float value) {
    VENDEL_FAIL_COND(value < 0.0f, "emitter '" + gameObject().name() + "' keeps its lifespan");
    lifespan_ = value;
}

FluidDiskShape* FluidEmitter::shape() const {
    return shape_.get();
}

void FluidEmitter::SetShape(FluidDiskShape* shape) {
    shape_ = shape;
}

FluidSolver* FluidEmitter::solver() const {
    return solver_.get();
}

int FluidEmitter::capacity() const {
    const FluidEmitterBlueprint* blueprint = blueprint_.get();
    return blueprint != nullptr ? blueprint->capacity() : 0;
}

float FluidEmitter::particleRadius() const {
    const FluidEmitterBlueprint* blueprint = blueprint_.get();
    return blueprint != nullptr ? blueprint->radius() : 0.0f;
}

void FluidEmitter::SyncPool() {
    const auto size = static_cast<std::size_t>(capacity());
    if (pool_.size() == size) {
        return;
    }
    // Active particles in the slots about to be cut must leave the count before resize drops them:
    // shrinking from 10 to 6 checks slots 6 to 9. When the pool grows, the loop does not run.
    for (std::size_t i = size; i < pool_.size(); ++i) {
        if (pool_[i].active) {
            --activeCount_;
        }
    }
    pool_.resize(size);
}

void FluidEmitter::AttachTo(FluidSolver* solver) {
    // Particles are stored in the old solver's space, where the same numbers mean another place
    // than in the new one, so none are carried over.
    KillAll();
    solver_ = solver;
    refusing_ = false;
}

// Emission

bool FluidEmitter::EmitParticle(float offset, float dt) {
    const FluidSolver* solver = solver_.get();
    VENDEL_FAIL_COND_V(solver == nullptr, false,
                       "emitter '" + gameObject().name() + "' is in no solver");
    // Picks up a capacity changed on the blueprint since the last call, so that the count below
    // and the slot search agree with the pool.
    SyncPool();
    const int free = capacity() - activeCount_;
    // With a capacity of 1000 and minPoolSize_ at 0.5, a pool that ran dry refuses until 500 slots
    // are free. At 0 this test never holds, and one free slot is enough.
    if (refusing_ && static_cast<float>(free) < minPoolSize_ * static_cast<float>(capacity())) {
        return false;
    }
    refusing_ = false;
    if (free <= 0) {
        refusing_ = true;
        return false;
    }
    // At least one slot is free here, so the search cannot reach the end; the lowest free index is
    // taken.
    const auto slot = std::find_if(pool_.begin(), pool_.end(),
                                   [](const detail::FluidParticle& p) { return !p.active; });
    const FluidDiskShape* disk = shape_.get();
    Vector3 local = Vector3::zero();
    if (disk != nullptr) {
        const Vector2 spread = random_.insideUnitCircle() * disk->radius();
        local = Vector3{spread.x, spread.y, 0.0f};
    }
    const Transform& t = transform();
    const Vector3 velocity = t.forward() * speed_;
    // The head start spaces out particles emitted within one step: at speed 3, dt 0.02 and offset
    // 0.5, this one starts 0.03 units along the stream.
    const Vector3 start =
        t.position() + t.rotation() * local + velocity * (dt * std::clamp(offset, 0.0f, 1.0f));
    slot->position = solver->ToSolverPoint(start);
    slot->velocity = solver->ToSolverVector(velocity);
    slot->color = useShapeColor_ && disk != nullptr ? disk->color() : Color::white();
    slot->age = 0.0f;
    slot->active = true;
    ++activeCount_;
    return true;
}

bool FluidEmitter::KillParticle(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pool_.size() ||
        !pool_[static_cast<std::size_t>(index)].active) {
        return false;
    }
    Deactivate(pool_[static_cast<std::size_t>(index)]);
    return true;
}

void FluidEmitter::KillAll() {
    for (detail::FluidParticle& particle : pool_) {
        if (particle.active) {
            Deactivate(particle);
        }
    }
}

// Resets the whole slot, not just its flag. The particle must be active, or the count would fall
// below the number of active slots.
void FluidEmitter::Deactivate(detail::FluidParticle& particle) {
    particle = detail::FluidParticle{};
    --activeCount_;
}

// Pool

const detail::FluidParticle* FluidEmitter::Slot(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= pool_.size() ||
        !pool_[static_cast<std::size_t>(index)].active) {
        return nullptr;
    }
    return &pool_[static_cast<std::size_t>(index)];
}

bool FluidEmitter::IsParticleActive(int index) const {
    return Slot(index) != nullptr;
}

Vector3 FluidEmitter::GetParticlePosition(int index) const {
    const detail::FluidParticle* particle = Slot(index);
    const FluidSolver* solver = solver_.get();
    if (particle == nullptr) {
        return Vector3::zero();
    }
    return solver != nullptr ? solver->ToWorldPoint(particle->position) : particle->position;
}

Vector3 FluidEmitter::GetParticleVelocity(int index) const {
    const detail::FluidParticle* particle = Slot(index);
    const FluidSolver* solver = solver_.get();
    if (particle == nullptr) {
        return Vector3::zero();
    }
    return solver != nullptr ? solver->ToWorldVector(particle->velocity) : particle->velocity;
}

Color FluidEmitter::GetParticleColor(int index) const {
    const detail::FluidParticle* particle = Slot(index);
    return particle != nullptr ? particle->color : Color::white();
}

}  // namespace engine
