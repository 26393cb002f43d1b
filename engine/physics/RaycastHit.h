#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;

/// Where a ray met a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the collider's body, or null
    Ref<GameObject> gameObject;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

}  // namespace engine
