#include "engine/physics/detail/PhysicsState.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/detail/Lifecycle.h"

namespace engine::detail {
namespace {

// Solid pairs count as touching within this gap, as resting contacts hover about zero.
constexpr btScalar ContactOffset = 0.01f;

const ObjectOwner* OwnerOf(const btCollisionObject* object) {
    return object != nullptr ? static_cast<const ObjectOwner*>(object->getUserPointer()) : nullptr;
}

// The collider a contact point belongs to: the object's own, or a compound child by index.
ColliderRecord* ColliderOf(const ObjectOwner* owner, int childIndex) {
    if (owner == nullptr) {
        return nullptr;
    }
    if (owner->collider != nullptr) {
        return owner->collider;
    }
    if (owner->body == nullptr) {
        return nullptr;
    }
    ColliderRecord* only = nullptr;
    int count = 0;
    for (ColliderRecord* child : owner->body->solids) {
        if (child->childIndex < 0) {
            continue;
        }
        if (child->childIndex == childIndex) {
            return child;
        }
        only = child;
        ++count;
    }
    return count == 1 ? only : nullptr;
}

bool LayersTouch(int a, int b) {
    return (State().touches[static_cast<std::size_t>(a & 31)] & (1u << (b & 31))) != 0;
}

struct Surface {
    float friction = PhysicMaterial::DefaultFriction;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

Surface SurfaceOf(const Collider& collider) {
    Surface surface;
    if (const PhysicMaterial* m = collider.sharedMaterial()) {
        surface = {m->dynamicFriction(), m->bounciness(), m->frictionCombine(), m->bounceCombine()};
    }
    return surface;
}

void CombineMaterials(btManifoldPoint& point, const Collider& a, const Collider& b) {
    const Surface sa = SurfaceOf(a);
    const Surface sb = SurfaceOf(b);
    point.m_combinedFriction =
        PhysicMaterial::Combine(sa.friction, sa.frictionCombine, sb.friction, sb.frictionCombine);
    point.m_combinedRestitution =
        PhysicMaterial::Combine(sa.bounciness, sa.bounceCombine, sb.bounciness, sb.bounceCombine);
}

using ManifoldKey = std::tuple<std::uint64_t, std::uint64_t, int, int>;

ManifoldKey KeyOf(const btPersistentManifold* manifold) {
    const ObjectOwner* a = OwnerOf(manifold->getBody0());
    const ObjectOwner* b = OwnerOf(manifold->getBody1());
    std::uint64_t orderA = a != nullptr ? a->order : 0;
    std::uint64_t orderB = b != nullptr ? b->order : 0;
    int indexA = -1;
    int indexB = -1;
    if (manifold->getNumContacts() > 0) {
        indexA = manifold->getContactPoint(0).m_index0;
        indexB = manifold->getContactPoint(0).m_index1;
    }
    if (orderB < orderA) {
        std::swap(orderA, orderB);
        std::swap(indexA, indexB);
    }
    return {orderA, orderB, indexA, indexB};
}

// Exits lose the other side's contacts; the rest names who touched whom.
Collision MakeCollision(const PairState& pair, bool firstSide) {
    Collision collision;
    collision.collider = firstSide ? pair.second : pair.first;
    collision.gameObject = firstSide ? pair.secondObject : pair.firstObject;
    collision.rigidbody = firstSide ? pair.secondBody : pair.firstBody;
    collision.relativeVelocity = firstSide ? pair.secondVelocity - pair.firstVelocity
                                           : pair.firstVelocity - pair.secondVelocity;
    for (const PairContact& contact : pair.contacts) {
        ContactPoint point;
        point.point = contact.point;
        point.normal = firstSide ? contact.normal : -contact.normal;
        point.separation = contact.separation;
        point.thisCollider = firstSide ? pair.first : pair.second;
        point.otherCollider = firstSide ? pair.second : pair.first;
        collision.contacts.push_back(point);
    }
    return collision;
}

Hook HookOf(PairPhase phase, bool trigger) {
    switch (phase) {
        case PairPhase::Enter:
            return trigger ? Hook::TriggerEnter : Hook::CollisionEnter;
        case PairPhase::Stay:
            return trigger ? Hook::TriggerStay : Hook::CollisionStay;
        case PairPhase::Exit:
            break;
    }
    return trigger ? Hook::TriggerExit : Hook::CollisionExit;
}

void AddReceivers(const GameObject& go, Hook hook, std::vector<Ref<Behaviour>>& receivers) {
    for (Behaviour* behaviour : ComponentAccess::ContactListeners(go)) {
        if (!behaviour->IsDestroyed() && ComponentAccess::Kind(*behaviour).Implements(hook)) {
            receivers.emplace_back(behaviour);
        }
    }
}

// The behaviours of the collider's object and, when it differs, of its body's object that
// implement the hook; the engine's own physics components implement none.
std::vector<Ref<Behaviour>> ReceiversOf(const Collider& collider, const Ref<Rigidbody>& body,
                                        Hook hook) {
    std::vector<Ref<Behaviour>> result;
    AddReceivers(collider.gameObject(), hook, result);
    const Rigidbody* rb = body.get();
    if (rb != nullptr && &rb->gameObject() != &collider.gameObject() &&
        rb->gameObject().activeInHierarchy()) {
        AddReceivers(rb->gameObject(), hook, result);
    }
    return result;
}

const char* HookName(PairPhase phase, bool trigger) {
    switch (phase) {
        case PairPhase::Enter:
            return trigger ? "OnTriggerEnter" : "OnCollisionEnter";
        case PairPhase::Stay:
            return trigger ? "OnTriggerStay" : "OnCollisionStay";
        case PairPhase::Exit:
            break;
    }
    return trigger ? "OnTriggerExit" : "OnCollisionExit";
}

void Deliver(const PairEvent& event, bool firstSide) {
    const PairState& pair = event.pair;
    const Collider* self = (firstSide ? pair.first : pair.second).get();
    if (self == nullptr || !self->gameObject().activeInHierarchy()) {
        return;
    }
    const std::vector<Ref<Behaviour>> receivers = ReceiversOf(
        *self, firstSide ? pair.firstBody : pair.secondBody, HookOf(event.phase, pair.trigger));
    if (receivers.empty()) {
        return;
    }
    const Ref<Collider> other = firstSide ? pair.second : pair.first;
    const Collision collision = pair.trigger ? Collision{} : MakeCollision(pair, firstSide);
    const char* hook = HookName(event.phase, pair.trigger);
    for (const Ref<Behaviour>& ref : receivers) {
        Behaviour* b = ref.get();
        // Disabled behaviours hear contacts too, so they can wake up on one.
        if (b == nullptr || !b->gameObject().activeInHierarchy()) {
            continue;
        }
        InvokeHook(*b, hook, [&] {
            switch (event.phase) {
                case PairPhase::Enter:
                    pair.trigger ? b->OnTriggerEnter(other) : b->OnCollisionEnter(collision);
                    break;
                case PairPhase::Stay:
                    pair.trigger ? b->OnTriggerStay(other) : b->OnCollisionStay(collision);
                    break;
                case PairPhase::Exit:
                    pair.trigger ? b->OnTriggerExit(other) : b->OnCollisionExit(collision);
                    break;
            }
        });
    }
}

PairState StartPair(const ColliderRecord& first, const ColliderRecord& second, bool trigger) {
    PairState pair;
    pair.first = Ref<Collider>(first.collider);
    pair.second = Ref<Collider>(second.collider);
    pair.firstObject = Ref<GameObject>(first.collider->gameObject());
    pair.secondObject = Ref<GameObject>(second.collider->gameObject());
    pair.firstGeneration = first.generation;
    pair.secondGeneration = second.generation;
    pair.trigger = trigger;
    if (first.body != nullptr) {
        pair.firstBody = Ref<Rigidbody>(first.body->rigidbody);
        pair.firstVelocity = first.body->velocityBeforeStep;
    }
    if (second.body != nullptr) {
        pair.secondBody = Ref<Rigidbody>(second.body->rigidbody);
        pair.secondVelocity = second.body->velocityBeforeStep;
    }
    return pair;
}

bool SamePair(const PairState& a, const PairState& b) {
    return a.trigger == b.trigger && a.firstGeneration == b.firstGeneration &&
           a.secondGeneration == b.secondGeneration;
}

// Notes that two colliders touch; solid pairs also keep the contact point.
void AddTouch(std::map<PairKey, PairState>& pairs, ColliderRecord* a, ColliderRecord* b,
              const btManifoldPoint* point) {
    if (a == nullptr || b == nullptr || a == b || a->collider->IsDestroyed() ||
        b->collider->IsDestroyed()) {
        return;
    }
    const bool trigger = a->signature.isTrigger || b->signature.isTrigger;
    const bool aFirst = a->order < b->order;
    const ColliderRecord& first = aFirst ? *a : *b;
    const ColliderRecord& second = aFirst ? *b : *a;
    const PairKey key{first.order, second.order};
    auto it = pairs.find(key);
    if (it == pairs.end()) {
        it = pairs.emplace(key, StartPair(first, second, trigger)).first;
    }
    if (point != nullptr && !trigger) {
        // Bullet's normal points from body 1 towards body 0.
        const Vector3 normal = FromBullet(point->m_normalWorldOnB);
        PairContact contact;
        contact.point =
            FromBullet((point->getPositionWorldOnA() + point->getPositionWorldOnB()) * 0.5f);
        contact.normal = aFirst ? normal : -normal;
        contact.separation = static_cast<float>(point->getDistance());
        it->second.contacts.push_back(contact);
    }
}

}  // namespace

bool ObjectsMayTouch(const btCollisionObject& a, const btCollisionObject& b) {
    const ObjectOwner* oa = OwnerOf(&a);
    const ObjectOwner* ob = OwnerOf(&b);
    if (oa == nullptr || ob == nullptr) {
        return false;
    }
    const BodyRecord* ba = oa->body;
    const BodyRecord* bb = ob->body;
    // Contacts and triggers need a body, and a body never meets itself.
    if ((ba == nullptr && bb == nullptr) || ba == bb) {
        return false;
    }
    if ((ba != nullptr && !ba->detectCollisions) || (bb != nullptr && !bb->detectCollisions)) {
        return false;
    }
    if (!oa->isTrigger && !ob->isTrigger) {
        // Solid contacts need something that moves by itself.
        const bool dynamicA = ba != nullptr && !ba->kinematic;
        const bool dynamicB = bb != nullptr && !bb->kinematic;
        if (!dynamicA && !dynamicB) {
            return false;
        }
    }
    return (oa->touchesLayers & ob->layerBits) != 0;
}

void PrepareManifolds(PhysicsWorld& world) {
    btCollisionDispatcher& dispatcher = world.dispatcher();
    const int count = dispatcher.getNumManifolds();
    btPersistentManifold** manifolds = dispatcher.getInternalManifoldPointer();
    world.triggerTouches.clear();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = manifolds[i];
        const ObjectOwner* oa = OwnerOf(manifold->getBody0());
        const ObjectOwner* ob = OwnerOf(manifold->getBody1());
        const bool trigger = (oa != nullptr && oa->isTrigger) || (ob != nullptr && ob->isTrigger);
        for (int p = manifold->getNumContacts() - 1; p >= 0; --p) {
            btManifoldPoint& point = manifold->getContactPoint(p);
            ColliderRecord* a = ColliderOf(oa, point.m_index0);
            ColliderRecord* b = ColliderOf(ob, point.m_index1);
            if (a == nullptr || b == nullptr) {
                continue;
            }
            if (!LayersTouch(a->layer, b->layer)) {
                manifold->removeContactPoint(p);
            } else if (trigger) {
                if (point.getDistance() <= 0) {
                    world.triggerTouches.emplace_back(a, b);
                }
            } else {
                CombineMaterials(point, *a->collider, *b->collider);
            }
        }
        if (trigger) {
            manifold->clearManifold();
        }
    }
    // Bullet's manifold order follows its history; ours follows the colliders.
    std::stable_sort(manifolds, manifolds + count,
                     [](const btPersistentManifold* x, const btPersistentManifold* y) {
                         return KeyOf(x) < KeyOf(y);
                     });
    for (int i = 0; i < count; ++i) {
        manifolds[i]->m_index1a = i;
    }
}

void CollectPairs(PhysicsWorld& world) {
    std::map<PairKey, PairState> current;
    for (const auto& [a, b] : world.triggerTouches) {
        AddTouch(current, a, b, nullptr);
    }
    world.triggerTouches.clear();
    btCollisionDispatcher& dispatcher = world.dispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const ObjectOwner* oa = OwnerOf(manifold->getBody0());
        const ObjectOwner* ob = OwnerOf(manifold->getBody1());
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() <= ContactOffset) {
                AddTouch(current, ColliderOf(oa, point.m_index0), ColliderOf(ob, point.m_index1),
                         &point);
            }
        }
    }
    // Exits first, then enters, then stays, each in pair order.
    for (const auto& [key, previous] : world.touching) {
        const auto it = current.find(key);
        if (it == current.end() || !SamePair(previous, it->second)) {
            world.pending.push_back({PairPhase::Exit, previous});
        }
    }
    std::vector<PairEvent> stays;
    for (const auto& [key, pair] : current) {
        const auto it = world.touching.find(key);
        if (it == world.touching.end() || !SamePair(it->second, pair)) {
            world.pending.push_back({PairPhase::Enter, pair});
        } else {
            stays.push_back({PairPhase::Stay, pair});
        }
    }
    world.pending.insert(world.pending.end(), std::make_move_iterator(stays.begin()),
                         std::make_move_iterator(stays.end()));
    world.touching = std::move(current);
}

void DispatchEvents(PhysicsWorld& world) {
    const std::vector<PairEvent> events = std::move(world.pending);
    world.pending.clear();
    for (const PairEvent& event : events) {
        // The older collider's side hears of the pair first.
        Deliver(event, true);
        Deliver(event, false);
    }
}

}  // namespace engine::detail
