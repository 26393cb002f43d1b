/*
 * Runs particle emitters: each instance adds its id to a shared registry when built, and
 * AdvanceAll updates the live, enabled ones. Advance moves existing particles, emits for the
 * elapsed time, trims to maxParticles and last checks whether playback has ended. Timed emission,
 * bursts and direct Emit calls all end in EmitShaped, which draws from the instance's own
 * generator. A system plays while emitting_ is set or particles_ is not empty; wasPlaying_
 * remembers that between updates so that NotifyStopped runs once per stop.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/particles/detail/ParticleMotion.h"
#include "engine/particles/detail/ParticleShapes.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/UsageError.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// The shortest cycle a system runs, so a zero duration cannot spin the emission loop.
constexpr float MinDuration = 0.05f;
// BurstCount divides by the interval, and a zero step would keep an endless burst looping without
// ever reaching `to`.
constexpr float MinRepeatInterval = 1e-4f;
// Mixed into the instance id so that systems made one after another draw unrelated sequences.
constexpr std::uint64_t SeedSalt = 0x9E3779B97F4A7C15ULL;

/// Every particle system of this engine lifetime, in creation order. Plain ids, not Refs: a
/// clone remaps the Refs copied while it is made, and this list grows exactly then.
struct ParticleRegistry {
    std::vector<InstanceId> live;
};

ParticleRegistry& Registry() {
    static ParticleRegistry registry;
    return registry;
}

const int SystemKey = 0;

// The + 1 keeps id 0 from yielding seed 0.
std::uint64_t DefaultSeed(InstanceId id) {
    return (id + 1) * SeedSalt;
}

// Burst firings inside [from, to) of the current cycle.
int BurstCount(const ParticleSystem::Burst& burst, float from, float to) {
    if (burst.count <= 0) {
        return 0;
    }
    const float interval = std::max(burst.repeatInterval, MinRepeatInterval);
    const long long cycles =
        burst.cycleCount <= 0 ? std::numeric_limits<long long>::max() : burst.cycleCount;
    // Start near `from` rather than at the first cycle, so a long repeating burst stays cheap.
    long long k = std::max(0LL, static_cast<long long>(std::floor((from - burst.time) / interval)));
    // Example with time 0, interval 0.5, count 30, endless cycles and the range [1.0, 1.6): k
    // starts at 2, the firings at 1.0 and 1.5 count, 2.0 ends the loop, and 60 is returned. A
    // firing exactly at `to` is left to the next range, so none counts twice.
    int fired = 0;
    for (; k < cycles; ++k) {
        const float at = burst.time + static_cast<float>(k) * interval;
        if (at >= to) {
            break;
        }
        if (at >= from) {
            fired += burst.count;
        }
    }
    return fired;
}

}  // namespace

ParticleSystem::ParticleSystem() {
    Register();
}

ParticleSystem::ParticleSystem(const ParticleSystem& other) : Behaviour(other) {
    CopyAuthored(*this, other);
    Register();
}

ParticleSystem::~ParticleSystem() = default;

// Both constructors end here, so a clone gets its own registry entry and a seed from its own id,
// not the original's.
void ParticleSystem::Register() {
    detail::EnsureSystem(&SystemKey, detail::Phase::Particles, &ParticleSystem::AdvanceAll,
                         &ParticleSystem::ResetAll);
    Registry().live.push_back(instanceId());
    SetRandomSeed(DefaultSeed(instanceId()));
}

void ParticleSystem::AdvanceAll() {
    std::vector<InstanceId>& live = Registry().live;
    // The destructor leaves the registry alone, so ids of destroyed systems are dropped here.
    std::erase_if(live, [](InstanceId id) { return detail::LookupLive(id) == nullptr; });
    // Stop callbacks may create systems: walk a copy.
    const std::vector<InstanceId> systems = live;
    const float dt = Time::deltaTime();
    for (const InstanceId id : systems) {
        // Looked up again for each id, because an earlier system's stop action may have destroyed
        // this one. The cast holds because only Register adds ids.
        auto* system = static_cast<ParticleSystem*>(detail::LookupLive(id));
        if (system != nullptr && system->isActiveAndEnabled() &&
            detail::IsInWorld(system->gameObject())) {
            system->Advance(dt);
        }
    }
}

void ParticleSystem::ResetAll() {
    Registry() = ParticleRegistry{};
}

void ParticleSystem::SetRandomSeed(std::uint64_t seed) {
    randomSeed_ = seed;
    random_ = Random::Generator(seed);
}

void ParticleSystem::OnEnable() {
    if (main_.playOnAwake) {
        Play(false);
    }
}

// Control

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    std::vector<ParticleSystem*> targets{this};
    if (withChildren) {
        for (ParticleSystem* child : gameObject().GetComponentsInChildren<ParticleSystem>()) {
            if (child != this) {
                targets.push_back(child);
            }
        }
    }
    return targets;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren)) {
        // A system that has stopped emitting but still has particles starts a fresh cycle and
        // keeps them.
        if (!system->emitting_) {
            system->emitting_ = true;
            system->time_ = 0.0f;
            system->rateCarry_ = 0.0f;
        }
        system->wasPlaying_ = true;
    }
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* system : Targets(withChildren)) {
        // wasPlaying_ stays set, so the stop action runs from a later Advance, not from this call.
        system->emitting_ = false;
        if (behavior == StopBehavior::StopEmittingAndClear) {
            system->particles_.clear();
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren)) {
        system->particles_.clear();
    }
}

void ParticleSystem::Emit(int count) {
    EmitShaped(count, nullptr, true);
}

void ParticleSystem::Emit(int count, Vector3 localPosition, bool applyShape) {
    EmitShaped(count, &localPosition, applyShape);
}

void ParticleSystem::EmitShaped(int count, const Vector3* localPosition, bool applyShape) {
    // Negative when maxParticles was lowered below the living count; the loop then does not run.
    const int room = std::max(main_.maxParticles, 0) - particleCount();
    count = std::min(count, room);
    const bool world = main_.simulationSpace == SimulationSpace::World;
    for (int i = 0; i < count; ++i) {
        // A fixed draw order per particle keeps a seeded system repeatable.
        const float lifetime = main_.startLifetime.At(random_.value());
        const float speed = main_.startSpeed.At(random_.value());
        const float size = main_.startSize.At(random_.value());
        const bool shaped = localPosition == nullptr || applyShape;
        const detail::ParticleBirth birth =
            shaped ? detail::SampleShape(shape_, random_)
                   : detail::ParticleBirth{Vector3::zero(), detail::ShapeAxis(shape_)};
        // Checked only after the draws, so a particle without a lifetime uses up its random
        // numbers like any other. It also uses up one of `count`.
        if (lifetime <= 0.0f) {
            continue;
        }
        Particle particle;
        const Vector3 local =
            localPosition != nullptr ? *localPosition + birth.position : birth.position;
        particle.position = world ? transform().TransformPoint(local) : local;
        particle.velocity =
            (world ? transform().TransformDirection(birth.direction) : birth.direction) * speed;
        particle.remainingLifetime = lifetime;
        particle.startLifetime = lifetime;
        particle.color = main_.startColor;
        particle.size = size;
        particles_.push_back(particle);
    }
    // Emit works on a stopped system too; marking it here lets the stop be noticed even if the
    // particles are cleared before the next Advance.
    if (!particles_.empty()) {
        wasPlaying_ = true;
    }
}

// Buffer

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t count = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), count, out.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles, int count) {
    // Checked before the buffer is touched, so a bad count leaves the living particles as they
    // were.
    if (count < 0 || static_cast<std::size_t>(count) > particles.size()) {
        throw UsageError("ParticleSystem::SetParticles: count " + std::to_string(count) +
                         " outside a buffer of " + std::to_string(particles.size()));
    }
    const auto limit = static_cast<std::size_t>(std::max(main_.maxParticles, 0));
    particles_.clear();
    for (const Particle& particle : particles.first(static_cast<std::size_t>(count))) {
        // Dead entries do not use up the limit: with maxParticles 2, remaining lifetimes of 0, 1
        // and 2 keep the last two.
        if (particle.remainingLifetime > 0.0f && particles_.size() < limit) {
            particles_.push_back(particle);
        }
    }
    if (!particles_.empty()) {
        wasPlaying_ = true;
    }
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    SetParticles(particles, static_cast<int>(particles.size()));
}

// Update

void ParticleSystem::Advance(float dt) {
    // At zero dt nothing moves or is born, but the limit and the stop check below still run.
    if (dt > 0.0f) {
        if (!particles_.empty()) {
            detail::ParticleMotion motion;
            const Vector3 gravity = Physics::gravity() * main_.gravityModifier;
            if (main_.simulationSpace == SimulationSpace::Local) {
                motion.localSpace = &transform();
                // Local particles keep their velocity in the system's space, so world gravity is
                // converted to match.
                motion.gravity = transform().InverseTransformVector(gravity);
            } else {
                motion.gravity = gravity;
            }
            motion.collision = collision_.enabled ? &collision_ : nullptr;
            detail::AdvanceParticles(particles_, motion, dt);
        }
        // Emission follows motion, so particles born in this step first move in the next one.
        if (emitting_) {
            AdvanceEmission(dt);
        }
    }
    // maxParticles can be lowered between updates; the surplus is cut from the end of the list.
    const auto limit = static_cast<std::size_t>(std::max(main_.maxParticles, 0));
    if (particles_.size() > limit) {
        particles_.resize(limit);
    }
    if (isPlaying()) {
        wasPlaying_ = true;
    } else if (wasPlaying_) {
        // Cleared before the notification, so a hook that calls Play or Emit can set it again for
        // a later stop. The stop action may destroy this system, so no member is touched
        // afterwards.
        wasPlaying_ = false;
        NotifyStopped();
    }
}

// Splits dt at the cycle's end. With duration 1, time_ 0.75 and dt 0.5, a looping system emits
// over [0.75, 1), then over [0, 0.25), and time_ ends at 0.25.
void ParticleSystem::AdvanceEmission(float dt) {
    const float duration = std::max(main_.duration, MinDuration);
    float from = time_;
    float remaining = dt;
    while (remaining > 0.0f) {
        const float to = from + remaining;
        if (to < duration) {
            EmitOverInterval(from, to);
            time_ = to;
            return;
        }
        EmitOverInterval(from, duration);
        remaining = to - duration;
        // Living particles play on after the last cycle, so the stop is noticed only once they are
        // gone.
        if (!main_.loop) {
            time_ = duration;
            emitting_ = false;
            return;
        }
        from = 0.0f;
        time_ = 0.0f;
    }
}

void ParticleSystem::EmitOverInterval(float from, float to) {
    if (!emission_.enabled || to <= from) {
        return;
    }
    // The fraction is carried so that short frames lose nothing: at rate 10, a first step of 0.25
    // s owes 2.5, emits 2 and carries 0.5; the next owes 3.0 and emits 3.
    rateCarry_ += std::max(emission_.rateOverTime, 0.0f) * (to - from);
    const float whole = std::floor(rateCarry_);
    rateCarry_ -= whole;
    long long count = static_cast<long long>(whole);
    for (const Burst& burst : emission_.bursts) {
        count += BurstCount(burst, from, to);
    }
    const int room = std::max(main_.maxParticles, 0) - particleCount();
    // Limited to the room while still a long long, so a huge count cannot overflow the int.
    EmitShaped(static_cast<int>(std::min<long long>(count, room)), nullptr, true);
}

void ParticleSystem::NotifyStopped() {
    switch (main_.stopAction) {
        case StopAction::None:
            return;
        case StopAction::Destroy:
            Destroy(&gameObject());
            return;
        case StopAction::Callback: {
            // A hook may destroy or disable other receivers, so Refs are gathered first and each
            // is checked again just before its call.
            std::vector<Ref<Behaviour>> receivers;
            for (Behaviour* behaviour : gameObject().GetComponents<Behaviour>()) {
                receivers.emplace_back(behaviour);
            }
            for (const Ref<Behaviour>& ref : receivers) {
                Behaviour* behaviour = ref.get();
                if (behaviour != nullptr && behaviour->isActiveAndEnabled()) {
                    detail::InvokeHook(*behaviour, "OnParticleSystemStopped",
                                       [behaviour] { behaviour->OnParticleSystemStopped(); });
                }
            }
            return;
        }
    }
}

}  // namespace engine
