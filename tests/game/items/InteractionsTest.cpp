/*
 * Runs actions in answer to physics contacts, in two ways. The collision interactions sit on a
 * moving item and hold a list of action modules; a hit runs the first listed module that belongs
 * to the object struck, with variants that use up entries or filter by speed and body. The
 * triggers sit on a zone and respond to what enters it, either running the visitor's actions or
 * passing the event on. Most collision tests hand a made-up collision straight to the handler,
 * while the rest step the physics.
 */
#include "game/items/ActionModulesTrigger.h"
#include "game/items/CollisionInteraction.h"
#include "game/items/ForceCollisionInteraction.h"
#include "game/items/LinkedTrigger.h"
#include "game/items/OneTimeCollisionInteraction.h"

#include "tests/game/items/ItemInputKit.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;
using vendel::test::CountingAction;
using vendel::test::OtherCountingAction;

class InteractionsTest : public vendel::test::ItemInputFixture {
protected:
    // A static box carrying a counting action.
    CountingAction& Target(const std::string& name, Vector3 position) {
        GameObject& go = StaticBox(name, position, {1.0f, 1.0f, 1.0f});
        return go.AddComponent<CountingAction>();
    }

    // A collision as the item's body would hear it from `other`.
    static engine::Collision HitBy(GameObject& other, float speed,
                                   engine::Rigidbody* otherBody = nullptr) {
        engine::Collision collision;
        collision.gameObject = &other;
        collision.collider = other.GetComponent<engine::Collider>();
        collision.rigidbody = otherBody;
        // For the positive speeds used here the vector's length equals the speed: 10.5 gives (0,
        // 0, -10.5).
        collision.relativeVelocity = {0.0f, 0.0f, -speed};
        return collision;
    }
};

TEST_F(InteractionsTest, BodyHittingAnAffectedObjectRunsThatModuleOnce) {
    // Listed first but out of reach, so a match has to come from the object hit and not from the
    // position in the list.
    CountingAction& far = Target("Far", {0.0f, 0.0f, 20.0f});
    CountingAction& wall = Target("Wall", {3.0f, 0.0f, 0.0f});
    Item& item = MakeItem("Ball", Vector3::zero());
    std::vector<ActionModule*> affected{&far, &wall};
    item.gameObject().AddComponent<CollisionInteraction>(affected);
    item.Rigidbody()->SetVelocity({10.0f, 0.0f, 0.0f});

    // 30 frames of 0.02 s at speed 10 cover up to 6 units, more than the 3 to the wall's centre,
    // and leave time for the contact to last.
    Steps(30);

    EXPECT_EQ(wall.count, 1);  // the touch that follows is a stay, not a new start
    EXPECT_EQ(far.count, 0);
}

