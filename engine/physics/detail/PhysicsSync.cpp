/*
 * Keeps the Bullet worlds in line with the engine's bodies, colliders and transforms.
 * SyncStructure compares live settings with the copies held in the shared State() records: bodies
 * find their world first, colliders then attach to a body or stand alone, and only after that are
 * marked bodies rebuilt from their solids. SyncPoses follows and carries moved transforms into
 * Bullet; StepWorld calls the two in that order before it steps. Bullet holds raw pointers to
 * shapes and owners kept in the records, so an object leaves its world before its shape is
 * released.
 */
#include "engine/physics/detail/PhysicsState.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ShapeBuilder.h"
#include "engine/physics/detail/ShapeGeometry.h"
#include "engine/physics/detail/StructureWatch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine::detail {
namespace {

// Sleep after this long below both speeds (units and radians per second).
constexpr btScalar SleepLinearSpeed = 0.05f;
constexpr btScalar SleepAngularSpeed = 0.05f;
// Reaches Bullet through its global gDeactivationTime, so it holds for bodies in every world,
// unlike the two speeds, which are set per body.
constexpr btScalar SleepDelay = 0.3f;

// Meshes are compared by identity only; the meshSerial in ColliderSignature covers a mesh that
// stays the same object but gets a new serial.
bool SameShape(const LocalShape& a, const LocalShape& b) {
    return a.kind == b.kind && Exactly(a.center, b.center) && Exactly(a.size, b.size) &&
           a.radius == b.radius && a.height == b.height && a.direction == b.direction &&
           a.mesh == b.mesh;
}

// The mask keeps the shift within 0 to 31, so an out-of-range layer wraps: 33 gives the bit of
// layer 1.
std::uint32_t LayerBit(int layer) {
    return 1u << static_cast<unsigned>(layer & 31);
}

// Caches in touchesLayers the union of the touch rows of the layers in bits: bits 0b101 give
// touches[0] | touches[2]. The result is a copy, so it must be computed again when the touch table
// changes, as RefilterEverything does.
void SetLayers(ObjectOwner& owner, std::uint32_t bits) {
    const auto& touches = State().touches;
    owner.layerBits = bits;
    owner.touchesLayers = 0;
    for (int layer = 0; layer < 32; ++layer) {
        if ((bits & LayerBit(layer)) != 0) {
            owner.touchesLayers |= touches[static_cast<std::size_t>(layer)];
        }
    }
}

// The nearest live body on the collider's object or above.
BodyRecord* AttachedBody(const Collider& collider) {
    // Starts at the collider's own object, so a body there wins over one on a parent.
    for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
        const Rigidbody* body = t->gameObject().GetComponent<Rigidbody>();
        if (body == nullptr || body->IsDestroyed()) {
            continue;
        }
        BodyRecord* record = FindBody(*body);
        // A body without a world is passed over and the search goes on upwards. SyncBody assigns
        // the world, so bodies must be synced before colliders.
        if (record != nullptr && record->world != nullptr) {
            return record;
        }
    }
    return nullptr;
}

// Gathers what forces a collider to be attached anew when it changes. The layer is left out
// because a layer change needs only a refilter, not a new shape.
ColliderSignature MakeSignature(const Collider& collider, const BodyRecord* body) {
    ColliderSignature signature;
    signature.shape = collider.localShape();
    signature.meshSerial = signature.shape.mesh != nullptr ? signature.shape.mesh->serial : 0;
    signature.lossyScale = collider.transform().lossyScale();
    signature.isTrigger = collider.isTrigger();
    // A collider without a body has no pose in its signature; SyncPoses moves it through
    // PlaceStatic without rebuilding the shape.
    if (body == nullptr) {
        return signature;
    }
    // Local poses composed up to the body, so the body's own motion never reads as a change.
    const Transform& bodyTransform = body->rigidbody->transform();
    Vector3 position;
    Quaternion rotation;
    for (const Transform* t = &collider.transform(); t != &bodyTransform && t != nullptr;
         t = t->parent()) {
        // Each pass lifts the point one level up: scale, rotate, then translate. A collider at
        // local (1,0,0) under a parent at (0,2,0) with scale 2 and no rotation goes from (1,0,0)
        // to (2,2,0).
        position =
            t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), position);
        rotation = t->localRotation() * rotation;
    }
    signature.body = body->rigidbody->instanceId();
    // The loop stops short of the body, so the body's scale is still owed here. It is baked into
    // the offset because a Bullet body's transform carries no scale.
    signature.offsetInBody = Vector3::Scale(bodyTransform.lossyScale(), position);
    signature.rotationInBody = rotation;
    return signature;
}

