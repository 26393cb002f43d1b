/*
 * Checks how an item library answers lookups once its category entries, item groups, boxes and UI
 * materials have been set. In the lookup tests, items are made by the fixture, put into entries
 * with AddEntry, and turned into lookup tables by BuildRuntimeCache, so entries have to be added
 * before that call. Tests that expect log lines open a LogCapture ahead of the call that writes
 * them. Later tests cover the box getters, the sharing of generated UI materials between live
 * items, and a catalogue read from JSON whose template names resolve through the registry.
 */
#include "game/items/ItemsLibrary.h"

#include "tests/game/items/CatalogueTestKit.h"

#include "game/flow/GameSaveData.h"
#include "game/items/Item.h"
#include "game/items/ItemsGroup.h"
#include "game/items/TargetBox.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/TemplateRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using catalogue_test::IdOf;

// Holds five items with ids 1 to 5 that belong to no category yet. A test lists the ones it needs,
// so an item left out, such as candy in the first test, stands for one that exists but is not in
// the catalogue.
class ItemsLibraryTest : public catalogue_test::CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        apple_ = &MakeItem("Apple", 1);
        pear_ = &MakeItem("Pear", 2);
        plum_ = &MakeItem("Plum", 3);
        carrot_ = &MakeItem("Carrot", 4);
        candy_ = &MakeItem("Candy", 5);
    }

    Item* apple_ = nullptr;
    Item* pear_ = nullptr;
    Item* plum_ = nullptr;
    Item* carrot_ = nullptr;
    Item* candy_ = nullptr;
};

