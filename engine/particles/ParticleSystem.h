#pragma once

#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

#include "engine/core/AuthoredFields.h"
#include "engine/particles/Particle.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopAction { None, Destroy, Callback };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleSystemShapeType { Sphere, Cone, Box, Circle };

/// Emits, moves and ages particles once a frame after LateUpdate, on scaled time. Local-space
/// particles ride along with the system's transform; world-space ones stay where they were
/// born. Random draws come from the system's own generator, never the game's.
///
/// A system plays while it emits or has living particles. When both end, it stops, and its
/// stop action fires once in that frame's particle update.
class ParticleSystem : public Behaviour {
public:
    using SimulationSpace = ParticleSystemSimulationSpace;
    using StopAction = ParticleSystemStopAction;
    using StopBehavior = ParticleSystemStopBehavior;
    using ShapeType = ParticleSystemShapeType;

    /// Settings of the whole system and of each particle at birth.
    struct MainModule {
        float duration = 5.0f;  // scaled seconds of one emission cycle; at least 0.05
        bool loop = true;
        ParticleMinMax startLifetime = 5.0f;
        ParticleMinMax startSpeed = 5.0f;
        ParticleMinMax startSize = 1.0f;
        Color startColor = Color::white();
        int maxParticles = 1000;
        float gravityModifier = 0.0f;  // times Physics::gravity
        SimulationSpace simulationSpace = SimulationSpace::Local;
        bool playOnAwake = true;  // plays each time the system is enabled
        StopAction stopAction = StopAction::None;
    };

    /// `count` particles at `time` into each cycle, then again every `repeatInterval` seconds,
    /// `cycleCount` times in all (0: for the rest of the cycle).
    struct Burst {
        float time = 0.0f;
        int count = 30;
        int cycleCount = 1;
        float repeatInterval = 0.01f;
    };

    /// How many particles are born over time and in bursts.
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per scaled second
        std::vector<Burst> bursts;
    };

    /// Where particles are born and which way they leave, in the system's local space, moved
    /// by `position` and turned by `rotation` (Euler degrees). Cone and Box emit along +Z;
    /// Sphere and Circle (in the XY plane) emit outwards from the centre. `scale` sizes the Box.
    struct ShapeModule {
        bool enabled = true;
        ShapeType type = ShapeType::Cone;
        float radius = 1.0f;
        float angle = 25.0f;  // cone opening from its axis, degrees
        Vector3 position;
        Vector3 rotation;
        Vector3 scale = Vector3::one();
    };

    /// Sweeps each particle's motion against the main physics scene's non-trigger colliders on
    /// the layers of `collidesWith`. A hit stops the particle there with the normal part of its
    /// velocity reflected and scaled by `bounce`, the whole then scaled by 1 - `dampen`; it also
    /// loses `lifetimeLoss` of its start lifetime.
    struct CollisionModule {
        bool enabled = false;
        float bounce = 1.0f;
        float dampen = 0.0f;
        float lifetimeLoss = 0.0f;
        int collidesWith = ~0;
    };

    /// Trails behind the particles: drawing data only.
    struct TrailModule {
        bool enabled = false;
        float widthOverTrailMultiplier = 1.0f;
    };

    ParticleSystem();
    // Copies the modules; particles, playback and the generator's place stay with the original.
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    // Modules; changes apply from the next particle update.
    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }
    ShapeModule& shape() { return shape_; }
    const ShapeModule& shape() const { return shape_; }
    CollisionModule& collision() { return collision_; }
    const CollisionModule& collision() const { return collision_; }
    TrailModule& trails() { return trails_; }
    const TrailModule& trails() const { return trails_; }

    // Control. `withChildren` also reaches the systems on active objects below this one.
    // Play starts a new cycle unless the system is already emitting.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Born at once, shaped as emission would, never beyond maxParticles (the rest is dropped).
    void Emit(int count);
    // At `localPosition` in the system's local space, moved by a shape sample when `applyShape`;
    // without it the particles leave along the shape's axis.
    void Emit(int count, Vector3 localPosition, bool applyShape = true);

    // State
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !isPlaying(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Scaled seconds into the current cycle.
    float time() const { return time_; }

    // Particle buffer. GetParticles copies as many living particles as fit and returns how many.
    // SetParticles replaces them all at once with the first `count`; those with no lifetime
    // left are dropped, and so is anything beyond maxParticles.
    int GetParticles(std::span<Particle> out) const;
    void SetParticles(std::span<const Particle> particles, int count);
    void SetParticles(std::span<const Particle> particles);

    // The private generator restarts from this seed; by default each system has its own.
    std::uint64_t randomSeed() const { return randomSeed_; }
    void SetRandomSeed(std::uint64_t seed);

    void OnEnable() override;

private:
    static void AdvanceAll();
    static void ResetAll();
    void Register();
    void Advance(float dt);
    void AdvanceEmission(float dt);
    void EmitOverInterval(float from, float to);
    void EmitShaped(int count, const Vector3* localPosition, bool applyShape);
    void NotifyStopped();
    std::vector<ParticleSystem*> Targets(bool withChildren);

    // Authored
    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    CollisionModule collision_;
    TrailModule trails_;

    // The fields a clone carries.
    friend struct AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return Authored<ParticleSystem>(&ParticleSystem::main_, &ParticleSystem::emission_,
                                        &ParticleSystem::shape_, &ParticleSystem::collision_,
                                        &ParticleSystem::trails_);
    }
    // Run-time state; a copy starts stopped and empty.
    std::vector<Particle> particles_;
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;  // fraction of a particle owed by the rate so far
    bool emitting_ = false;
    bool wasPlaying_ = false;  // playing at the last look, so a stop is noticed once
    std::uint64_t randomSeed_ = 0;
    Random::Generator random_;
};

}  // namespace engine