float FrictionOf(const Collider& collider) {
    const PhysicMaterial* material = collider.sharedMaterial();
    return material != nullptr ? material->dynamicFriction() : PhysicMaterial::DefaultFriction;
}

float BouncinessOf(const Collider& collider) {
    const PhysicMaterial* material = collider.sharedMaterial();
    return material != nullptr ? material->bounciness() : 0.0f;
}

// Builds the separate Bullet object used by static colliders and by triggers; solids on a body go
// into its compound instead. The object keeps raw pointers to the record's shape and owner, so
// both must outlive it. Adding it to a world is left to the caller.
std::unique_ptr<btCollisionObject> MakeOwnObject(ColliderRecord& record) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(record.shape.shape.get());
    object->setUserPointer(&record.owner);
    object->setFriction(FrictionOf(*record.collider));
    object->setRestitution(BouncinessOf(*record.collider));
    if (record.signature.isTrigger) {
        object->setCollisionFlags(object->getCollisionFlags() |
                                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Always awake, so resting bodies inside keep reporting.
        object->forceActivationState(DISABLE_DEACTIVATION);
    }
    if (record.body == nullptr) {
        object->setCollisionFlags(object->getCollisionFlags() |
                                  btCollisionObject::CF_STATIC_OBJECT);
        if (!record.signature.isTrigger) {
            // As Bullet does for static bodies: a resting body against it then skips the checks.
            object->setActivationState(ISLAND_SLEEPING);
        }
    }
    return object;
}

// Also stores the pose that SyncPoses compares against, so that a collider which has not moved is
// left alone.
void PlaceStatic(ColliderRecord& record) {
    const Transform& transform = record.collider->transform();
    record.lastPosition = transform.position();
    record.lastRotation = transform.rotation();
    const WorldShape placed =
        PlaceShape(record.shape.dims, record.lastPosition, record.lastRotation);
    record.object->setWorldTransform(ToBullet(placed.position, placed.rotation));
    record.object->setInterpolationWorldTransform(record.object->getWorldTransform());
    // When called from AttachCollider the object is not in the world yet and has no broadphase
    // proxy to update; addCollisionObject works out its bounds then.
    if (record.world != nullptr && record.object->getBroadphaseHandle() != nullptr) {
        record.world->dynamics().updateSingleAabb(record.object.get());
    }
}

// Expects a detached record: SyncCollider calls DetachCollider first, otherwise a body's list
// would hold the same collider twice.
void AttachCollider(ColliderRecord& record, BodyRecord* body, PhysicsWorld* world,
                    const ColliderSignature& signature, int layer) {
    record.signature = signature;
    record.body = body;
    record.world = world;
    record.layer = layer;
    record.attached = true;
    record.shape = BuildShape(signature.shape, signature.lossyScale);
    record.owner = ObjectOwner{};
    record.owner.body = body;
    record.owner.collider = &record;
    record.owner.isTrigger = signature.isTrigger;
    record.owner.order = record.order;
    SetLayers(record.owner, LayerBit(layer));
    // With no shape built the record still counts as attached and keeps its signature, so the
    // build is not tried again until the signature, body or world changes.
    if (!record.shape.shape) {
        return;
    }
    // Only listed here. Its place in Bullet depends on the mass centre of the body's solids
    // together, which RebuildBody finds once the colliders have been synced.
    if (body != nullptr) {
        (signature.isTrigger ? body->triggers : body->solids).push_back(&record);
        body->needsRebuild = true;
        return;
    }
    record.object = MakeOwnObject(record);
    PlaceStatic(record);
    // Group 1 with mask -1 lets Bullet's own group filter pass every pair; the layer rules rest on
    // the owner's layer bits instead.
    world->dynamics().addCollisionObject(record.object.get(), 1, -1);
}

