/*
 * Turns random samples into a birth position and a leaving direction for a particle. SampleLocal
 * draws in the shape's own unrotated space, where +Z is the axis, and SampleShape then applies the
 * module's rotation and offset. OrElse supplies a fallback wherever a direction could collapse to
 * zero, and ShapeAxis gives the rotated axis without drawing from the generator.
 */
#include "engine/particles/detail/ParticleShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"

namespace engine::detail {
namespace {

constexpr float DegreesToRadians = 0.017453292519943295f;

Vector3 OrElse(Vector3 direction, Vector3 fallback) {
    const Vector3 unit = direction.normalized();
    return unit.sqrMagnitude() > 0.0f ? unit : fallback;
}

ParticleBirth SampleLocal(const ParticleSystem::ShapeModule& shape, Random::Generator& random) {
    // A negative radius counts as zero, so the sphere, cone and circle shrink to a point instead
    // of turning inside out.
    const float radius = std::max(shape.radius, 0.0f);
    switch (shape.type) {
        case ParticleSystemShapeType::Sphere: {
            const Vector3 u = random.insideUnitSphere();
            return {u * radius, OrElse(u, Vector3::forward())};
        }
        case ParticleSystemShapeType::Cone: {
            // The tilt grows with the distance from the axis, so the edge of the base leaves at
            // the full angle; a point cone still fans out through the same sample.
            const Vector2 u = random.insideUnitCircle();
            const float spread = u.magnitude();
            // The sample's distance from the centre, 0 to 1, scales the angle: at 30 degrees, a
            // sample halfway out leaves tilted by 15.
            const float tilt = std::clamp(shape.angle, 0.0f, 90.0f) * DegreesToRadians * spread;
            // At the exact centre there is no outward direction, but the tilt is zero there too,
            // so a zero vector leaves plain forward.
            const Vector3 outwards = OrElse(Vector3{u.x, u.y, 0.0f}, Vector3::zero());
            const Vector3 direction =
                outwards * std::sin(tilt) + Vector3::forward() * std::cos(tilt);
            return {Vector3{u.x, u.y, 0.0f} * radius, OrElse(direction, Vector3::forward())};
        }
        case ParticleSystemShapeType::Box: {
            // The range is centred on zero, so scale is the full edge length: a scale of 4 along x
            // gives positions from -2 to 2.
            const float x = random.Range(-0.5f, 0.5f);
            const float y = random.Range(-0.5f, 0.5f);
            const float z = random.Range(-0.5f, 0.5f);
            return {Vector3::Scale(Vector3{x, y, z}, shape.scale), Vector3::forward()};
        }
        case ParticleSystemShapeType::Circle: {
            const Vector2 u = random.insideUnitCircle();
            const Vector3 flat{u.x, u.y, 0.0f};
            return {flat * radius, OrElse(flat, Vector3::right())};
        }
    }
    // Reached only when type holds none of the values handled above.
    return {Vector3::zero(), Vector3::forward()};
}

}  // namespace

ParticleBirth SampleShape(const ParticleSystem::ShapeModule& shape, Random::Generator& random) {
    if (!shape.enabled) {
        return {Vector3::zero(), Vector3::forward()};
    }
    const ParticleBirth local = SampleLocal(shape, random);
    const Quaternion turn = Quaternion::Euler(shape.rotation);
    // The rotation turns the sample about the shape's own origin before the offset is added, so
    // the offset itself is not rotated. The direction is turned but never offset.
    return {shape.position + turn * local.position,
            OrElse(turn * local.direction, ShapeAxis(shape))};
}

Vector3 ShapeAxis(const ParticleSystem::ShapeModule& shape) {
    if (!shape.enabled) {
        return Vector3::forward();
    }
    return OrElse(Quaternion::Euler(shape.rotation) * Vector3::forward(), Vector3::forward());
}

}  // namespace engine::detail
