// Which colliders touch after a step, what changed since the step before, and the hooks that
// hear of it.

#include "engine/physics/detail/PhysicsState.h"

#include <algorithm>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/detail/Lifecycle.h"

namespace engine::detail {
namespace {

// Solid pairs count as touching within this gap, as resting contacts hover about zero.
constexpr btScalar ContactOffset = 0.01f;

// Exits lose the other side's contacts; the rest names who touched whom.
Collision MakeCollision(const PairState& pair, std::span<const PairContact> contacts,
                        bool firstSide) {
    Collision collision;
    // The collider, object and body describe the other side, as seen by the one who receives the
    // event.
    collision.collider = firstSide ? pair.second : pair.first;
    collision.gameObject = firstSide ? pair.secondObject : pair.firstObject;
    collision.rigidbody = firstSide ? pair.secondBody : pair.firstBody;
    // The other side's velocity minus the receiver's, both from before the step: a receiver at 2
    // and another at -3 along one axis give -5.
    collision.relativeVelocity = firstSide ? pair.secondVelocity - pair.firstVelocity
                                           : pair.firstVelocity - pair.secondVelocity;
    for (const PairContact& contact : contacts) {
        ContactPoint point;
        point.point = contact.point;
        // Stored normals point from the second collider towards the first, so the second side gets
        // them reversed.
        point.normal = firstSide ? contact.normal : -contact.normal;
        point.separation = contact.separation;
        point.thisCollider = firstSide ? pair.first : pair.second;
        point.otherCollider = firstSide ? pair.second : pair.first;
        collision.contacts.push_back(point);
    }
    return collision;
}

// Must choose the same phase and kind as HookName, since one picks the receivers and the other
// names the call. Exit leaves the switch for the last return.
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

// Keeps Refs instead of pointers, because a hook may destroy a behaviour that is still waiting its
// turn.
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
    // The body may sit on another object than the collider. When it is the same object, a second
    // pass would call each behaviour twice.
    if (rb != nullptr && &rb->gameObject() != &collider.gameObject() &&
        rb->gameObject().activeInHierarchy()) {
        AddReceivers(rb->gameObject(), hook, result);
    }
    return result;
}

void Deliver(const PairEvent& event, bool firstSide) {
    // The event's reader count keeps this table from being recycled, so the reference holds even
    // if a hook steps the world again.
    const PairState& pair = event.table->pairs[event.index];
    const Collider* self = (firstSide ? pair.first : pair.second).get();
    // A collider that is gone or inactive hears nothing, but the other side is still told by its
    // own call.
    if (self == nullptr || !self->gameObject().activeInHierarchy()) {
        return;
    }
    // The list is complete before the first hook runs, so behaviours added by a hook don't hear
    // this event.
    const std::vector<Ref<Behaviour>> receivers = ReceiversOf(
        *self, firstSide ? pair.firstBody : pair.secondBody, HookOf(event.phase, pair.trigger));
    if (receivers.empty()) {
        return;
    }
    const Ref<Collider> other = firstSide ? pair.second : pair.first;
    const std::span<const PairContact> contacts(event.table->contacts.data() + pair.firstContact,
                                                pair.contactCount);
    // Trigger hooks take only the other collider, so no collision data is gathered for them.
    const Collision collision =
        pair.trigger ? Collision{} : MakeCollision(pair, contacts, firstSide);
    const char* hook = HookName(event.phase, pair.trigger);
    for (const Ref<Behaviour>& ref : receivers) {
        // Looked up again at each turn, as an earlier hook may have destroyed this behaviour or
        // switched its object off.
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

// Copies what later events need out of the collider records, so an exit can be reported from the
// old table alone. BuildTable fills in the contact range afterwards.
PairState StartPair(const PairTouch& touch) {
    const ColliderRecord& first = *touch.first;
    const ColliderRecord& second = *touch.second;
    PairState pair;
    pair.key = touch.key;
    pair.first = Ref<Collider>(first.collider);
    pair.second = Ref<Collider>(second.collider);
    pair.firstObject = Ref<GameObject>(first.collider->gameObject());
    pair.secondObject = Ref<GameObject>(second.collider->gameObject());
    pair.firstGeneration = first.generation;
    pair.secondGeneration = second.generation;
    pair.trigger = touch.trigger;
    if (first.body != nullptr) {
        pair.firstBody = Ref<Rigidbody>(first.body->rigidbody);
        // A collider without a body keeps the default velocity.
        pair.firstVelocity = first.body->velocityBeforeStep;
    }
    if (second.body != nullptr) {
        pair.secondBody = Ref<Rigidbody>(second.body->rigidbody);
        pair.secondVelocity = second.body->velocityBeforeStep;
    }
    return pair;
}

// Called for pairs with equal keys. A new generation on either side, or a change between solid and
// trigger, makes it another pair, so the old one exits and the new one enters.
bool SamePair(const PairState& a, const PairState& b) {
    return a.trigger == b.trigger && a.firstGeneration == b.firstGeneration &&
           a.secondGeneration == b.secondGeneration;
}

// Notes that two colliders touch; solid pairs also keep the contact point.
void AddTouch(std::vector<PairTouch>& touches, ColliderRecord* a, ColliderRecord* b,
              const btManifoldPoint* point) {
    if (a == nullptr || b == nullptr || a == b || a->collider->IsDestroyed() ||
        b->collider->IsDestroyed()) {
        return;
    }
    // The lower order goes first whichever way Bullet reports the pair: orders 7 and 3 give the
    // key {3, 7}. The normal is reversed below when this swaps the sides.
    const bool aFirst = a->order < b->order;
    PairTouch touch;
    touch.first = aFirst ? a : b;
    touch.second = aFirst ? b : a;
    touch.key = {touch.first->order, touch.second->order};
    touch.trigger = a->signature.isTrigger || b->signature.isTrigger;
    if (point != nullptr && !touch.trigger) {
        // Bullet's normal points from body 1 towards body 0.
        const Vector3 normal = FromBullet(point->m_normalWorldOnB);
        touch.hasContact = true;
        // Takes the middle between the two surface points, which differ when there is a gap or an
        // overlap.
        touch.contact.point =
            FromBullet((point->getPositionWorldOnA() + point->getPositionWorldOnB()) * 0.5f);
        touch.contact.normal = aFirst ? normal : -normal;
        touch.contact.separation = static_cast<float>(point->getDistance());
    }
    touches.push_back(touch);
}

void GatherTouches(PhysicsWorld& world) {
    std::vector<PairTouch>& touches = world.touches;
    touches.clear();
    // These come from their own list because PrepareManifolds has emptied the trigger manifolds;
    // they carry no point.
    for (const auto& [a, b] : world.triggerTouches) {
        AddTouch(touches, a, b, nullptr);
    }
    // Emptied once read, so a touch can't be counted again by a later collection.
    world.triggerTouches.clear();
    btCollisionDispatcher& dispatcher = world.dispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const ObjectOwner* oa = OwnerOf(manifold->getBody0());
        const ObjectOwner* ob = OwnerOf(manifold->getBody1());
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // A gap of 0.008 counts and one of 0.02 doesn't, so a resting body doesn't flicker
            // between enter and exit.
            if (point.getDistance() <= ContactOffset) {
                AddTouch(touches, ColliderOf(oa, point.m_index0), ColliderOf(ob, point.m_index1),
                         &point);
            }
        }
    }
    // Pairs in key order; a pair's points in the order they were found.
    std::stable_sort(touches.begin(), touches.end(),
                     [](const PairTouch& x, const PairTouch& y) { return x.key < y.key; });
}

// Spare tables come back empty, as ReleaseUnreadTables clears them before putting them aside.
std::unique_ptr<PairTable> TakeSpareTable(PhysicsWorld& world) {
    if (world.spareTables.empty()) {
        return std::make_unique<PairTable>();
    }
    std::unique_ptr<PairTable> table = std::move(world.spareTables.back());
    world.spareTables.pop_back();
    return table;
}

// Needs the touches sorted by key: equal keys then lie together, so comparing with the last pair
// is enough and each pair's contacts form one run. Solid touches with keys A, A, B give A contacts
// 0 and 1, and B contact 2. The table must start empty.
void BuildTable(const std::vector<PairTouch>& touches, PairTable& table) {
    for (const PairTouch& touch : touches) {
        if (table.pairs.empty() || table.pairs.back().key != touch.key) {
            table.pairs.push_back(StartPair(touch));
            table.pairs.back().firstContact = table.contacts.size();
        }
        // Trigger touches have no contact, so their pairs keep a count of 0.
        if (touch.hasContact) {
            table.contacts.push_back(touch.contact);
            ++table.pairs.back().contactCount;
        }
    }
}

// The event holds a bare pointer to the table, and the raised count keeps that table in place
// until DispatchEvents lowers it again.
void Notice(PhysicsWorld& world, PairPhase phase, PairTable& table, std::size_t index) {
    world.pending.push_back({phase, &table, index});
    ++table.readers;
}

// Exits first, then enters, then stays, each in pair order.
void NoticeChanges(PhysicsWorld& world, PairTable* previous, PairTable& current) {
    const std::size_t before = previous != nullptr ? previous->pairs.size() : 0;
    const std::size_t after = current.pairs.size();
    // Both tables are sorted by key, so j only moves forward and one pass over each is enough.
    std::size_t j = 0;
    for (std::size_t i = 0; i < before; ++i) {
        const PairState& old = previous->pairs[i];
        while (j < after && current.pairs[j].key < old.key) {
            ++j;
        }
        // Catches a pair that is missing from the current table as well as one whose key is there
        // but whose identity has changed.
        if (j == after || current.pairs[j].key != old.key || !SamePair(old, current.pairs[j])) {
            Notice(world, PairPhase::Exit, *previous, i);
        }
    }
    // Which current pairs were there before, unchanged.
    std::vector<bool>& stays = world.stayFlags;
    // The flags put the stays off until all enters are noted. With A and B before and B and C now,
    // the events are exit A, enter C, stay B.
    stays.assign(after, false);
    std::size_t i = 0;
    for (j = 0; j < after; ++j) {
        const PairState& pair = current.pairs[j];
        while (i < before && previous->pairs[i].key < pair.key) {
            ++i;
        }
        stays[j] =
            i < before && previous->pairs[i].key == pair.key && SamePair(previous->pairs[i], pair);
        if (!stays[j]) {
            Notice(world, PairPhase::Enter, current, j);
        }
    }
    for (j = 0; j < after; ++j) {
        if (stays[j]) {
            Notice(world, PairPhase::Stay, current, j);
        }
    }
}

// Tables that are neither the last step's nor read by undelivered events go back to the spares.
void ReleaseUnreadTables(PhysicsWorld& world) {
    std::vector<std::unique_ptr<PairTable>>& tables = world.pairTables;
    // The bound leaves out the last table, which the next step is compared with. After an erase
    // the next table slides into place i, so i stays put.
    for (std::size_t i = 0; i + 1 < tables.size();) {
        if (tables[i]->readers > 0) {
            ++i;
            continue;
        }
        // Clearing keeps the vectors' memory for the next use of the table.
        tables[i]->pairs.clear();
        tables[i]->contacts.clear();
        world.spareTables.push_back(std::move(tables[i]));
        tables.erase(tables.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace

// Runs once the step's contacts are known: gather, build, compare, then store. The new table joins
// the list only after the comparison, while back() is still the previous one; moving its
// unique_ptr doesn't move the table, so the pointers in the events stay valid.
void CollectPairs(PhysicsWorld& world) {
    GatherTouches(world);
    std::unique_ptr<PairTable> current = TakeSpareTable(world);
    BuildTable(world.touches, *current);
    // Without an earlier table every pair counts as entering.
    PairTable* previous = world.pairTables.empty() ? nullptr : world.pairTables.back().get();
    NoticeChanges(world, previous, *current);
    world.pairTables.push_back(std::move(current));
    ReleaseUnreadTables(world);
}

void DispatchEvents(PhysicsWorld& world) {
    // Hooks may step this world again; their events wait for their own delivery.
    std::vector<PairEvent> events;
    // The loop walks a list of its own, so events that a hook adds to pending can't disturb it.
    events.swap(world.pending);
    // A count rather than a flag, since a hook may lead to another dispatch of the same world
    // before this one ends.
    ++world.dispatching;
    for (const PairEvent& event : events) {
        // The older collider's side hears of the pair first.
        Deliver(event, true);
        Deliver(event, false);
    }
    // Counts drop only after all deliveries, because two events often read the same table and a
    // nested step may try to recycle it in between.
    for (const PairEvent& event : events) {
        --event.table->readers;
    }
    --world.dispatching;
    ReleaseUnreadTables(world);
    // If a hook left new events in pending, the swap would lose them, so the old memory is given
    // up instead.
    if (world.pending.empty()) {
        events.clear();
        world.pending.swap(events);  // keeps the memory for the next step
    }
    // Comes after the dispatch count is lowered and after the last use of the world here; keep it
    // at the end.
    ForgetIfReleased(world);
}

}  // namespace engine::detail