// The body is pointed at the new compound before the old one is destroyed by the move, so it never
// refers to a freed shape.
void ResetCompound(BodyRecord& body) {
    auto empty = std::make_unique<btCompoundShape>(false);
    body.body->setCollisionShape(empty.get());
    body.compound = std::move(empty);
}

// Where a collider's shape origin sits in the body's frame (before the mass centre shift).
btTransform ShapeInBody(const ColliderRecord& record) {
    const ColliderSignature& s = record.signature;
    const Vector3 origin = s.offsetInBody + s.rotationInBody * record.shape.dims.offset;
    return ToBullet(origin, s.rotationInBody);
}

// Both values are in the body's frame. The inertia is a diagonal about the body's own axes through
// the centre; products of inertia are dropped.
struct MassProperties {
    Vector3 centre;
    Vector3 inertia;
};

// Shares the mass among the solids by volume. With mass 8 and volumes 1 and 3 they get 2 and 6;
// with their centres at x = 0 and x = 4 the common centre is (0 * 1 + 4 * 3) / 4 = 3.
MassProperties ComputeMass(const BodyRecord& body, float mass) {
    float totalVolume = 0.0f;
    Vector3 weighted;
    for (const ColliderRecord* child : body.solids) {
        const float volume = ShapeVolume(child->shape.dims);
        const btTransform t = ShapeInBody(*child);
        weighted += FromBullet(t * ToBullet(ShapeMassCentre(child->shape.dims))) * volume;
        totalVolume += volume;
    }
    MassProperties result;
    result.centre = totalVolume > 0.0f ? weighted / totalVolume : Vector3::zero();
    // Replaces the centre before the inertia is summed, because the parallel-axis distances below
    // are measured from it.
    if (body.customCenterOfMass) {
        result.centre = *body.customCenterOfMass;
    }
    // Without volume there is nothing to share by, and the division below would fail. The fallback
    // is the moment of a solid unit cube, m * (1 + 1) / 12 = m / 6, so mass 6 gives 1 on each
    // axis.
    if (totalVolume <= 0.0f) {
        const float unit = mass / 6.0f;
        result.inertia = {unit, unit, unit};
        return result;
    }
    for (const ColliderRecord* child : body.solids) {
        const float share = mass * ShapeVolume(child->shape.dims) / totalVolume;
        const btTransform t = ShapeInBody(*child);
        const btMatrix3x3& r = t.getBasis();
        const Vector3 local = ShapeUnitInertia(child->shape.dims) * share;
        const Vector3 d =
            FromBullet(t * ToBullet(ShapeMassCentre(child->shape.dims))) - result.centre;
        // Takes the diagonal of R * I * R^T: each shape moment weighted by the squared rotation
        // entries of that row. For a quarter turn about z, row x is (0, -1, 0), so the body's x
        // moment is the shape's y moment.
        for (int axis = 0; axis < 3; ++axis) {
            float moment = 0.0f;
            for (int j = 0; j < 3; ++j) {
                const float c = static_cast<float>(r[axis][j]);
                moment += c * c * local[j];
            }
            // Parallel axes: the child's mass away from the body's centre.
            moment += share * (d.sqrMagnitude() - d[axis] * d[axis]);
            result.inertia[axis] += moment;
        }
    }
    return result;
}

// Reads three neighbouring constraint bits from firstBit on; a set bit gives factor 0, which
// blocks that axis. With firstBit 4 and only bit 5 set the result is (1, 0, 1).
btVector3 Factors(RigidbodyConstraints constraints, int firstBit) {
    auto free = [&](int axis) {
        const int bit = 1 << (firstBit + axis);
        return (static_cast<int>(constraints) & bit) != 0 ? btScalar(0) : btScalar(1);
    };
    return {free(0), free(1), free(2)};
}