TEST_F(InteractionsTest, OnlyTheFirstMatchingModuleRunsPerCollision) {
    GameObject& wall = StaticBox("Wall", {3.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    auto& first = wall.AddComponent<CountingAction>();
    auto& second = wall.AddComponent<OtherCountingAction>();
    Item& item = MakeItem("Ball", Vector3::zero());
    // The list reverses the order in which the components were added, which shows that the list
    // decides which module runs.
    std::vector<ActionModule*> affected{&second, &first};
    auto& interaction = item.gameObject().AddComponent<CollisionInteraction>(affected);

    interaction.OnCollisionEnter(HitBy(wall, 1.0f));
    // The second hit picks the same module again; it does not move on to the next match.
    interaction.OnCollisionEnter(HitBy(wall, 1.0f));

    EXPECT_EQ(second.count, 2);
    EXPECT_EQ(first.count, 0);
}

TEST_F(InteractionsTest, OneTimeInteractionRunsEachModuleOnlyOnce) {
    CountingAction& wall = Target("Wall", {3.0f, 0.0f, 0.0f});
    CountingAction& door = Target("Door", {-3.0f, 0.0f, 0.0f});
    Item& item = MakeItem("Ball", Vector3::zero());
    std::vector<ActionModule*> affected{&wall, &door};
    auto& interaction = item.gameObject().AddComponent<OneTimeCollisionInteraction>(affected);

    interaction.OnCollisionEnter(HitBy(wall.gameObject(), 1.0f));
    // The first hit removed the wall's entry, so this one finds no match, while the door's entry
    // is still there for the next call.
    interaction.OnCollisionEnter(HitBy(wall.gameObject(), 1.0f));
    interaction.OnCollisionEnter(HitBy(door.gameObject(), 1.0f));

    EXPECT_EQ(wall.count, 1);
    EXPECT_EQ(door.count, 1);
    EXPECT_TRUE(interaction.AffectedItems().empty());
}

TEST_F(InteractionsTest, ForceInteractionRunsOnlyInsideItsSpeedWindow) {
    CountingAction& wall = Target("Wall", {3.0f, 0.0f, 0.0f});
    Item& item = MakeItem("Ball", Vector3::zero());
    std::vector<ActionModule*> affected{&wall};
    auto& interaction = item.gameObject().AddComponent<ForceCollisionInteraction>(affected, 10.0f);
    struct Case {
        float speed;
        bool runs;
    };
    // The lower bound is exclusive and the upper one inclusive: 10.0 does not run and 10.5 does,
    // 50.0 still runs and 50.1 does not.
    const Case cases[] = {{10.0f, false}, {10.5f, true}, {50.0f, true}, {50.1f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        // The count grows over the cases, so each one looks at the difference.
        const int before = wall.count;
        interaction.OnCollisionEnter(HitBy(wall.gameObject(), c.speed));
        EXPECT_EQ(wall.count - before, c.runs ? 1 : 0);
    }
}

TEST_F(InteractionsTest, ForceInteractionIgnoresExcludedBodies) {
    GameObject& cart = Ball("Cart", {3.0f, 0.0f, 0.0f});
    auto& action = cart.AddComponent<CountingAction>();
    Item& item = MakeItem("Ball", Vector3::zero());
    std::vector<ActionModule*> affected{&action};
    auto& interaction = item.gameObject().AddComponent<ForceCollisionInteraction>(affected, 10.0f);
    interaction.AddExcludedCollision(&BodyOf(cart));

    // A speed of 20 lies inside the window tested above, so the exclusion alone keeps the count at
    // 0. The body must be passed in, since exclusions are given as bodies.
    interaction.OnCollisionEnter(HitBy(cart, 20.0f, &BodyOf(cart)));

    EXPECT_EQ(action.count, 0);
}

TEST_F(InteractionsTest, TriggerRunsEveryActionOfTheEnteringObjectOncePerEntry) {
    GameObject& zone = StaticBox("Zone", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    zone.GetComponent<engine::Collider>()->SetIsTrigger(true);
    zone.AddComponent<ActionModulesTrigger>();
    Item& item = MakeItem("Visitor", {5.0f, 0.0f, 0.0f});
    auto& first = item.gameObject().AddComponent<CountingAction>();
    auto& second = item.gameObject().AddComponent<OtherCountingAction>();
    // A child's module is not the entering object's.
    GameObject& child = *GameObject::Create("Child").get();
    child.transform().SetParent(&item.transform(), false);
    auto& childAction = child.AddComponent<CountingAction>();

    item.Rigidbody()->SetPosition(Vector3::zero());
    // The item stays inside for several frames, yet each action runs once: the entry counts, not
    // the stay.
    Steps(3);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 1);
    EXPECT_EQ(childAction.count, 0);

    item.Rigidbody()->SetPosition({5.0f, 0.0f, 0.0f});
    // These frames let the physics notice the exit; without them the item would never be seen
    // outside and the return would be no new entry.
    Steps(2);
    item.Rigidbody()->SetPosition(Vector3::zero());
    Steps(2);
    EXPECT_EQ(first.count, 2);
    EXPECT_EQ(second.count, 2);
}

TEST_F(InteractionsTest, LinkedTriggerRelaysEntriesAndExitsWithTheCollider) {
    GameObject& zone = StaticBox("Zone", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    zone.GetComponent<engine::Collider>()->SetIsTrigger(true);
    auto& linked = zone.AddComponent<LinkedTrigger>();
    std::vector<std::string> heard;
    // Looks the collider up when the event arrives. A Ref to a destroyed object gives null, which
    // is recorded as "null".
    const auto name = [](const engine::Ref<engine::Collider>& collider) {
        const engine::Collider* live = collider.get();
        return live != nullptr ? live->gameObject().name() : std::string("null");
    };
    linked.TriggerEntered.Subscribe(
        [&](engine::Ref<engine::Collider> other) { heard.push_back("enter " + name(other)); });
    linked.TriggerExited.Subscribe(
        [&](engine::Ref<engine::Collider> other) { heard.push_back("exit " + name(other)); });
    // The stone starts inside the zone, so its entry is reported without crossing the edge.
    // Gravity is switched off to keep it from falling out and causing an exit of its own.
    GameObject& stone = Ball("Stone", {0.0f, 0.0f, 0.0f});
    BodyOf(stone).SetUseGravity(false);

    Steps(2);
    // Destroying an object inside the zone still raises the exit, but listeners then receive a
    // reference that no longer resolves.
    engine::Destroy(&stone);
    Steps(2);

    EXPECT_EQ(heard, (std::vector<std::string>{"enter Stone", "exit null"}));
}

}  // namespace