TEST_F(ItemsLibraryTest, LooksItemsUpByIdAndCategory) {
    // The three lists are free items, items for adverts and items for money, in that order. Here
    // each holds one fruit, so the lookups below cover all three.
    AddEntry(ItemCategory::Fruits, {*apple_}, {*pear_}, {*plum_});
    AddEntry(ItemCategory::Veges, {*carrot_});
    library_->BuildRuntimeCache();

    struct Case {
        int id;
        Item* item;
        ItemCategory category;
    };
    // Id 5 belongs to candy, which is made but not listed, while no item here has id 99. Both must
    // give a null item and category None, because the library knows just what its entries list.
    const Case cases[] = {
        {1, apple_, ItemCategory::Fruits}, {2, pear_, ItemCategory::Fruits},
        {3, plum_, ItemCategory::Fruits},  {4, carrot_, ItemCategory::Veges},
        {5, nullptr, ItemCategory::None},  {99, nullptr, ItemCategory::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(library_->GetItem(IdOf(c.id)), c.item);
        EXPECT_EQ(library_->IsItemExist(IdOf(c.id)), c.item != nullptr);
        EXPECT_EQ(library_->GetCategoryFor(IdOf(c.id)), c.category);
    }
    EXPECT_EQ(library_->GetCategoryFor(engine::Guid::Empty), ItemCategory::None);

    // The one-argument form returns a pointer, null for a category without an entry, so it has to
    // be checked before use. The two-argument form gives an empty list in that case instead.
    const std::vector<Item*>* fruits = library_->GetItems(ItemCategory::Fruits);
    ASSERT_NE(fruits, nullptr);
    EXPECT_EQ(*fruits, (std::vector<Item*>{apple_, pear_, plum_}));
    EXPECT_EQ(library_->GetItems(ItemCategory::Candies), nullptr);
    EXPECT_TRUE(library_->GetItems(ItemCategory::Candies, true).empty());
    EXPECT_EQ(library_->GetAllItems(), (std::vector<Item*>{apple_, pear_, plum_, carrot_}));
    EXPECT_EQ(library_->TotalItems(), 4);
    EXPECT_EQ(library_->TotalItemsReal(), 4);
}

TEST_F(ItemsLibraryTest, ItemInFreeAndMoneyListsIsListedOnceInFreePlaceAndAvailable) {
    // Pear is both free and for money. The free list is read first, so the result is pear then
    // apple, and the second mention of pear neither repeats it nor takes its availability away.
    AddEntry(ItemCategory::Fruits, {*pear_}, {}, {*apple_, *pear_});
    library_->BuildRuntimeCache();

    EXPECT_EQ(*library_->GetItems(ItemCategory::Fruits), (std::vector<Item*>{pear_, apple_}));
    EXPECT_TRUE(pear_->IsAvailable());
    EXPECT_FALSE(apple_->IsAvailable());
}

TEST_F(ItemsLibraryTest, SecondEntryOfACategoryCountsOnlyForAllItems) {
    AddEntry(ItemCategory::Fruits, {*apple_});
    AddEntry(ItemCategory::Veges, {*carrot_});
    // GetItems keeps answering from the first Fruits entry, so it returns apple alone, while
    // GetAllItems joins both entries in order: apple, then pear from the free list and plum from
    // the money list. Plum's id still resolves to Fruits, although GetItems does not return it.
    AddEntry(ItemCategory::Fruits, {*pear_}, {}, {*plum_});
    library_->BuildRuntimeCache();

    EXPECT_EQ(*library_->GetItems(ItemCategory::Fruits), (std::vector<Item*>{apple_}));
    EXPECT_EQ(library_->GetAllItems(ItemCategory::Fruits),
              (std::vector<Item*>{apple_, pear_, plum_}));
    EXPECT_EQ(library_->GetCategoryFor(IdOf(3)), ItemCategory::Fruits);
    EXPECT_TRUE(library_->GetAllItems(ItemCategory::Toys).empty());
}

TEST_F(ItemsLibraryTest, RepeatedIdLogsTheClashKeepsTheFirstAndGoesOn) {
    // Shares id 1 with apple but has its own name, so the logged message can be checked for which
    // item lost and which one was kept.
    Item& twin = MakeItem("AppleTwin", 1);
    AddEntry(ItemCategory::Fruits, {*apple_});
    AddEntry(ItemCategory::Candies, {twin, *candy_});
    engine::LogCapture log;
    library_->BuildRuntimeCache();

    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Error,
        "Failed to cache item 'AppleTwin' (Candies) [id = " + catalogue_test::IdText(1) +
            "]. An item with the same is already exists: 'Apple' (Fruits)"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(library_->GetItem(IdOf(1)), apple_);
    EXPECT_EQ(library_->GetCategoryFor(IdOf(1)), ItemCategory::Fruits);
    // The build went on past the clash.
    EXPECT_EQ(library_->GetItem(IdOf(5)), candy_);
    EXPECT_TRUE(candy_->IsAvailable());
    // Three items are listed: apple, its twin and candy. TotalItems gives 2, matching the two
    // distinct ids that can be looked up, and TotalItemsReal gives 3, the twin included.
    EXPECT_EQ(library_->TotalItems(), 2);
    EXPECT_EQ(library_->TotalItemsReal(), 3);
}

TEST_F(ItemsLibraryTest, NestedGroupMembersAreLeftOutOnRequestButTheHeadStays) {
    // The group component sits on apple's own object and apple is also one of its members. That
    // makes apple the head, which must not count as nested in itself.
    ItemsGroup& group = apple_->gameObject().AddComponent<ItemsGroup>();
    group.SetName("Apples");
    group.SetItems({*apple_, *pear_, *plum_});
    AddEntry(ItemCategory::Fruits, {*apple_, *pear_, *plum_, *candy_});
    library_->BuildRuntimeCache();

    // With the flag set, pear and plum drop out of the four listed fruits and leave apple and
    // candy. With it clear, all four come back.
    EXPECT_EQ(library_->GetItems(ItemCategory::Fruits, true), (std::vector<Item*>{apple_, candy_}));
    EXPECT_EQ(library_->GetItems(ItemCategory::Fruits, false).size(), 4u);
    EXPECT_FALSE(library_->IsGroupNestedItem(IdOf(1)));
    EXPECT_TRUE(library_->IsGroupNestedItem(IdOf(2)));
    EXPECT_TRUE(library_->IsGroupNestedItem(IdOf(3)));
}

TEST_F(ItemsLibraryTest, ItemNestedInTwoGroupsLogsBothGroups) {
    ItemsGroup& first = apple_->gameObject().AddComponent<ItemsGroup>();
    first.SetItems({*pear_});
    ItemsGroup& second = carrot_->gameObject().AddComponent<ItemsGroup>();
    second.SetItems({*pear_});
    // Pear is in no entry, so the clash comes from the two groups alone. Apple is listed before
    // carrot, hence its group claims pear first and carrot's group is the one refused. Neither
    // group is given a name, and the message shows the names of the items that carry them.
    AddEntry(ItemCategory::Fruits, {*apple_, *carrot_});
    engine::LogCapture log;
    library_->BuildRuntimeCache();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Failed to add item 'Pear' to group 'Carrot' because it is already "
                             "added to group 'Apple'"));
    // A refused member does not cost the group's own item its place in the cache.
    EXPECT_EQ(library_->GetItem(IdOf(4)), carrot_);
}

