/*
 * Implements box growth and queries on a centre and half-size. Most methods first convert to low
 * and high corners, where the tests are plain comparisons per axis, and growth goes back through
 * SetMinMax. The ray test narrows one interval along the ray, axis by axis.
 */
#include "engine/core/Bounds.h"

#include "engine/core/Mathf.h"

namespace engine {

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) {
    Bounds result;
    result.SetMinMax(min, max);
    return result;
}

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    extents = (max - min) * 0.5f;
    // Uses the extents just computed: corners at 0 and 4 give extents 2 and centre 2.
    center = min + extents;
}

bool Bounds::Contains(Vector3 point) const {
    const Vector3 low = min();
    const Vector3 high = max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
           point.z >= low.z && point.z <= high.z;
}

void Bounds::Encapsulate(Vector3 point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    // Two opposite corners are enough, since the other six lie between them on each axis.
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
}

void Bounds::Expand(float amount) {
    // Half goes on each side: an amount of 2 moves each face out by 1 and adds 2 to the size.
    extents += Vector3{amount, amount, amount} * 0.5f;
}

void Bounds::Expand(Vector3 amount) {
    extents += amount * 0.5f;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 low = min();
    const Vector3 high = max();
    const Vector3 otherLow = other.min();
    const Vector3 otherHigh = other.max();
    return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y &&
           high.y >= otherLow.y && low.z <= otherHigh.z && high.z >= otherLow.z;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    const Vector3 low = min();
    const Vector3 high = max();
    return {Mathf::Clamp(point.x, low.x, high.x), Mathf::Clamp(point.y, low.y, high.y),
            Mathf::Clamp(point.z, low.z, high.z)};
}

float Bounds::SqrDistance(Vector3 point) const {
    return Vector3::SqrDistance(point, ClosestPoint(point));
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    const Vector3 low = min();
    const Vector3 high = max();
    // The interval starts as the whole line; each axis can only shrink it.
    float tNear = -Mathf::Infinity;
    float tFar = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        if (direction == 0.0f) {
            // Parallel to this slab: a miss unless the origin lies between its faces.
            if (origin < low[axis] || origin > high[axis]) {
                return false;
            }
            continue;
        }
        float t0 = (low[axis] - origin) / direction;
        float t1 = (high[axis] - origin) / direction;
        // A ray with a negative direction meets the high face first, so the pair is put in entry,
        // exit order.
        if (t0 > t1) {
            const float swap = t0;
            t0 = t1;
            t1 = swap;
        }
        tNear = Mathf::Max(tNear, t0);
        tFar = Mathf::Min(tFar, t1);
        // The ray misses if it leaves one slab before entering another, or if the box lies wholly
        // behind the origin. The output distance is then left unchanged.
        if (tNear > tFar || tFar < 0.0f) {
            return false;
        }
    }
    // From x = -3 along +x, a box from -1 to 1 gives 2 and 4 on x, so distance is 2. A negative
    // entry means the origin is inside.
    distance = Mathf::Max(tNear, 0.0f);
    return true;
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

}  // namespace engine
