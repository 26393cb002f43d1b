/*
 * Checks that a generator spawns its list again once a linked box has collected what it spawned.
 * The fixture builds a catalogue of two fruits and a box, and the tests drive the loop by hand:
 * GenerateItems spawns, SimulateCollectionOf reports a collection to the box, and the respawner
 * reacts by starting the generator again. Spawned items stay in the generator's list, so its
 * growing size shows whether a respawn took place.
 */
#include "game/items/ItemsRespawner.h"

#include "game/items/BaseBox.h"
#include "game/items/ItemsGenerator.h"

#include "tests/game/items/TableTestKit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using table_test::ItemList;

class ItemsRespawnerTest : public table_test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        apple_ = &Template("Apple", 1);
        pear_ = &Template("Pear", 2);
        AddCategory(ItemCategory::Fruits, {apple_, pear_});
        Catalogue();
        engine::Ref<engine::GameObject> boxObject = engine::GameObject::Create("Box");
        boxObject->AddComponent<Item>().SetIdText(table_test::IdText(900));
        box_ = &boxObject->AddComponent<BaseBox>();
    }

    // A generator with a respawner linked to the box.
    ItemsGenerator& MakeRespawning(float generationDelay) {
        ItemsGenerator& generator = MakeGenerator("Respawning", 0.0f, generationDelay);
        auto& respawner = generator.gameObject().AddComponent<ItemsRespawner>();
        respawner.SetLinkedBox(*box_);
        EXPECT_EQ(respawner.Generator(), &generator);
        generator.InitWith(ItemList{*apple_, *pear_}, 0);
        return generator;
    }

    // The generated list is optional; a generator without one counts as zero.
    static std::size_t Spawned(const ItemsGenerator& generator) {
        return generator.GeneratedItems() ? generator.GeneratedItems()->size() : 0;
    }

    Item* apple_ = nullptr;
    Item* pear_ = nullptr;
    BaseBox* box_ = nullptr;
};

TEST_F(ItemsRespawnerTest, ModuleAddsTheGeneratorItNeeds) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Bare");
    auto& respawner = object->AddComponent<ItemsRespawner>();
    ASSERT_NE(respawner.Generator(), nullptr);
    // Adding the respawner alone must put a generator on the same object and point to that one.
    EXPECT_EQ(object->GetComponent<ItemsGenerator>(), respawner.Generator());
}

TEST_F(ItemsRespawnerTest, RespawnsOnceTheBoxHasCollectedEveryItem) {
    // With no delay both items are out when GenerateItems returns, so no time steps are needed.
    ItemsGenerator& generator = MakeRespawning(0.0f);
    generator.GenerateItems(nullptr);
    // A copy, because the respawn appends to the generator's own list and the old items are
    // compared afterwards.
    const ItemList first = *generator.GeneratedItems();
    ASSERT_EQ(first.size(), 2u);

    box_->SimulateCollectionOf(*first[0]);
    EXPECT_EQ(Spawned(generator), 2u);
    box_->SimulateCollectionOf(*first[1]);
    // The same list again, appended after the collected ones.
    ASSERT_EQ(Spawned(generator), 4u);
    const ItemList& all = *generator.GeneratedItems();
    EXPECT_EQ(all[0], first[0]);
    EXPECT_EQ(all[1], first[1]);
    // The new items are compared by count per name, so their order within the run does not matter.
    EXPECT_EQ(CountByName(ItemList(all.begin() + 2, all.end())),
              (std::map<std::string, int>{{"Apple", 1}, {"Pear", 1}}));
}

TEST_F(ItemsRespawnerTest, ARespawnAskedForWhileARunSpawnsIsDropped) {
    // The quarter-second delay keeps the second item back, which leaves one item out and the run
    // open.
    ItemsGenerator& generator = MakeRespawning(0.25f);
    generator.GenerateItems(nullptr);
    ASSERT_EQ(Spawned(generator), 1u);

    // Every item spawned so far is collected, but the run is still going.
    box_->SimulateCollectionOf(*generator.GeneratedItems()->front());
    EXPECT_TRUE(generator.IsGenerating());
    // Four quarter-second steps give the run time to finish. The count ends at 2, the original
    // list, so the request made during the run was not kept for later.
    Steps(4, 0.25);
    EXPECT_EQ(Spawned(generator), 2u);
    EXPECT_FALSE(generator.IsGenerating());
}

TEST_F(ItemsRespawnerTest, ABoxLinkedAfterWakingIsListenedTo) {
    ItemsGenerator& generator = MakeGenerator("Late");
    auto& respawner = generator.gameObject().AddComponent<ItemsRespawner>();
    generator.InitWith(ItemList{*apple_}, 0);
    generator.GenerateItems(nullptr);
    // The link is made after the respawner was added and the item spawned. Collecting the single
    // item must still trigger a respawn, taking the count from 1 to 2.
    respawner.SetLinkedBox(*box_);
    box_->SimulateCollectionOf(*generator.GeneratedItems()->front());
    EXPECT_EQ(Spawned(generator), 2u);
}

}  // namespace
