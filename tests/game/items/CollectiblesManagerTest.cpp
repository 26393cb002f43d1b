/*
 * Checks how the manager turns the active collectibles of a scene into a row of slots under an
 * inventory transform, with a black silhouette in each slot whose collectible has a visible shape.
 * A test poses its collectibles first and starts the manager afterwards, because the slots are
 * built at that start. The manager's lists run parallel, so one index names a collectible, its
 * slot and its silhouette. Results are read from those lists and from the links written back into
 * the modules.
 */
#include "game/items/CollectibleModule.h"
#include "game/items/CollectiblesManager.h"
#include "game/shared/Layers.h"

#include "tests/game/items/MechanismTestKit.h"

#include "engine/core/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vector3;
using engine::test::Near;

/// An inventory strip at (0, 10, 5), turned a quarter about Y, and collectibles lying about.
class CollectiblesManagerTest : public vendel::mechanisms_test::MechanismFixture {
protected:
    void SetUp() override {
        MechanismFixture::SetUp();
        inventory = &engine::GameObject::Create("Inventory")->transform();
        // The strip is moved and turned away from the identity pose, so a slot placed in world
        // space instead of the inventory's local space would miss the expected local values.
        inventory->SetPosition({0.0f, 10.0f, 5.0f});
        inventory->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    }

    // A collectible with its own material, posed away from the origin.
    CollectibleModule& MakeCollectible(const std::string& name, bool visibleShape = true) {
        // Position, rotation and scale all differ from the identity, so a silhouette that kept the
        // item's pose would fail the checks on its local transform.
        Item& item = MakeItem(name, {4.0f, 1.0f, -2.0f});
        item.transform().SetRotation(engine::Quaternion::Euler(10.0f, 20.0f, 30.0f));
        item.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
        engine::Material& material = engine::Assets::Create<engine::Material>(nullptr);
        item.MeshRenderer()->SetSharedMaterial(&material);
        auto& module = item.gameObject().AddComponent<CollectibleModule>();
        module.SetHasVisibleShape(visibleShape);
        return module;
    }

    // The manager on its own object; it builds the slots at its start, in the next frame.
    CollectiblesManager& StartManager(float margin = 1.0f) {
        // The inventory and margin must be set before the step: the manager's start runs in it,
        // and a start without an inventory logs an error and makes no slot.
        auto& manager =
            engine::GameObject::Create("Collectibles")->AddComponent<CollectiblesManager>();
        manager.SetInventory(inventory);
        manager.SetMargin(margin);
        Steps(1);
        return manager;
    }

    engine::Transform* inventory = nullptr;
};

TEST_F(CollectiblesManagerTest, SlotsLieCentredAlongTheInventoryInNameOrder) {
    // Created out of order and in mixed case: a plain character compare would give Banana, Cherry,
    // apple, because capitals sort before small letters.
    CollectibleModule& cherry = MakeCollectible("Cherry");
    CollectibleModule& apple = MakeCollectible("apple");
    CollectibleModule& banana = MakeCollectible("Banana");
    banana.SetAnchorShift({0.0f, 0.5f, 0.0f});
    banana.SetInventoryRotation({0.0f, 0.0f, 45.0f});
    banana.SetInventoryScale(0.5f);

    CollectiblesManager& manager = StartManager();

    const CollectibleModule* order[] = {&apple, &banana, &cherry};
    // With three slots the base x is (i - 1) x margin, so -1, 0, 1; Banana's anchor shift then
    // adds 0.5 to its y.
    const Vector3 positions[] = {{-1.0f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.0f}, {1.0f, 0.0f, 0.0f}};
    ASSERT_EQ(manager.TargetCollectibles().size(), 3u);
    ASSERT_EQ(manager.TargetSlots().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto index = static_cast<std::size_t>(i);
        EXPECT_EQ(manager.TargetCollectibles()[index].get(), order[i]);
        engine::Transform* slot = manager.TargetSlots()[index].get();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(order[i]->Slot(), slot);
        EXPECT_EQ(slot->gameObject().name(), "Slot-" + std::to_string(i));
        EXPECT_EQ(slot->gameObject().layer(), Layers::IgnoreInput);
        EXPECT_EQ(slot->parent(), inventory);
        EXPECT_TRUE(Near(slot->localPosition(), positions[i]));
        const float scale = order[i]->InventoryScale();
        EXPECT_TRUE(Near(slot->localScale(), {scale, scale, scale}));
        EXPECT_TRUE(
            Near(slot->localRotation(), engine::Quaternion::Euler(order[i]->InventoryRotation())));
    }
    // Apple had no scale set, so this pins the default, which the loop above only compares with
    // the module's own value.
    EXPECT_FLOAT_EQ(apple.InventoryScale(), 0.3f);
}

