/*
 * Exercises modules that change how an item looks or moves: a pulsing highlight, a push on
 * neighbours, a weighted choice of view, a shrinking despawn and a cache of configured materials.
 * The timed ones are driven by frames of fixed length, so expected values follow from adding up
 * the frame times. Random choices are scripted, and the number of draws taken is checked too.
 * Tests on the item fixture get their engine from it, while the plain ones start and shut down the
 * engine themselves.
 */
#include "game/items/AlternateViewModule.h"
#include "game/items/GrabHitModule.h"
#include "game/items/HighlightModule.h"
#include "game/items/Item.h"
#include "game/items/ItemDespawnModule.h"
#include "game/items/MaterialVariantsCacheBase.h"
#include "tests/game/items/ItemTestKit.h"
#include "tests/libs/RandomScript.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vendel::items_test {
namespace {

using engine::Vector3;

// Highlight

class HighlightModuleTest : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        shared = &engine::Assets::Create<engine::Material>(nullptr);
        item = &MakeItem("Apple");
        // Must come before the module starts, because starting replaces the shared material with
        // the item's own instance, which is picked up after the frame.
        item->MeshRenderer()->SetSharedMaterial(shared);
        highlight = &item->gameObject().AddComponent<HighlightModule>();
        Frame(0.1);  // starts the module
        instance = item->MeshRenderer()->sharedMaterial();
    }

    // Reads the value from the material, so a test sees what is rendered and not just what the
    // module believes.
    float Applied() const { return instance->GetFloat("_LerpValue"); }

    engine::Material* shared = nullptr;
    engine::Material* instance = nullptr;
    Item* item = nullptr;
    HighlightModule* highlight = nullptr;
};

TEST_F(HighlightModuleTest, StartSwitchesTheKeywordOnTheItemsOwnMaterialInstances) {
    ASSERT_NE(instance, shared);
    EXPECT_TRUE(instance->IsKeywordEnabled("SF_COLOR_LERP"));
    EXPECT_FALSE(shared->IsKeywordEnabled("SF_COLOR_LERP"));
}

TEST_F(HighlightModuleTest, PulseRisesToTheMaximumInACycleAndRepeats) {
    highlight->Highlight(true);
    // A repeated request while running has to be ignored; the timing below would reveal a second
    // pulse.
    highlight->Highlight(true);
    EXPECT_TRUE(highlight->IsHighlighted());

    std::vector<float> values;
    // Entry i is the value after i + 1 frames of 0.1 s, so entries 6, 13 and 20 stand for 0.7 s,
    // 1.4 s and 2.1 s.
    for (int frame = 0; frame < 30; ++frame) {
        Frame(0.1);
        values.push_back(highlight->HighlightValue());
        EXPECT_GE(Applied(), 0.0f);
        EXPECT_LE(Applied(), HighlightModule::MaxHighlightValue + 1e-5f);
    }
    // Peaks at 0.7 s and again 1.4 s later; a second sequence would have doubled the pace.
    EXPECT_NEAR(values[6], HighlightModule::MaxHighlightValue, 1e-4f);
    EXPECT_NEAR(values[13], 0.0f, 1e-4f);
    EXPECT_NEAR(values[20], HighlightModule::MaxHighlightValue, 1e-4f);
    // After 3.0 s two full cycles of 1.4 s have passed, leaving 0.2 s of the third, so the value
    // is on its way up again.
    EXPECT_GT(Applied(), 0.0f);
}

TEST_F(HighlightModuleTest, SwitchingOffAppliesZeroAtOnceAndOnlyWhenRunning) {
    // A marker value: if switching off wrote zero while idle, it would be lost.
    instance->SetFloat("_LerpValue", 0.25f);
    highlight->Highlight(false);
    EXPECT_EQ(Applied(), 0.25f);  // not running: untouched

    highlight->Highlight(true);
    Frame(0.1);
    Frame(0.1);
    ASSERT_GT(Applied(), 0.0f);
    highlight->Highlight(false);
    EXPECT_FALSE(highlight->IsHighlighted());
    EXPECT_EQ(highlight->HighlightValue(), 0.0f);
    EXPECT_EQ(Applied(), 0.0f);
    // One more frame proves the pulse has really stopped and does not write over the zero.
    Frame(0.1);
    EXPECT_EQ(Applied(), 0.0f);
}

