/*
 * Decides which objects may touch and readies Bullet's contact manifolds. ObjectsMayTouch judges
 * whole objects, while PrepareManifolds looks at each contact point, finds its two colliders
 * through ColliderOf, and then drops it, notes it as a trigger touch or gives it the combined
 * material values. It finishes by sorting the manifolds by collider order, so their sequence
 * doesn't depend on how Bullet came to create them.
 */
#include "engine/physics/detail/PhysicsState.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine::detail {

// The cast is unchecked, so a user pointer must be either null or an ObjectOwner.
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
        // Children with a negative index have no place in the compound, so they neither match nor
        // count for the fallback below.
        if (child->childIndex < 0) {
            continue;
        }
        if (child->childIndex == childIndex) {
            return child;
        }
        only = child;
        ++count;
    }
    // With no matching index a lone child is still unambiguous; with two or more candidates the
    // answer is null.
    return count == 1 ? only : nullptr;
}

namespace {

// Masks both layers to 0 to 31 to stay within the table and the shift. Only a's row is read, so
// the answer is independent of argument order only while the table is symmetric.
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
    // A collider without a material keeps the defaults of Surface; one with a material contributes
    // its dynamic friction.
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

// Puts the lower order first and swaps the contact indices along with it, so the key is the same
// whichever body Bullet names first. Orders 9 and 4 with indices 0 and 2 become {4, 9, 2, 0}. A
// manifold without contacts gets -1 for both indices.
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
    // Turning detection off on either body is enough to silence the pair, triggers included.
    if ((ba != nullptr && !ba->detectCollisions) || (bb != nullptr && !bb->detectCollisions)) {
        return false;
    }
    // Triggers skip this test, so a kinematic body can still set off a trigger that has no body.
    if (!oa->isTrigger && !ob->isTrigger) {
        // Solid contacts need something that moves by itself.
        const bool dynamicA = ba != nullptr && !ba->kinematic;
        const bool dynamicB = bb != nullptr && !bb->kinematic;
        if (!dynamicA && !dynamicB) {
            return false;
        }
    }
    // A compound can hold colliders on several layers, so this is only a coarse test;
    // PrepareManifolds asks again for each point's own two colliders.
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
        // Runs backwards because removeContactPoint fills the gap with the last point; going
        // forwards would skip that one.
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
                // A positive distance is a gap, and triggers count only real contact or overlap.
                if (point.getDistance() <= 0) {
                    world.triggerTouches.emplace_back(a, b);
                }
            } else {
                CombineMaterials(point, *a->collider, *b->collider);
            }
        }
        // Emptied so the solver finds nothing to push apart; the touches live on in
        // triggerTouches.
        if (trigger) {
            manifold->clearManifold();
        }
    }
    // Bullet's manifold order follows its history; ours follows the colliders.
    std::vector<std::pair<ManifoldKey, btPersistentManifold*>>& keyed = world.keyedManifolds;
    // Keys are worked out once, before the sort and after the points were filtered, since they
    // read the first remaining contact.
    keyed.clear();
    for (int i = 0; i < count; ++i) {
        keyed.emplace_back(KeyOf(manifolds[i]), manifolds[i]);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (int i = 0; i < count; ++i) {
        manifolds[i] = keyed[static_cast<std::size_t>(i)].second;
        // Bullet uses m_index1a to find a manifold in this array when it releases it, so it must
        // follow the new position.
        manifolds[i]->m_index1a = i;
    }
}

}  // namespace engine::detail