// RebuildBody calls this while the body is out of the world and after BuildCompound, because the
// sweep radius is measured on the finished shape.
void ApplySettings(BodyRecord& record, const MassProperties& mass) {
    btRigidBody& body = *record.body;
    if (record.kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Zero mass makes Bullet mark a body static as well, so a body that was kinematic must
        // lose both flags to move again.
        body.setCollisionFlags(body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                                                            btCollisionObject::CF_STATIC_OBJECT));
        body.setMassProps(record.mass, ToBullet(mass.inertia));
        // Left over from a kinematic spell; with this state kept, the body could never fall
        // asleep.
        if (body.getActivationState() == DISABLE_DEACTIVATION) {
            body.forceActivationState(ACTIVE_TAG);
        }
    }
    // setMassProps changes only the local diagonal; this turns it into the world-space tensor.
    body.updateInertiaTensor();
    body.setLinearFactor(Factors(record.constraints, 1));
    body.setAngularFactor(Factors(record.constraints, 4));
    body.setSleepingThresholds(SleepLinearSpeed, SleepAngularSpeed);
    gDeactivationTime = SleepDelay;
    if (record.mode != CollisionDetectionMode::Discrete && !record.solids.empty()) {
        btVector3 low;
        btVector3 high;
        record.body->getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 size = high - low;
        // Less than half the thinnest side, so the sphere stays within the bounds: a size of (1,
        // 2, 0.5) gives 0.2. As it is also the motion threshold, steps of 0.2 or less are not
        // swept.
        const btScalar radius = 0.4f * size[size.minAxis()];
        body.setCcdSweptSphereRadius(radius);
        body.setCcdMotionThreshold(radius);
    } else {
        body.setCcdSweptSphereRadius(0);
        body.setCcdMotionThreshold(0);
    }
    // A Bullet body has a single friction and restitution, so the first solid decides. RebuildBody
    // has sorted the list, which makes that the solid with the lowest order.
    if (!record.solids.empty()) {
        body.setFriction(FrictionOf(*record.solids.front()->collider));
        body.setRestitution(BouncinessOf(*record.solids.front()->collider));
    }
}

// Bullet takes a body's origin as its mass centre, so each child is shifted by -centre.
// MassCentreTransform adds the same centre back to the pose, and the shapes stay where the
// transforms put them.
void BuildCompound(BodyRecord& record, Vector3 centre) {
    ResetCompound(record);
    int index = 0;
    ColliderRecord* only = nullptr;
    for (ColliderRecord* child : record.solids) {
        // Stays -1 for a solid left out of the compound; RebuildBody and Refilter then ignore its
        // layer.
        child->childIndex = -1;
        if (child->shape.dims.kind == ShapeKind::TriangleMesh && !record.kinematic) {
            if (!child->warnedConcave) {
                child->warnedConcave = true;
                Log::Warning("MeshCollider on '" + child->collider->gameObject().name() +
                             "': a non-convex mesh cannot move with a dynamic body; set convex");
            }
            continue;
        }
        const btTransform inBody =
            btTransform(btQuaternion::getIdentity(), ToBullet(-centre)) * ShapeInBody(*child);
        record.compound->addChildShape(inBody, child->shape.shape.get());
        child->inBody = inBody;
        // Counts only shapes really added, so it matches the child's index inside the compound.
        child->childIndex = index++;
        only = child;
    }
    // A single centred shape needs no compound around it: Bullet handles it faster bare.
    if (index == 1 && only->inBody.getOrigin().fuzzyZero() &&
        only->inBody.getBasis() == btMatrix3x3::getIdentity()) {
        // The body now points straight at the collider's own shape, so that shape must not be
        // released while the body still uses it.
        record.body->setCollisionShape(only->shape.shape.get());
    }
    // Triggers are not part of the compound, but their pose is kept relative to the mass centre
    // too, because it is multiplied by the body's Bullet transform.
    for (ColliderRecord* trigger : record.triggers) {
        trigger->inBody =
            btTransform(btQuaternion::getIdentity(), ToBullet(-centre)) * ShapeInBody(*trigger);
    }
}

void AddTriggers(BodyRecord& record) {
    for (ColliderRecord* trigger : record.triggers) {
        // The object survives a removal from the world and is reused at the next rebuild; only
        // DetachCollider destroys it.
        if (!trigger->object) {
            trigger->object = MakeOwnObject(*trigger);
        }
        trigger->world = record.world;
        trigger->object->setWorldTransform(record.body->getWorldTransform() * trigger->inBody);
        record.world->dynamics().addCollisionObject(trigger->object.get(), 1, -1);
    }
}

