#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;

/// One point where two colliders touch, seen from the side that receives it.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;           // out of the other collider, towards this one
    float separation = 0.0f;  // negative while the two overlap
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

/// A contact as a collision hook sees it: everything names the other side.
struct Collision {
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    Ref<Rigidbody> rigidbody;  // null when the other side has no body
    Vector3 relativeVelocity;  // the other body's velocity minus this one's, before the step
    std::vector<ContactPoint> contacts;  // empty on exit
};

}  // namespace engine
