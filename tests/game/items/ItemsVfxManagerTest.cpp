/*
 * Checks that generated items receive their own playing copy of an effect, and what becomes of it
 * when the item is collected. Generate wires a generator and its manager, sets the manager's
 * options and then spawns, since the effects are attached to items as they appear. The tests look
 * for the effect among an item's children, mark the item as collected and step time forward to see
 * whether the effect stops and goes away.
 */
#include "game/items/ItemsVfxManager.h"

#include "game/items/ItemsGenerator.h"

#include "tests/game/items/TableTestKit.h"

#include "framework/ui/Vfx.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using table_test::ItemList;

/// A generator of an apple and a pear with the effects manager beside it, and a sparkle effect
/// template authored off-centre, turned and scaled.
class ItemsVfxManagerTest : public table_test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        apple_ = &Template("Apple", 1);
        pear_ = &Template("Pear", 2);
        AddCategory(ItemCategory::Fruits, {apple_, pear_});
        Catalogue();

        engine::GameObject& effect = *engine::GameObject::CreateTemplate("Sparkles").get();
        // The template's pose differs from the default in position, rotation and scale. A copy
        // that kept any of them would fail the checks for zero, identity and one.
        effect.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
        effect.transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        effect.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
        auto& system = effect.AddComponent<engine::ParticleSystem>();
        // At 20 particles a second one is born about every 0.05 seconds and lives for 0.5, so a
        // running effect has around ten alive. Tests rely on some being alive at the moment of
        // collection.
        system.main().startLifetime = 0.5f;
        system.emission().rateOverTime = 20.0f;
        vfx_ = &effect.AddComponent<PlexaTools::Vfx>();
        vfx_->Reset();
    }

    // Spawns both items through a generator whose manager has the given set-up.
    ItemList Generate(Item* onlyFor, bool removeAfterCollection) {
        ItemsGenerator& generator = MakeGenerator("Generator");
        // Away from the world origin, so an effect at its item's origin cannot be mistaken for one
        // left at the world's.
        generator.transform().SetPosition({0.0f, 0.0f, 5.0f});
        auto& manager = generator.gameObject().AddComponent<ItemsVfxManager>();
        EXPECT_EQ(manager.Generator(), &generator);
        // The effect and both options must be in place before GenerateItems, because they are
        // applied to items as they spawn.
        manager.SetVfx(vfx_);
        manager.SetOnlyFor(onlyFor);
        manager.SetRemoveAfterCollection(removeAfterCollection);
        generator.InitWith(ItemList{*apple_, *pear_}, 0);
        generator.GenerateItems(nullptr);
        // Lets the effects run for a moment so that particles exist when a test goes on.
        Steps(3);
        return generator.GeneratedItems().value_or(ItemList{});
    }

    static PlexaTools::Vfx* EffectOn(const Item& item) {
        return item.gameObject().GetComponentInChildren<PlexaTools::Vfx>();
    }

    static std::vector<std::string> NamesWithEffect(const ItemList& items) {
        std::vector<std::string> names;
        for (const engine::Ref<Item>& item : items) {
            // The entry is tested before it is dereferenced, as a Ref can be empty once its object
            // is destroyed.
            if (item && EffectOn(*item) != nullptr) {
                names.push_back(item->gameObject().name());
            }
        }
        return names;
    }

    static Item* Named(const ItemList& items, const std::string& name) {
        for (const engine::Ref<Item>& item : items) {
            if (item && item->gameObject().name() == name) {
                return item.get();
            }
        }
        return nullptr;
    }

    Item* apple_ = nullptr;
    Item* pear_ = nullptr;
    PlexaTools::Vfx* vfx_ = nullptr;
};