TEST_F(ItemsLibraryTest, AvailabilityInMemoryFollowsFreeListsAndTheSave) {
    // Bought in an earlier run.
    Save().SetItemAvailability(IdOf(3), ItemAvailability::Available);
    // Plum and candy sit in the same money list and differ just in the save, so any difference in
    // their availability comes from the stored purchase.
    AddEntry(ItemCategory::Fruits, {*apple_}, {*pear_}, {*plum_, *candy_});
    library_->BuildRuntimeCache();

    struct Case {
        const char* name;
        Item* item;
        bool available;
        ItemAvailability saved;
    };
    // The two columns part ways in the free row: apple is available in memory while the save still
    // says Locked. In the other rows the in-memory state matches the saved one.
    const Case cases[] = {
        {"free", apple_, true, ItemAvailability::Locked},
        {"advert, never got", pear_, false, ItemAvailability::Locked},
        {"money, bought", plum_, true, ItemAvailability::Available},
        {"money, never bought", candy_, false, ItemAvailability::Locked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.item->IsAvailable(), c.available);
        // Free items are never written: the save holds only what was bought or unlocked.
        EXPECT_EQ(Save().GetItemAvailability(c.item->Id()), c.saved);
    }
}

TEST_F(ItemsLibraryTest, MissingTemplateNameIsSkippedWithAWarning) {
    // The second link holds a name that no template has. It must be dropped without losing apple
    // from the same list.
    AddEntry(ItemCategory::Fruits, {*apple_, TemplateLink<Item>(std::string("NoSuchItem"))});
    engine::LogCapture log;
    library_->BuildRuntimeCache();

    EXPECT_EQ(*library_->GetItems(ItemCategory::Fruits), (std::vector<Item*>{apple_}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'NoSuchItem'"));
}

TEST_F(ItemsLibraryTest, AssetLookupsGiveTheFirstMatchOrAnEmptyRecord) {
    Item& otherBall = MakeItem("OtherBall", 7);
    IceCreamItemAssets vanilla;
    vanilla._ball = TemplateLink<Item>(*apple_);
    IceCreamItemAssets second;
    second._ball = TemplateLink<Item>(*pear_);
    // No cache is built in this test: the asset lookups work from the records as soon as they are
    // set.
    library_->SetIceCreamItemAssets({vanilla, second});
    LiquidItemAssets water;
    water._liquidType = LiquidType::Water;
    LiquidItemAssets cola;
    cola._liquidType = LiquidType::Cola;
    library_->SetLiquidItemAssets({water, cola});

    EXPECT_EQ(library_->GetIceCreamItemAssets(*pear_).Ball(), pear_);
    // This ball is in no record, so the result is a default record whose Ball is null. Callers get
    // a record either way and have to test its content.
    EXPECT_EQ(library_->GetIceCreamItemAssets(otherBall).Ball(), nullptr);
    EXPECT_EQ(library_->GetLiquidItemAssets(LiquidType::Cola).LiquidType(), LiquidType::Cola);
    // Lemon has no record either, and the default one reports Empty rather than the type asked
    // for.
    EXPECT_EQ(library_->GetLiquidItemAssets(LiquidType::Lemon).LiquidType(), LiquidType::Empty);
}

TEST_F(ItemsLibraryTest, UiAdditionsAreFoundById) {
    ItemsLibrary::ItemAddition addition;
    addition.item = TemplateLink<Item>(*candy_);
    addition.name = "Sweet";
    library_->SetUiItemAdditions({addition});
    // Additions are found by the item's id after the build. The colour was left unset, so it comes
    // out as the default white; apple exists but has no addition, which gives null.
    library_->BuildRuntimeCache();

    const ItemsLibrary::ItemAddition* found = library_->UiItemAdditionFor(IdOf(5));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, "Sweet");
    EXPECT_EQ(found->color, engine::Color::white());
    EXPECT_EQ(library_->UiItemAdditionFor(IdOf(1)), nullptr);
}

}  // namespace