TEST_F(HighlightModuleTest, LockedVisualsIgnoreRequestsBothWays) {
    highlight->Highlight(true);
    Frame(0.1);
    // The lock freezes the present state, so a request to switch off is dropped while it holds.
    item->IsLockedVisuals = true;
    highlight->Highlight(false);
    EXPECT_TRUE(highlight->IsHighlighted());

    // The lock has to be lifted to switch off, then set again to test the other direction.
    item->IsLockedVisuals = false;
    highlight->Highlight(false);
    item->IsLockedVisuals = true;
    highlight->Highlight(true);
    EXPECT_FALSE(highlight->IsHighlighted());
}

// Grab hit

class GrabHitModuleTest : public ItemFixture {
protected:
    static float SpeedOf(const Item& item) { return item.Rigidbody()->velocity().magnitude(); }
};

TEST_F(GrabHitModuleTest, TapAndDragStartPushNeighbourItemsAwayAlongTheirDirection) {
    struct Case {
        const char* name;
        bool drag;
    };
    const Case cases[] = {{"tap", false}, {"drag start", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Item& hitter = MakeItem("Hitter", AppleId, {0.0f, 0.0f, 0.0f});
        // Stands 0.5 from the hitter, within the reach of the touching spheres, while the far item
        // at 3.0 is out of it.
        Item& near = MakeItem("Near", PearId, {0.3f, 0.0f, 0.4f});
        Item& far = MakeItem("Far", PlumId, {3.0f, 0.0f, 0.0f});
        engine::GameObject& plain = *engine::GameObject::Create("Plain").get();
        plain.transform().SetPosition({0.0f, 0.2f, 0.0f});
        // Overlaps the hitter and has a body, but no item, so it must stay at rest.
        plain.AddComponent<engine::SphereCollider>(Vector3::zero(), 0.2f);
        engine::Rigidbody& plainBody = plain.AddComponent<engine::Rigidbody>();
        plainBody.SetUseGravity(false);
        hitter.gameObject().AddComponent<GrabHitModule>();
        Frame();

        // The frame may have separated touching bodies: start from rest, where they are now.
        for (Item* made : {&hitter, &near, &far}) {
            made->Rigidbody()->SetVelocity(Vector3::zero());
        }
        // Measured after the frame, since separation may have moved both. If they had stayed put,
        // the direction would be (0.3, 0, 0.4) / 0.5 = (0.6, 0, 0.8).
        const Vector3 away =
            (near.transform().position() - hitter.transform().position()).normalized();
        engine::PointerEventData data;
        if (c.drag) {
            hitter.OnBeginDrag(data);
        } else {
            hitter.OnPointerClick(data);
        }

        const float mass = near.Rigidbody()->mass();
        const Vector3 velocity = near.Rigidbody()->velocity();
        // From rest, the push changes the speed by force over mass, as an impulse does, split
        // along the direction.
        EXPECT_NEAR(velocity.x, away.x * GrabHitModule::HitForce / mass, 1e-3f);
        EXPECT_NEAR(velocity.y, away.y * GrabHitModule::HitForce / mass, 1e-3f);
        EXPECT_NEAR(velocity.z, away.z * GrabHitModule::HitForce / mass, 1e-3f);
        EXPECT_EQ(SpeedOf(hitter), 0.0f);
        EXPECT_EQ(SpeedOf(far), 0.0f);
        EXPECT_EQ(plainBody.velocity().magnitude(), 0.0f);

        // Both cases use the same positions, so the first case's bodies must be gone before the
        // next ones are made.
        for (Item* made : {&hitter, &near, &far}) {
            engine::Destroy(&made->gameObject());
        }
        engine::Destroy(&plain);
        Frame();
    }
}

TEST_F(GrabHitModuleTest, OnlyTheFirstTwentyOverlapsAreConsidered) {
    Item& hitter = MakeItem("Hitter", AppleId, Vector3::zero());
    hitter.gameObject().AddComponent<GrabHitModule>();
    std::vector<Item*> ring;
    for (int i = 0; i < 21; ++i) {
        // Steps of 0.29 radians end at 20 * 0.29 = 5.8, short of a full circle of about 6.28, so
        // no two items share a place. At a radius of 0.3 all of them overlap the hitter.
        const float angle = static_cast<float>(i) * 0.29f;
        ring.push_back(&MakeItem("Ring" + std::to_string(i), PearId,
                                 {0.3f * std::cos(angle), 0.0f, 0.3f * std::sin(angle)}));
    }
    Frame();

    hitter.GetComponent<GrabHitModule>()->PushApart();

    // The hitter's own collider fills the first slot.
    for (int i = 0; i < 21; ++i) {
        SCOPED_TRACE(i);
        // Twenty slots less one for the hitter leave 19, so items 0 to 18 are pushed and items 19
        // and 20 are not.
        EXPECT_EQ(SpeedOf(*ring[static_cast<std::size_t>(i)]) > 0.0f, i < 19);
    }
}

// Alternate views

TEST(AlternateViewModuleTest, WeightedDrawPicksOwnFirstOrSecondView) {
    struct Case {
        const char* name;
        float draw;  // fraction of [0, total weight + 1]
        int chosen;  // -1: the item's own view
    };
    // Two views of weight 1 plus 1 for the own view make a range of 3. A draw of 0.3 lands at 0.9,
    // within the own part; 0.5 lands at 1.5, in the first view; 0.9 lands at 2.7, in the second.
    // The top end, 3.0, still belongs to the last view.
    const Case cases[] = {
        {"low end keeps own", 0.0f, -1},
        {"below one keeps own", 0.3f, -1},
        {"first", 0.5f, 0},
        {"second", 0.9f, 1},
        {"top end", 1.0f, 1},
    };
    engine::Engine::Init();
    engine::Mesh& own = engine::Assets::Create<engine::Mesh>("own");
    engine::Material& ownMaterial = engine::Assets::Create<engine::Material>(nullptr);
    std::vector<AlternateViewModule::AlternateView> views;
    std::vector<engine::Mesh*> meshes;
    std::vector<engine::Material*> materials;
    for (int i = 0; i < 2; ++i) {
        meshes.push_back(&engine::Assets::Create<engine::Mesh>("view" + std::to_string(i)));
        materials.push_back(&engine::Assets::Create<engine::Material>(nullptr));
        views.push_back({meshes.back(), materials.back(), 1.0f});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& go = *engine::GameObject::Create("Apple").get();
        engine::MeshFilter& filter = go.AddComponent<engine::MeshFilter>(&own);
        engine::MeshRenderer& renderer = go.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(&ownMaterial);
        Item& item = go.AddComponent<Item>();
        item.SetRenderer(&renderer);
        AlternateViewModule& module = go.AddComponent<AlternateViewModule>();
        module.SetViews(views);

        Tovik::test::RandomScript script;
        script.Value(c.draw);
        module.TrySelectView();

        EXPECT_EQ(script.drawsTaken(), 1u);
        // For -1 this cast gives a huge index, which is harmless only because the conditions below
        // do not use it when the item keeps its own view.
        const auto chosen = static_cast<std::size_t>(c.chosen);
        EXPECT_EQ(filter.sharedMesh(), c.chosen < 0 ? &own : meshes[chosen]);
        EXPECT_EQ(renderer.sharedMaterial(), c.chosen < 0 ? &ownMaterial : materials[chosen]);
    }
    engine::Engine::Shutdown();
}

TEST(AlternateViewModuleTest, NoViewsOrNoMeshFilterDrawsNothingAndMissingPartsKeepTheOwn) {
    engine::Engine::Init();
    engine::Mesh& own = engine::Assets::Create<engine::Mesh>("own");
    engine::Material& ownMaterial = engine::Assets::Create<engine::Material>(nullptr);
    engine::GameObject& go = *engine::GameObject::Create("Apple").get();
    engine::MeshRenderer& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(&ownMaterial);
    go.AddComponent<Item>().SetRenderer(&renderer);
    AlternateViewModule& module = go.AddComponent<AlternateViewModule>();
    {
        Tovik::test::RandomScript script;
        module.TrySelectView();  // no views
        // The view has a weight but neither mesh nor material. It is enough to get past the check
        // for views, so the next call stops at the missing mesh filter.
        module.SetViews({{nullptr, nullptr, 1.0f}});
        module.TrySelectView();  // no mesh filter
        EXPECT_EQ(script.drawsTaken(), 0u);
    }
    engine::MeshFilter& filter = go.AddComponent<engine::MeshFilter>(&own);
    {
        Tovik::test::RandomScript script;
        // The range is 1 + 1 = 2 and the draw lands at its top, so the view is picked; its null
        // parts then leave the item's own mesh and material in place.
        script.Value(1.0f);
        module.TrySelectView();
        EXPECT_EQ(filter.sharedMesh(), &own);
        EXPECT_EQ(renderer.sharedMaterial(), &ownMaterial);
    }
    engine::Engine::Shutdown();
}

// Despawn

class ItemDespawnModuleTest : public ItemFixture {};

TEST_F(ItemDespawnModuleTest, UnanimatedDespawnDeactivatesAtOnce) {
    Item& item = MakeItem("Apple");
    item.gameObject().AddComponent<ItemDespawnModule>().DoThing();
    EXPECT_FALSE(item.gameObject().activeSelf());
}

TEST_F(ItemDespawnModuleTest, AnimatedDespawnShrinksOnceThenDeactivatesAndCanRunAgain) {
    Item& item = MakeItem("Apple");
    ItemDespawnModule& despawn = item.gameObject().AddComponent<ItemDespawnModule>();
    despawn.SetIsAnimated(true);

    despawn.DoThing();
    // The frames add up to 0.4, 0.7 and 0.9 s. The item is still active at 0.7 s and gone at 0.9
    // s, so the repeated call at 0.4 s did not restart the shrink: a restarted one would have had
    // only 0.5 s.
    Frame(0.4);
    const float halfway = item.transform().localScale().x;
    despawn.DoThing();  // ignored while shrinking
    EXPECT_TRUE(despawn.IsDespawnInProgress());
    Frame(0.3);
    EXPECT_TRUE(item.gameObject().activeSelf());
    EXPECT_LT(item.transform().localScale().x, halfway);
    Frame(0.2);

    EXPECT_FALSE(item.gameObject().activeSelf());
    EXPECT_FALSE(despawn.IsDespawnInProgress());
    EXPECT_NEAR(item.transform().localScale().x, ItemDespawnModule::ShrinkScale, 1e-6f);

    // The despawn leaves the item at its shrunken scale, so whoever brings it back has to restore
    // the scale as well as activate it.
    item.transform().SetLocalScale(Vector3::one());
    item.gameObject().SetActive(true);
    despawn.DoThing();
    EXPECT_TRUE(despawn.IsDespawnInProgress());
}

TEST_F(ItemDespawnModuleTest, DestroyingTheModuleStopsTheShrink) {
    Item& item = MakeItem("Apple");
    ItemDespawnModule& despawn = item.gameObject().AddComponent<ItemDespawnModule>();
    despawn.SetIsAnimated(true);
    despawn.DoThing();
    Frame(0.2);
    engine::Destroy(&despawn);
    // Lets the destruction take effect before the scale is sampled.
    Frame(0.1);
    const float scale = item.transform().localScale().x;
    // Longer than a whole shrink, so one still running would have finished and deactivated the
    // item.
    Frame(1.0);
    EXPECT_TRUE(item.gameObject().activeSelf());
    EXPECT_EQ(item.transform().localScale().x, scale);
    EXPECT_EQ(item.TryGetModule<ItemDespawnModule>(), nullptr);
}

// Material variants

/// Variants with a float set, counting how often one was configured.
class FloatVariants : public MaterialVariantsCacheBase {
public:
    int configured = 0;

protected:
    // Runs on the copy, not on the base, and the counter shows that later requests for the same
    // base do not configure again.
    void ConfigureMaterial(engine::Material& material) override {
        material.SetFloat("_Variant", 1.0f);
        ++configured;
    }
};

TEST(MaterialVariantsCacheBaseTest, OneConfiguredCopyPerBaseKeptInOrder) {
    engine::Engine::Init();
    engine::Material& first = engine::Assets::Create<engine::Material>(nullptr);
    engine::Material& second = engine::Assets::Create<engine::Material>(nullptr);
    first.SetFloat("_Base", 3.0f);
    FloatVariants cache;

    // A null base gives null and leaves no entry, as the lists checked at the end hold just the
    // two real bases.
    EXPECT_EQ(cache.GetMaterial(nullptr), nullptr);
    engine::Material* variant = cache.GetMaterial(&first);
    ASSERT_NE(variant, nullptr);
    EXPECT_NE(variant, &first);
    // The variant starts as a copy of its base, so it keeps the base's 3.0 and adds its own value,
    // while the base itself stays unchanged.
    EXPECT_EQ(variant->GetFloat("_Base"), 3.0f);
    EXPECT_EQ(variant->GetFloat("_Variant"), 1.0f);
    EXPECT_EQ(first.GetFloat("_Variant"), 0.0f);
    EXPECT_EQ(cache.GetMaterial(&first), variant);
    engine::Material* secondVariant = cache.GetMaterial(&second);

    EXPECT_EQ(cache.configured, 2);
    // Both lists follow the order of first requests, so the same index gives a base and its
    // variant.
    EXPECT_EQ(cache.GetBaseMaterials(), (std::vector<engine::Material*>{&first, &second}));
    EXPECT_EQ(cache.GetMaterialVariants(),
              (std::vector<engine::Material*>{variant, secondVariant}));
    engine::Engine::Shutdown();
}

}  // namespace
}  // namespace vendel::items_test
