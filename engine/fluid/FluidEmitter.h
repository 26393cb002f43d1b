#pragma once

#include <tuple>
#include <vector>

#include "engine/core/AuthoredFields.h"
#include "engine/fluid/FluidEmitterBlueprint.h"
#include "engine/fluid/detail/FluidParticle.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class FluidDiskShape;
class FluidSolver;

/// A solver actor that pours liquid: particles leave its object's position (spread by a bound
/// disk shape) along its +Z at `speed`. Its pool holds the blueprint's capacity; each particle
/// keeps its index in the pool for its whole life.
///
/// Once the pool runs dry, emission is refused until at least `minPoolSize` of the pool (a
/// fraction) is free again.
class FluidEmitter : public Behaviour {
public:
    FluidEmitter();
    // A copy takes the settings, in no solver and with an empty pool.
    FluidEmitter(const FluidEmitter& other);
    ~FluidEmitter() override;

    // Settings
    FluidEmitterBlueprint* blueprint() const { return blueprint_.get(); }
    // A new blueprint empties the pool.
    void SetBlueprint(FluidEmitterBlueprint* blueprint);
    float speed() const { return speed_; }  // world units per second
    void SetSpeed(float value) { speed_ = value; }
    float minPoolSize() const { return minPoolSize_; }
    void SetMinPoolSize(float value);  // clamped to 0..1
    // Scaled seconds a particle lives; it is killed when its age reaches this.
    float lifespan() const { return lifespan_; }
    void SetLifespan(float value);  // a negative lifespan is refused with an error
    bool useShapeColor() const { return useShapeColor_; }
    void SetUseShapeColor(bool value) { useShapeColor_ = value; }
    FluidDiskShape* shape() const;
    void SetShape(FluidDiskShape* shape);

    // Emission. `offset` (0..1) is how far into its first step the particle starts, moved that
    // share of `dt` along its velocity. False when the pool refuses, or (with an error) when the
    // emitter is in no solver.
    bool EmitParticle(float offset, float dt);
    // At once; false for an index that holds no living particle.
    bool KillParticle(int index);
    void KillAll();

    // Pool
    int activeParticleCount() const { return activeCount_; }
    int capacity() const;          // the blueprint's; 0 without one
    float particleRadius() const;  // the blueprint's; 0 without one
    FluidSolver* solver() const;
    bool IsParticleActive(int index) const;
    // World space, read through the solver's current pose; zero for a free slot.
    Vector3 GetParticlePosition(int index) const;
    Vector3 GetParticleVelocity(int index) const;
    Color GetParticleColor(int index) const;

private:
    friend class FluidSolver;

    // Pool size follows the blueprint; particles beyond a smaller capacity are dropped.
    void SyncPool();
    void AttachTo(FluidSolver* solver);
    const detail::FluidParticle* Slot(int index) const;
    void Deactivate(detail::FluidParticle& particle);

    // Authored
    Ref<FluidEmitterBlueprint> blueprint_;
    float speed_ = 0.0f;
    float minPoolSize_ = 0.5f;
    float lifespan_ = 4.0f;
    bool useShapeColor_ = true;
    Ref<FluidDiskShape> shape_;

    // The fields a clone carries.
    friend struct AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return Authored<FluidEmitter>(&FluidEmitter::blueprint_, &FluidEmitter::speed_,
                                      &FluidEmitter::minPoolSize_, &FluidEmitter::lifespan_,
                                      &FluidEmitter::useShapeColor_, &FluidEmitter::shape_);
    }
    // Run-time state
    Ref<FluidSolver> solver_;
    std::vector<detail::FluidParticle> pool_;
    int activeCount_ = 0;
    bool refusing_ = false;  // ran dry, waiting for minPoolSize to free up
    Random::Generator random_;
};

}  // namespace engine