// Takes the body out, refreshes the copied settings, builds mass and shape, then puts it back at
// the same pose. SyncBody compares against the settings copied here.
void RebuildBody(BodyRecord& record) {
    RemoveBodyFromWorld(record);
    Vector3 position;
    Quaternion rotation;
    // Must be read before centerOfMass changes: the Bullet pose was set with the old centre, and
    // undoing it with the new one would shift the body.
    BodyPose(record, position, rotation);
    const Rigidbody& rb = *record.rigidbody;
    record.kinematic = rb.isKinematic();
    record.detectCollisions = rb.detectCollisions();
    record.mass = rb.mass();
    record.constraints = rb.constraints();
    record.mode = rb.collisionDetectionMode();
    record.customCenterOfMass = rb.customCenterOfMass();
    auto byOrder = [](const ColliderRecord* a, const ColliderRecord* b) {
        return a->order < b->order;
    };
    // Attach order can vary with edits; sorting makes the same set of colliders give the same
    // compound and the same first solid.
    std::sort(record.solids.begin(), record.solids.end(), byOrder);
    std::sort(record.triggers.begin(), record.triggers.end(), byOrder);
    const MassProperties mass = ComputeMass(record, record.mass);
    BuildCompound(record, mass.centre);
    record.centerOfMass = mass.centre;
    std::uint32_t bits = 0;
    for (const ColliderRecord* child : record.solids) {
        if (child->childIndex >= 0) {
            bits |= LayerBit(child->layer);
        }
    }
    SetLayers(record.owner, bits);
    ApplySettings(record, mass);
    record.body->setCenterOfMassTransform(MassCentreTransform(record, position, rotation));
    if (!record.kinematic) {
        record.body->activate(true);
    }
    record.world->dynamics().addRigidBody(record.body.get(), 1, -1);
    record.inWorld = true;
    AddTriggers(record);
    // Cleared at the end because RemoveBodyFromWorld sets it again on the way.
    record.needsRebuild = false;
    record.needsRefilter = false;
    ++record.buildSerial;
}

// Finds changes and marks them; the rebuild waits until the colliders are synced, so several
// changes cost one rebuild.
void SyncBody(BodyRecord& record) {
    const Rigidbody& rb = *record.rigidbody;
    PhysicsWorld* target = rb.IsDestroyed() ? nullptr : WorldForScene(rb.gameObject().scene());
    if (target != record.world) {
        // Has to run before the world is replaced, since it removes the body from record.world.
        RemoveBodyFromWorld(record);
        record.world = target;
        record.needsRebuild = true;
    }
    if (rb.isKinematic() != record.kinematic || rb.detectCollisions() != record.detectCollisions ||
        rb.mass() != record.mass || rb.constraints() != record.constraints ||
        rb.collisionDetectionMode() != record.mode ||
        rb.customCenterOfMass().has_value() != record.customCenterOfMass.has_value() ||
        (rb.customCenterOfMass() &&
         !Exactly(*rb.customCenterOfMass(), *record.customCenterOfMass))) {
        record.needsRebuild = true;
    }
    // Counts ancestors of any kind, not just bodies: a root has 0, its grandchild 2. WriteBack
    // sorts by this to set parents before children.
    int depth = 0;
    for (const Transform* t = rb.transform().parent(); t != nullptr; t = t->parent()) {
        ++depth;
    }
    record.depth = depth;
}

// Picks the cheapest way to catch up: nothing, a refilter for a new layer, or a full detach and
// attach.
void SyncCollider(ColliderRecord& record) {
    const Collider& collider = *record.collider;
    if (collider.IsDestroyed()) {
        DetachCollider(record);
        return;
    }
    BodyRecord* body = AttachedBody(collider);
    PhysicsWorld* world =
        body != nullptr ? body->world : WorldForScene(collider.gameObject().scene());
    if (world == nullptr) {
        DetachCollider(record);
        return;
    }
    const ColliderSignature signature = MakeSignature(collider, body);
    const int layer = collider.gameObject().layer();
    if (record.attached && record.body == body && record.world == world &&
        record.signature == signature) {
        if (layer != record.layer) {
            record.layer = layer;
            SetLayers(record.owner, LayerBit(layer));
            // A body's bits are the union over its solids, so they are recomputed once in Refilter
            // rather than here.
            if (body != nullptr) {
                body->needsRefilter = true;
            } else if (record.object) {
                world->dynamics().refreshBroadphaseProxy(record.object.get());
            }
        }
        return;
    }
    // Works on the old body and world still stored in the record, so it must come before
    // AttachCollider overwrites them.
    DetachCollider(record);
    AttachCollider(record, body, world, signature, layer);
}