namespace {

TargetBox& MakeBoxTemplate(const std::string& name, int idNumber) {
    engine::Ref<engine::GameObject> object = engine::GameObject::CreateTemplate(name);
    TargetBox& box = object->AddComponent<TargetBox>();
    // A box is an item too.
    object->GetOrAddComponent<Item>().SetIdText(catalogue_test::IdText(idNumber));
    return box;
}

TEST_F(ItemsLibraryTest, BoxForASettingIsANewCopyAndOutOfRangeTakesBoxZero) {
    library_->SetTargetBoxes(
        {MakeBoxTemplate("Box0", 50), MakeBoxTemplate("Box1", 51), MakeBoxTemplate("Box2", 52)});
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("Holder");

    struct Case {
        int setting;
        const char* box;
    };
    // With three templates the valid settings are 0 to 2. Below the range (-1), just past it (3)
    // and far past it (1000) all fall back to box zero instead of failing.
    const Case cases[] = {{0, "Box0"},  {1, "Box1"}, {2, "Box2"},
                          {-1, "Box0"}, {3, "Box0"}, {1000, "Box0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // The cast lets the table pass numbers outside the template range. Each result must be a
        // live object under the given parent, not the template itself.
        TargetBox* box =
            library_->GetBoxFor(static_cast<TargetSetting>(c.setting), &holder->transform());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->gameObject().name(), c.box);
        EXPECT_FALSE(box->gameObject().IsTemplate());
        EXPECT_EQ(box->transform().parent(), &holder->transform());
    }
    // Without a parent argument the copy is placed at the root.
    TargetBox* atRoot = library_->GetBoxFor(TargetSetting::Burger);
    ASSERT_NE(atRoot, nullptr);
    EXPECT_EQ(atRoot->transform().parent(), nullptr);
}

TEST_F(ItemsLibraryTest, BoxForASettingWithoutTemplatesIsNullWithAnError) {
    engine::LogCapture log;
    // No templates were set, so there is not even a box zero to fall back on. The caller gets null
    // and one error is logged.
    EXPECT_EQ(library_->GetBoxFor(TargetSetting::BaseBoxes), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(ItemsLibraryTest, ElixirBoxesKeepTheFirstTemplatePerElixir) {
    TargetBox& beauty = MakeBoxTemplate("Beauty", 60);
    TargetBox& love = MakeBoxTemplate("Love", 61);
    TargetBox& secondBeauty = MakeBoxTemplate("SecondBeauty", 62);
    library_->SetElixirBoxesData({{ElixirType::Beauty, beauty},
                                  {ElixirType::Love, love},
                                  {ElixirType::Beauty, secondBeauty}});
    // The capture opens after the data is set, yet it still records the error for the repeated
    // Beauty. The clash is therefore reported while ElixirTargetBoxes fills its map, not by the
    // setter.
    engine::LogCapture log;

    const std::map<ElixirType, TargetBox*>& boxes = library_->ElixirTargetBoxes();
    EXPECT_EQ(boxes.size(), 2u);
    // The map holds the templates themselves, compared by address, unlike GetBoxFor, which hands
    // out copies.
    EXPECT_EQ(boxes.at(ElixirType::Beauty), &beauty);
    EXPECT_EQ(boxes.at(ElixirType::Love), &love);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

class ItemsLibraryUiMaterialTest : public ItemsLibraryTest {
protected:
    // A live copy whose renderer draws the texture.
    Item& LiveItemWith(engine::Texture* texture) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("Live");
        // Woken only once it has its id.
        object->SetActive(false);
        engine::MeshRenderer& renderer = object->AddComponent<engine::MeshRenderer>();
        // Each item starts with a material of its own, so two items can end up with the same one
        // just through SetUIMaterialTo.
        engine::Material& own = engine::Assets::Create<engine::Material>(nullptr);
        own.SetMainTexture(texture);
        renderer.SetSharedMaterial(&own);
        Item& item = object->AddComponent<Item>();
        item.SetIdText(catalogue_test::IdText(next_++));
        item.SetRenderer(&renderer);
        object->SetActive(true);
        return item;
    }

    // Starts at 100, clear of the fixture's ids 1 to 5, and grows by one per item so that live
    // copies do not share an id.
    int next_ = 100;
};

TEST_F(ItemsLibraryUiMaterialTest, ItemsSharingATextureShareOneGeneratedMaterial) {
    engine::Material& base = engine::Assets::Create<engine::Material>(nullptr);
    library_->SetUiMaterial(base);
    library_->BuildRuntimeCache();
    engine::Texture2D& fruit = engine::Assets::Create<engine::Texture2D>(4, 4);
    engine::Texture2D& other = engine::Assets::Create<engine::Texture2D>(4, 4);
    Item& first = LiveItemWith(&fruit);
    Item& second = LiveItemWith(&fruit);
    Item& third = LiveItemWith(&other);

    library_->SetUIMaterialTo(first);
    library_->SetUIMaterialTo(second);
    library_->SetUIMaterialTo(third);

    // The first item's material is a generated one: it is not the base, but it draws the item's
    // texture. The second item has the same texture and must get the same object; the third has
    // another texture and must get a different one.
    engine::Material* shared = first.MeshRenderer()->sharedMaterial();
    ASSERT_NE(shared, nullptr);
    EXPECT_NE(shared, &base);
    EXPECT_EQ(shared->mainTexture(), &fruit);
    EXPECT_EQ(second.MeshRenderer()->sharedMaterial(), shared);
    EXPECT_NE(third.MeshRenderer()->sharedMaterial(), shared);
    EXPECT_EQ(third.MeshRenderer()->sharedMaterial()->mainTexture(), &other);
}

TEST_F(ItemsLibraryUiMaterialTest, OverrideMaterialWinsAndNoMaterialChangesNothing) {
    engine::Texture2D& texture = engine::Assets::Create<engine::Texture2D>(4, 4);
    Item& overridden = LiveItemWith(&texture);
    Item& bare = LiveItemWith(&texture);
    // Without a material there is no texture to go by, so the library must leave the renderer as
    // it is, even though a base UI material is set.
    bare.MeshRenderer()->SetSharedMaterial(nullptr);
    engine::Material& own = engine::Assets::Create<engine::Material>(nullptr);
    library_->SetUiMaterial(engine::Assets::Create<engine::Material>(nullptr));
    library_->SetUiMaterialOverrides({{overridden, own}});
    library_->BuildRuntimeCache();

    library_->SetUIMaterialTo(overridden);
    library_->SetUIMaterialTo(bare);

    // The override is used as the very object that was given, not as a copy made for the texture.
    EXPECT_EQ(overridden.MeshRenderer()->sharedMaterial(), &own);
    EXPECT_EQ(bare.MeshRenderer()->sharedMaterial(), nullptr);
}

// Templates registered by name, as the content registers them.
void BuildPear(engine::GameObject& object) {
    object.AddComponent<Item>().SetIdText(catalogue_test::IdText(2));
}
void BuildApple(engine::GameObject& object) {
    object.AddComponent<Item>().SetIdText(catalogue_test::IdText(1));
}

TEST_F(ItemsLibraryTest, AuthoredCatalogueResolvesTemplatesByName) {
    engine::TemplateRegistry::Register("CatalogueTest/Apple", &BuildApple);
    engine::TemplateRegistry::Register("CatalogueTest/Pear", &BuildPear);
    // A library apart from the fixture's, filled from JSON alone, so nothing set up in SetUp can
    // satisfy the checks.
    ItemsLibrary loaded;
    const engine::Result<void> read = engine::Json::Populate(loaded, R"({
        "_categories": [{"_category": 0, "_freeItems": ["CatalogueTest/Apple"],
                         "_itemsForAds": [], "_itemsForMoney": ["CatalogueTest/Pear"]}],
        "_burgersTop": "CatalogueTest/Pear"
    })",
                                                             engine::Json::Mode::SavedRecord);
    ASSERT_TRUE(read.ok()) << read.error();
    loaded.BuildRuntimeCache();

    Item* apple = loaded.GetItem(IdOf(1));
    ASSERT_NE(apple, nullptr);
    EXPECT_TRUE(apple->gameObject().IsTemplate());
    EXPECT_TRUE(apple->IsAvailable());
    // Category 0 in the JSON reads back as Fruits, and pear is found there through the money list.
    EXPECT_EQ(loaded.GetCategoryFor(IdOf(2)), ItemCategory::Fruits);
    ASSERT_NE(loaded.BurgersTop(), nullptr);
    EXPECT_EQ(loaded.BurgersTop()->Id(), IdOf(2));
    // The JSON has no entry for the tray, and a link that was not given resolves to null.
    EXPECT_EQ(loaded.OrderTray(), nullptr);
}

}  // namespace
