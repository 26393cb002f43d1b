#include "engine/physics/detail/StructureWatch.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsRecords.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cstdint>

namespace engine::detail {
namespace {

// Whether a transform from `from` up to the root (the layout) or up to `below` (the pose too)
// changed since `moment`.
bool ChainChangedSince(const Transform& from, const Transform* below, std::uint64_t moment) {
    bool posesCount = below != nullptr;
    for (const Transform* t = &from; t != nullptr; t = t->parent()) {
        if (t == below) {
            posesCount = false;
        }
        if (t->layoutStamp() > moment || (posesCount && t->poseStamp() > moment)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// A body's world and depth follow from its object's scene and hierarchy alone.
bool BodyMayHaveChanged(const BodyRecord& record) {
    const Rigidbody& rb = *record.rigidbody;
    return rb.IsDestroyed() || ChainChangedSince(rb.transform(), nullptr, record.syncedAt);
}

// Likewise a collider's signature, body and world follow from its own state, its mesh, its
// object's layer and scene, the hierarchy up to the root and the poses up to its body.
bool ColliderMayHaveChanged(const ColliderRecord& record) {
    const Collider& collider = *record.collider;
    if (collider.IsDestroyed() || !record.attached || record.signature.shape.mesh != nullptr ||
        collider.gameObject().layer() != record.layer) {
        return true;
    }
    const Transform* bodyTransform = nullptr;
    if (record.body != nullptr) {
        if (record.body->rigidbody->IsDestroyed()) {
            return true;
        }
        bodyTransform = &record.body->rigidbody->transform();
    }
    return ChainChangedSince(collider.transform(), bodyTransform, record.syncedAt);
}

}  // namespace engine::detail