void Refilter(BodyRecord& record) {
    std::uint32_t bits = 0;
    for (const ColliderRecord* child : record.solids) {
        if (child->childIndex >= 0) {
            bits |= LayerBit(child->layer);
        }
    }
    SetLayers(record.owner, bits);
    btDiscreteDynamicsWorld& world = record.world->dynamics();
    // Recreates the broadphase proxy, so pairs accepted or refused under the old layers are judged
    // again.
    world.refreshBroadphaseProxy(record.body.get());
    for (ColliderRecord* trigger : record.triggers) {
        if (trigger->object) {
            world.refreshBroadphaseProxy(trigger->object.get());
        }
    }
    record.needsRefilter = false;
}

// Needed after a change to the touch table, because each owner holds a cached copy of its rows.
// The collider loop comes first so trigger owners are up to date when Refilter refreshes them.
void RefilterEverything() {
    PhysicsState& state = State();
    for (auto& [order, collider] : state.colliders) {
        SetLayers(collider->owner, LayerBit(collider->layer));
        if (collider->object && collider->world != nullptr) {
            collider->world->dynamics().refreshBroadphaseProxy(collider->object.get());
        }
    }
    for (auto& [order, body] : state.bodies) {
        if (body->inWorld) {
            Refilter(*body);
        }
    }
    state.refilterAll = false;
}

}  // namespace

bool ColliderSignature::operator==(const ColliderSignature& other) const {
    return SameShape(shape, other.shape) && meshSerial == other.meshSerial &&
           Exactly(lossyScale, other.lossyScale) && isTrigger == other.isTrigger &&
           body == other.body && Exactly(offsetInBody, other.offsetInBody) &&
           Exactly(rotationInBody, other.rotationInBody);
}

// Goes from the transform's pose to the one Bullet stores. With no rotation, position (0,5,0) and
// centre (0,1,0) give (0,6,0).
btTransform MassCentreTransform(const BodyRecord& record, Vector3 position, Quaternion rotation) {
    return ToBullet(position, rotation) *
           btTransform(btQuaternion::getIdentity(), ToBullet(record.centerOfMass));
}

// The inverse of MassCentreTransform: (0,6,0) with centre (0,1,0) gives back (0,5,0). It is right
// only while centerOfMass is the centre the Bullet pose was set with.
void BodyPose(const BodyRecord& record, Vector3& position, Quaternion& rotation) {
    const btTransform pose =
        record.body->getWorldTransform() *
        btTransform(btQuaternion::getIdentity(), ToBullet(-record.centerOfMass));
    position = FromBullet(pose.getOrigin());
    rotation = FromBullet(pose.getRotation());
}

// Does nothing on a detached record, so repeated calls are harmless and do not mark the structure
// dirty.
void DetachCollider(ColliderRecord& record) {
    if (!record.attached) {
        return;
    }
    if (record.object) {
        if (record.world != nullptr && record.object->getBroadphaseHandle() != nullptr) {
            record.world->dynamics().removeCollisionObject(record.object.get());
        }
        record.object.reset();
    }
    if (BodyRecord* body = record.body) {
        std::erase(body->triggers, &record);
        if (std::erase(body->solids, &record) > 0) {
            // The compound points at this shape: take the body out before the shape goes.
            RemoveBodyFromWorld(*body);
            ResetCompound(*body);
        }
        body->needsRebuild = true;
    }
    // Released last, when neither the collider's own object nor the body's compound points at the
    // shape any more.
    record.shape = BuiltShape{};
    record.attached = false;
    record.body = nullptr;
    record.world = nullptr;
    record.childIndex = -1;
    State().structureDirty = true;
}

