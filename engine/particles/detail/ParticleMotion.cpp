/*
 * Steps particles by one frame in simulation space and sweeps them against the physics world in
 * world space when collision is set. AdvanceParticles ages each particle, applies gravity and
 * works out its next position, then lets Sweep decide whether something blocks the way. The To and
 * From helpers convert at that border and pass values through unchanged when localSpace is null.
 * Dead particles stay in the vector until the loop ends.
 */
#include "engine/particles/detail/ParticleMotion.h"

#include <algorithm>
#include <optional>

#include "engine/core/Ray.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace engine::detail {
namespace {

// A particle stopped by a hit waits this far off the surface, so next frame's sweep starts
// outside the collider and meets the same surface again instead of starting inside it.
constexpr float SurfaceOffset = 1e-3f;
// Shorter moves are not swept: Sweep divides by the length to get the ray's direction, so a
// resting particle would divide by zero.
constexpr float MinSweep = 1e-6f;

Vector3 ToWorldPoint(const ParticleMotion& motion, Vector3 point) {
    return motion.localSpace != nullptr ? motion.localSpace->TransformPoint(point) : point;
}
Vector3 ToWorldVector(const ParticleMotion& motion, Vector3 vector) {
    return motion.localSpace != nullptr ? motion.localSpace->TransformVector(vector) : vector;
}
Vector3 FromWorldPoint(const ParticleMotion& motion, Vector3 point) {
    return motion.localSpace != nullptr ? motion.localSpace->InverseTransformPoint(point) : point;
}
Vector3 FromWorldVector(const ParticleMotion& motion, Vector3 vector) {
    return motion.localSpace != nullptr ? motion.localSpace->InverseTransformVector(vector)
                                        : vector;
}

// Moves the particle from `from` towards `to` (world space); true when it hit something.
bool Sweep(Particle& particle, const ParticleMotion& motion, Vector3 from, Vector3 to) {
    const ParticleSystem::CollisionModule& collision = *motion.collision;
    const Vector3 delta = to - from;
    const float length = delta.magnitude();
    if (length <= MinSweep) {
        return false;
    }
    const std::optional<RaycastHit> hit = Physics::Raycast(
        Ray(from, delta / length), length, collision.collidesWith, Triggers::Ignore);
    if (!hit) {
        return false;
    }
    const Vector3 velocity = ToWorldVector(motion, particle.velocity);
    const Vector3 normal = hit->normal;
    const Vector3 along = normal * Vector3::Dot(velocity, normal);
    // Removes the part of the velocity along the normal, adds it back reversed and scaled by
    // bounce, then dampens the whole. With velocity (3, -4, 0), normal (0, 1, 0), bounce 0.5 and
    // dampen 0.1 this gives (3, 2, 0) * 0.9 = (2.7, 1.8, 0). A dampen above 1 stops the particle
    // instead of reversing it.
    const Vector3 bounced =
        (velocity - along - along * collision.bounce) * std::max(0.0f, 1.0f - collision.dampen);
    particle.velocity = FromWorldVector(motion, bounced);
    particle.position = FromWorldPoint(motion, hit->point + normal * SurfaceOffset);
    // The loss is a fraction of the starting lifetime, so a loss of 0.25 kills on the fourth hit
    // at the latest.
    particle.remainingLifetime -= collision.lifetimeLoss * particle.startLifetime;
    return true;
}

}  // namespace

void AdvanceParticles(std::vector<Particle>& particles, const ParticleMotion& motion, float dt) {
    for (Particle& particle : particles) {
        particle.remainingLifetime -= dt;
        if (particle.remainingLifetime <= 0.0f) {
            continue;
        }
        // Velocity changes before position, so gravity already counts in this frame's move: from
        // rest, -10 over 0.1 s gives velocity -1 and a move of -0.1.
        particle.velocity += motion.gravity * dt;
        const Vector3 next = particle.position + particle.velocity * dt;
        if (motion.collision != nullptr &&
            Sweep(particle, motion, ToWorldPoint(motion, particle.position),
                  ToWorldPoint(motion, next))) {
            // Sweep has already placed the particle at the surface; falling through would
            // overwrite that with the point beyond it.
            continue;
        }
        particle.position = next;
    }
    // Runs after the loop, since erasing inside it would invalidate the iteration, and so also
    // catches particles that a hit's lifetime loss has just finished.
    std::erase_if(particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

}  // namespace engine::detail
