/*
 * Checks how a collectible item flies into its inventory slot. A manager given the inventory
 * builds the slot and, if wanted, a silhouette during one step; only then can a tap or a drag
 * start move the item. The item is put under the slot at once, with its world pose kept, and flies
 * to the slot's origin. On arrival the Collected event fires once, the silhouette is destroyed,
 * and a short bounce leaves the item at the slot's scale. The tests follow this by counting
 * frames.
 */
#include "game/items/CollectibleModule.h"
#include "game/items/CollectiblesManager.h"

#include "tests/game/items/MechanismTestKit.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::Vector3;
using engine::test::Near;

/// One collectible apple lying on the floor, turned and scaled, with its slot in an inventory
/// strip up at (0, 10, 5).
class CollectibleModuleTest : public vendel::mechanisms_test::MechanismFixture {
protected:
    // Frames of the flight (0.8 s of 0.02 s frames, plus the creating frame) and of the bounce.
    static constexpr int FlightFrames = 41;
    // Halved with integer division where the tests look at the middle of the bounce: 21 / 2 = 10
    // frames.
    static constexpr int BounceFrames = 21;

    // Also called by hand between the cases of one test, on the same fixture object, so the
    // counter has to be reset here. The base runs first because objects need a running engine.
    void SetUp() override {
        MechanismFixture::SetUp();
        collectedCount = 0;
        inventory = &engine::GameObject::Create("Inventory")->transform();
        inventory->SetPosition({0.0f, 10.0f, 5.0f});
        item = &MakeItem("Apple", {3.0f, 0.5f, -1.0f});
        item->transform().SetRotation(engine::Quaternion::Euler(0.0f, 45.0f, 0.0f));
        item->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
        module = &item->gameObject().AddComponent<CollectibleModule>();
        module->Collected.Subscribe([this] { ++collectedCount; });
    }

    // Builds the slots; `visibleShape` off leaves the slot without a silhouette.
    void PrepareSlots(bool visibleShape = true) {
        // The shape flag and the inventory have to be set before the step, which is when the slot
        // and silhouette are built. Slot and Shade are read only after it.
        module->SetHasVisibleShape(visibleShape);
        auto& manager =
            engine::GameObject::Create("Collectibles")->AddComponent<CollectiblesManager>();
        manager.SetInventory(inventory);
        Steps(1);
        slot = module->Slot();
        shade = module->Shade();
    }

    static void BeginDragOf(Item& target) {
        engine::PointerEventData data;
        target.OnBeginDrag(data);
    }

    engine::Transform* inventory = nullptr;
    Item* item = nullptr;
    CollectibleModule* module = nullptr;
    engine::Transform* slot = nullptr;
    Item* shade = nullptr;
    int collectedCount = 0;
};

TEST_F(CollectibleModuleTest, TapOrDragStartFliesTheItemIntoItsSlotInPlaceOfTheSilhouette) {
    struct Case {
        const char* name;
        std::function<void(Item&)> start;
    };
    const Case cases[] = {
        {"tap", [](Item& target) { Tap(target); }},
        {"drag start", [](Item& target) { BeginDragOf(target); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PrepareSlots();
        // Tracks the silhouette past its destruction, where the raw shade pointer could no longer
        // be used.
        const engine::Ref<engine::GameObject> silhouette(&shade->gameObject());
        const Vector3 from = item->transform().position();

        c.start(*item);
        EXPECT_TRUE(module->IsCollecting());
        EXPECT_TRUE(item->IsKinematic());
        EXPECT_EQ(item->transform().parent(), slot);
        EXPECT_TRUE(Near(item->transform().position(), from));  // world pose kept

        // 39 frames are 0.78 s, just short of the 0.8 s flight, so nothing may have arrived yet.
        Steps(FlightFrames - 2);
        EXPECT_FALSE(module->IsCollected());
        EXPECT_EQ(collectedCount, 0);
        EXPECT_NE(silhouette.get(), nullptr);

        // Brings the total to 42 frames, one past the 41 the flight needs.
        Steps(3);
        EXPECT_TRUE(module->IsCollected());
        EXPECT_EQ(collectedCount, 1);
        EXPECT_TRUE(Near(item->transform().localPosition(), Vector3::zero()));
        EXPECT_TRUE(Near(item->transform().localRotation(), engine::Quaternion::identity()));
        EXPECT_EQ(silhouette.get(), nullptr);
        EXPECT_EQ(module->Shade(), nullptr);

        // Then a bounce to 1.3 and back to the slot's own scale.
        Steps(BounceFrames / 2);
        EXPECT_GT(item->transform().localScale().x, 1.1f);
        // With the 10 frames before, this is more than a whole bounce. The item began at scale 2,
        // so ending at 1 shows that it took the slot's scale.
        Steps(BounceFrames);
        EXPECT_TRUE(Near(item->transform().localScale(), Vector3::one()));
        EXPECT_EQ(collectedCount, 1);
    }
}

TEST_F(CollectibleModuleTest, FurtherTapsStartNothingNew) {
    PrepareSlots();
    Tap(*item);
    Steps(FlightFrames / 2);

    // A restarted flight would arrive only 0.8 s after this tap.
    Tap(*item);
    // The total is 20 + 22 = 42 frames, enough for the first flight, but only 22 since the second
    // tap, too few for a new one.
    Steps(FlightFrames / 2 + 2);
    EXPECT_TRUE(module->IsCollected());
    Steps(BounceFrames + 1);

    // Once collected the module stays collecting: a tap tweens nothing back to scale 1.
    item->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    // The scale of 0.5 set above acts as a marker that a new flight or bounce would overwrite.
    Tap(*item);
    BeginDragOf(*item);
    // Long enough for a complete second flight and bounce to show up.
    Steps(FlightFrames + BounceFrames);
    EXPECT_TRUE(module->IsCollecting());
    EXPECT_TRUE(Near(item->transform().localScale(), {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Near(item->transform().localPosition(), Vector3::zero()));
    EXPECT_EQ(collectedCount, 1);
}

// PrepareSlots is left out, so the module has no slot. Waiting a full flight also rules out a late
// start, and the item must stay a free root object.
TEST_F(CollectibleModuleTest, WithoutASlotNothingHappens) {
    Tap(*item);
    Steps(FlightFrames);

    EXPECT_FALSE(module->IsCollecting());
    EXPECT_FALSE(item->IsKinematic());
    EXPECT_EQ(item->transform().parent(), nullptr);
    EXPECT_EQ(collectedCount, 0);
}

TEST_F(CollectibleModuleTest, CollectibleWithoutAVisibleShapeDestroysNothing) {
    PrepareSlots(false);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(shade, nullptr);
    // With no silhouette to remove, the arrival must not destroy the slot instead; this reference
    // would then read null.
    const engine::Ref<engine::Transform> slotRef(slot);

    Tap(*item);
    Steps(FlightFrames + BounceFrames);

    EXPECT_TRUE(module->IsCollected());
    EXPECT_EQ(collectedCount, 1);
    EXPECT_NE(slotRef.get(), nullptr);
    EXPECT_FALSE(item->IsDestroyed());
    EXPECT_EQ(slot->childCount(), 1);  // the item alone
}

}  // namespace