// Takes out the body and its triggers but keeps their objects. The rebuild mark makes
// SyncStructure put the body back if it still has a world.
void RemoveBodyFromWorld(BodyRecord& record) {
    if (!record.inWorld) {
        return;
    }
    btDiscreteDynamicsWorld& world = record.world->dynamics();
    for (ColliderRecord* trigger : record.triggers) {
        if (trigger->object && trigger->object->getBroadphaseHandle() != nullptr) {
            world.removeCollisionObject(trigger->object.get());
        }
    }
    world.removeRigidBody(record.body.get());
    record.inWorld = false;
    record.needsRebuild = true;
}

// The three passes depend on each other: colliders look for bodies that already have a world, and
// rebuilds need the finished collider lists. A dirty structure visits every record; otherwise only
// those that may have changed.
void SyncStructure() {
    PhysicsState& state = State();
    const bool everything = state.structureDirty;
    const std::uint64_t now = TransformStampNow();
    for (auto& [order, body] : state.bodies) {
        if (everything || BodyMayHaveChanged(*body)) {
            SyncBody(*body);
            body->syncedAt = now;
        }
    }
    for (auto& [order, collider] : state.colliders) {
        if (everything || ColliderMayHaveChanged(*collider)) {
            SyncCollider(*collider);
            collider->syncedAt = now;
        }
    }
    for (auto& [order, body] : state.bodies) {
        // A body without a world is skipped but keeps its rebuild mark for when it gets one.
        if (body->world != nullptr && (body->needsRebuild || !body->inWorld)) {
            RebuildBody(*body);
        } else if (body->needsRefilter && body->inWorld) {
            Refilter(*body);
        }
    }
    if (state.refilterAll) {
        RefilterEverything();
    }
    SyncJoints();
    // Cleared last, because DetachCollider raises the flag during the passes above; clearing it
    // earlier would force another full pass.
    state.structureDirty = false;
}

void SyncStructureIfDirty() {
    if (State().structureDirty) {
        SyncStructure();
    }
}

void TeleportBody(BodyRecord& record, Vector3 position, Quaternion rotation) {
    const btTransform pose = MassCentreTransform(record, position, rotation);
    btRigidBody& body = *record.body;
    if (record.kinematic) {
        body.setWorldTransform(pose);
        // With both poses equal Bullet derives no velocity from the jump. PrepareBody leaves the
        // old interpolation pose in place for the opposite effect.
        body.setInterpolationWorldTransform(pose);
    } else {
        body.setCenterOfMassTransform(pose);
        body.activate(true);
    }
    // Outside a world there are no bounds or pairs to refresh; the pose set above is enough, and
    // RebuildBody reads it back.
    if (record.inWorld) {
        btDiscreteDynamicsWorld& world = record.world->dynamics();
        world.updateSingleAabb(&body);
        if (!record.kinematic) {
            // A placed body starts its contacts afresh, so a replayed throw replays exactly.
            world.getPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(),
                                                      &record.world->dispatcher());
        }
    }
}

void SyncPoses() {
    PhysicsState& state = State();
    for (auto& [order, record] : state.bodies) {
        if (!record->inWorld) {
            continue;
        }
        const Transform& transform = record->rigidbody->transform();
        const std::uint64_t stamp = transform.poseStamp();
        const Vector3 position = transform.position();
        const Quaternion rotation = transform.rotation();
        const bool moved =
            !Exactly(position, record->lastPosition) || !Exactly(rotation, record->lastRotation);
        // A dynamic body under a moving parent keeps its simulated pose; a kinematic one follows.
        if (moved && (stamp != record->lastStamp || record->kinematic)) {
            TeleportBody(*record, position, rotation);
        }
        // Stored even when the body was not teleported, so a parent's movement that was ignored
        // once is not taken for a new move at the next call.
        record->lastPosition = position;
        record->lastRotation = rotation;
        record->lastStamp = stamp;
    }
    for (auto& [order, record] : state.colliders) {
        // Colliders on a body are skipped: solids move with its compound, and PlaceTriggers places
        // the triggers.
        if (!record->object || record->body != nullptr) {
            continue;
        }
        const Transform& transform = record->collider->transform();
        if (!Exactly(transform.position(), record->lastPosition) ||
            !Exactly(transform.rotation(), record->lastRotation)) {
            PlaceStatic(*record);
        }
    }
}

}  // namespace engine::detail