TEST_F(ItemsVfxManagerTest, GeneratedItemsGetAPlayingEffectCopyAtTheirOwnOrigin) {
    struct Case {
        const char* name;
        bool onlyApples;
        std::vector<std::string> withEffect;
    };
    const Case cases[] = {
        {"every item", false, {"Apple", "Pear"}},
        {"only apples", true, {"Apple"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds a fresh generator and manager, so the filter of one case does not reach
        // the items of the other. A null filter means every item gets the effect.
        const ItemList items = Generate(c.onlyApples ? apple_ : nullptr, false);
        ASSERT_EQ(items.size(), 2u);
        // Sorted so that the comparison does not depend on the order of spawning.
        std::vector<std::string> names = NamesWithEffect(items);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.withEffect);

        const Item* apple = Named(items, "Apple");
        ASSERT_NE(apple, nullptr);
        const PlexaTools::Vfx* effect = EffectOn(*apple);
        ASSERT_NE(effect, nullptr);
        EXPECT_NE(effect, vfx_);
        EXPECT_FALSE(effect->gameObject().IsTemplate());
        // Being a child of the item with a zero local pose is what makes the copy follow the item.
        EXPECT_EQ(effect->transform().parent(), &apple->transform());
        EXPECT_EQ(effect->transform().localPosition(), engine::Vector3::zero());
        EXPECT_EQ(effect->transform().localRotation(), engine::Quaternion::identity());
        EXPECT_EQ(effect->transform().localScale(), engine::Vector3::one());
        ASSERT_NE(effect->MainSystem(), nullptr);
        EXPECT_TRUE(effect->MainSystem()->isEmitting());
    }
}

TEST_F(ItemsVfxManagerTest, CollectionStopsTheItemsEffectAndDestroysItOnceItsParticlesDie) {
    const ItemList items = Generate(nullptr, true);
    Item* apple = Named(items, "Apple");
    Item* pear = Named(items, "Pear");
    ASSERT_NE(apple, nullptr);
    ASSERT_NE(pear, nullptr);
    // Held as Refs because these turn false when the object is destroyed, which a plain pointer
    // could not show.
    const engine::Ref<PlexaTools::Vfx> appleEffect(EffectOn(*apple));
    const engine::Ref<PlexaTools::Vfx> pearEffect(EffectOn(*pear));
    ASSERT_TRUE(appleEffect);
    ASSERT_TRUE(pearEffect);

    // Collection stops emission at once but leaves the particles already born, so the effect has
    // to outlive this call.
    apple->SetIsCollected(true);
    ASSERT_TRUE(appleEffect);  // live particles finish their lives first
    EXPECT_FALSE(appleEffect->MainSystem()->isEmitting());
    EXPECT_GT(appleEffect->MainSystem()->particleCount(), 0);

    Steps(8);  // past the half-second lifetime
    EXPECT_FALSE(appleEffect);
    // The item is still there after its effect has gone; just the child was removed. Pear was not
    // collected, so its effect must go on emitting.
    EXPECT_EQ(EffectOn(*apple), nullptr);
    ASSERT_TRUE(pearEffect);
    EXPECT_TRUE(pearEffect->MainSystem()->isEmitting());
}

TEST_F(ItemsVfxManagerTest, WithoutRemovalTheEffectOutlivesCollection) {
    const ItemList items = Generate(nullptr, false);
    Item* apple = Named(items, "Apple");
    ASSERT_NE(apple, nullptr);
    const engine::Ref<PlexaTools::Vfx> effect(EffectOn(*apple));
    ASSERT_TRUE(effect);

    // The same steps that end the effect when removal is on must leave it alive and emitting here.
    apple->SetIsCollected(true);
    Steps(8);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->MainSystem()->isEmitting());
}

TEST_F(ItemsVfxManagerTest, WithoutAnEffectNothingIsAttachedAndEachSpawnLogsOneLine) {
    engine::LogCapture capture;
    // Cleared before Generate, which hands this pointer to the manager. Two items spawn without an
    // effect, so two warnings are expected.
    vfx_ = nullptr;
    const ItemList items = Generate(nullptr, true);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(NamesWithEffect(items).empty());
    EXPECT_EQ(capture.CountContaining(engine::LogLevel::Warning, "no effect to attach"), 2u);
    // Removal is switched on, so collecting an item that has no effect has to be harmless too.
    items.front()->SetIsCollected(true);  // nothing to stop
    Steps(1);
}

}  // namespace