TEST_F(CollectiblesManagerTest, SlotBasePositionsSpreadByTheMargin) {
    struct Case {
        const char* name;
        float margin;
        int count;
        std::vector<float> xs;
    };
    // The expected x is (i - (count - 1) / 2) x margin, which keeps the row centred: with four
    // slots and margin 0.5, slot 0 lies at -1.5 x 0.5 = -0.75 and slot 3 at 0.75.
    const Case cases[] = {
        {"one slot sits at the origin", 1.0f, 1, {0.0f}},
        {"two slots, margin 2", 2.0f, 2, {-1.0f, 1.0f}},
        {"four slots, margin 0.5", 0.5f, 4, {-0.75f, -0.25f, 0.25f, 0.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh scene; otherwise the items of the case before would still be
        // active and be counted into the row.
        TearDown();
        SetUp();
        for (int i = 0; i < c.count; ++i) {
            MakeCollectible("Item" + std::to_string(i));
        }
        CollectiblesManager& manager = StartManager(c.margin);
        for (int i = 0; i < c.count; ++i) {
            SCOPED_TRACE(i);
            const float x = c.xs[static_cast<std::size_t>(i)];
            EXPECT_TRUE(Near(manager.GetLocalPositionForSlot(i), {x, 0.0f, 0.0f}));
        }
    }
}

TEST_F(CollectiblesManagerTest, SilhouetteIsABlackLockedCopyInItsSlot) {
    CollectibleModule& apple = MakeCollectible("Apple");
    engine::Material* original = apple.Item()->MeshRenderer()->sharedMaterial();
    CollectiblesManager& manager = StartManager();

    ASSERT_EQ(manager.CollectedItems().size(), 1u);
    Item* shade = manager.CollectedItems()[0].get();
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(apple.Shade(), shade);
    EXPECT_NE(shade, apple.Item());
    EXPECT_EQ(shade->transform().parent(), apple.Slot());
    EXPECT_EQ(shade->gameObject().layer(), Layers::IgnoreInput);
    EXPECT_TRUE(shade->IsKinematic());
    EXPECT_TRUE(shade->IsLockedVisuals);
    EXPECT_TRUE(Near(shade->transform().localPosition(), Vector3::zero()));
    EXPECT_TRUE(Near(shade->transform().localRotation(), engine::Quaternion::identity()));
    EXPECT_TRUE(Near(shade->transform().localScale(), Vector3::one()));

    const std::vector<engine::Material*> materials = shade->MeshRenderer()->sharedMaterials();
    ASSERT_EQ(materials.size(), 1u);
    const engine::Material& black = *materials[0];
    // Blackening the shared material would also blacken the collectible, so the silhouette has to
    // carry a separate one.
    EXPECT_NE(&black, original);
    EXPECT_TRUE(black.IsKeywordEnabled("SF_COLOR_LERP"));
    EXPECT_EQ(black.GetColor("_ColorToLerp"), engine::Color::black());
    EXPECT_EQ(black.GetFloat("_LerpValue"), 1.0f);
    // The collectible itself keeps its look.
    EXPECT_FALSE(original->IsKeywordEnabled("SF_COLOR_LERP"));
    EXPECT_FALSE(apple.Item()->IsLockedVisuals);
    EXPECT_EQ(apple.Item()->gameObject().layer(), 0);
}

TEST_F(CollectiblesManagerTest, CollectibleWithoutAVisibleShapeGetsASlotButNoSilhouette) {
    CollectibleModule& key = MakeCollectible("Key", false);
    CollectibleModule& coin = MakeCollectible("Coin");
    CollectiblesManager& manager = StartManager();

    ASSERT_EQ(manager.TargetSlots().size(), 2u);
    // Coin sorts before Key, so index 0 holds its silhouette; Key's entry stays as a null, which
    // keeps the list aligned with the slots.
    EXPECT_EQ(manager.CollectedItems()[0].get(), coin.Shade());
    EXPECT_NE(coin.Shade(), nullptr);
    EXPECT_EQ(manager.CollectedItems()[1].get(), nullptr);
    EXPECT_EQ(key.Shade(), nullptr);
    ASSERT_NE(key.Slot(), nullptr);
    EXPECT_EQ(key.Slot()->childCount(), 0);
}

TEST_F(CollectiblesManagerTest, OnlyActiveCollectiblesGetSlots) {
    MakeCollectible("Visible");
    // Hidden is left out because its game object is inactive, Off because its component alone is
    // disabled; either is enough to lose the slot.
    MakeCollectible("Hidden").gameObject().SetActive(false);
    CollectibleModule& off = MakeCollectible("Off");
    off.SetEnabled(false);

    CollectiblesManager& manager = StartManager();

    ASSERT_EQ(manager.TargetCollectibles().size(), 1u);
    EXPECT_EQ(manager.TargetCollectibles()[0]->gameObject().name(), "Visible");
    EXPECT_EQ(off.Slot(), nullptr);
}

TEST_F(CollectiblesManagerTest, WithoutAnInventoryNoSlotIsMade) {
    engine::LogCapture log;
    CollectibleModule& apple = MakeCollectible("Apple");
    auto& manager = engine::GameObject::Create("Collectibles")->AddComponent<CollectiblesManager>();
    Steps(1);

    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "no inventory"), 1u);
    EXPECT_TRUE(manager.TargetSlots().empty());
    EXPECT_EQ(apple.Slot(), nullptr);
}

TEST_F(CollectiblesManagerTest, NamesCompareIgnoringCaseThenLowerCaseFirst) {
    struct Case {
        const char* a;
        const char* b;
        bool before;
    };
    // Case only breaks a tie between names that are otherwise equal, small letter first. Digits
    // compare as characters, so Item10 precedes Item2 because '1' is less than '2'. A shorter
    // prefix comes first whatever its case. Equal names give false, as a sort's strict ordering
    // requires.
    const Case cases[] = {
        {"apple", "Banana", true}, {"Banana", "apple", false}, {"a", "A", true},
        {"A", "a", false},         {"Item10", "Item2", true},  {"Same", "Same", false},
        {"ab", "abc", true},       {"ABC", "ab", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(CollectiblesManager::NameComesBefore(c.a, c.b), c.before);
    }
}

}  // namespace
