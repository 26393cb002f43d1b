/*
 * These tests run the authored item content through the game's own libraries and check what comes
 * out. The fixture registers the content and builds the library's runtime cache before each body,
 * so the tests share a ready `library_`. The Categories table holds the expected catalogue and
 * drives the checks on loading, order and availability. The template tests then make live copies
 * of items, boxes, trays, tables and the till, and use BelongsTo to prove that each part they
 * reach sits in the copy. The last test follows the sound and haptic settings to their clips and
 * patterns.
 */
#include "tests/game/content/items/ItemsContentKit.h"

#include "framework/app/TapticsLibrary.h"
#include "framework/ui/AudioLibrary.h"
#include "game/flow/CashBoxManager.h"
#include "game/flow/CashBoxScreen.h"
#include "game/flow/CashBoxTable.h"
#include "game/flow/CashTargetBox.h"
#include "game/flow/VendelAudioLibrary.h"
#include "game/items/FlyFromToAction.h"
#include "game/items/IntDataModule.h"
#include "game/items/ItemsGenerator.h"
#include "game/items/OrderTray.h"
#include "game/items/SingleGeneratorTable.h"
#include "game/levels/drinks/LiquidsTable.h"
#include "game/levels/juice/JuiceTable.h"
#include "game/items/TargetBox.h"
#include "game/levels/brew/BrewTable.h"
#include "game/levels/burgers/BurgerTable.h"
#include "game/levels/fluids/BottleModule.h"
#include "game/shared/TargetSetting.h"
#include "game/levels/sorting/SortingTable.h"
#include "game/levels/sweets/CandiesTable.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace items_content_test {
namespace {

using ItemsContentTest = ItemsContentFixture;

// One row of the expected catalogue. The item names serve as the comparison key, so a renamed item
// needs its row changed too.
struct CategoryCase {
    ItemCategory category;
    std::vector<std::string> names;  // catalogue order: free, advert, money
    // Names whose items must report IsAvailable under the fixture's fresh settings; an item whose
    // name is absent here must report false. The lookup goes by name, so repeated pieces need one
    // entry: "1 dollar" stands four times in the Money names but once here.
    std::vector<std::string> free;
};

// The rows must cover the whole catalogue, because their sizes are summed and compared with
// TotalItems: 5 + 4 + 4 + 8 + 2 + 7 + 6 + 3 + 5 + 5 + 5 + 6 + 10 = 70. An item added to the
// settings file therefore needs an entry here. No row may be empty, since the first name labels
// the trace.
const CategoryCase Categories[] = {
    {ItemCategory::Fruits,
     {"Apple", "Orange", "Pear", "Lemon", "Banana"},
     {"Apple", "Orange", "Pear"}},
    {ItemCategory::Veges, {"Tomato", "Carrot", "Cucumber", "Eggplant"}, {"Tomato", "Carrot"}},
    {ItemCategory::Food, {"Bread", "Cheese", "Milk", "Egg"}, {"Bread", "Cheese", "Milk"}},
    {ItemCategory::Liquids,
     {"Water", "Big water", "Cola", "Big cola", "Lemonade", "Big lemonade", "Orange soda",
      "Big orange soda"},
     {"Water", "Big water", "Cola", "Big cola", "Lemonade", "Big lemonade", "Orange soda",
      "Big orange soda"}},
    {ItemCategory::Fresh,
     {"Fresh orange", "Big fresh orange"},
     {"Fresh orange", "Big fresh orange"}},
    {ItemCategory::BurgerParts,
     {"Bottom bun", "Beef patty", "Chicken patty", "Cheese slice", "Lettuce", "Tomato slice",
      "Onion ring"},
     {"Bottom bun", "Beef patty", "Chicken patty", "Cheese slice", "Lettuce", "Tomato slice",
      "Onion ring"}},
    {ItemCategory::HorrorBurgerParts,
     {"Rotten bun", "Eye patty", "Worms", "Slime cheese", "Bat wing", "Fingers"},
     {"Rotten bun", "Eye patty", "Worms", "Slime cheese", "Bat wing", "Fingers"}},
    {ItemCategory::BurgerSauces, {"Ketchup", "Mustard", "Mayo"}, {"Ketchup", "Mustard", "Mayo"}},
    {ItemCategory::HorrorBurgerSauces,
     {"Blood", "Slime", "Bile", "Ink", "Goo"},
     {"Blood", "Slime", "Bile", "Ink", "Goo"}},
    {ItemCategory::BrewIngredients,
     {"Mushroom", "Frog eye", "Bone", "Herb", "Crystal"},
     {"Mushroom", "Frog eye", "Bone", "Herb", "Crystal"}},
    {ItemCategory::BrewElixirs,
     {"Red elixir", "Blue elixir", "Green elixir", "Gold elixir", "Pink elixir"},
     {"Red elixir", "Blue elixir", "Green elixir", "Gold elixir", "Pink elixir"}},
    {ItemCategory::Candies,
     {"Lollipop", "Gumdrop", "Caramel", "Chocolate bar", "Jellybean", "Marshmallow"},
     {"Lollipop", "Gumdrop", "Caramel", "Chocolate bar", "Jellybean", "Marshmallow"}},
    {ItemCategory::Money,
     {"1 dollar", "1 dollar", "1 dollar", "1 dollar", "5 dollars", "10 dollars", "20 dollars",
      "20 dollars", "20 dollars", "20 dollars"},
     {"1 dollar", "5 dollars", "10 dollars", "20 dollars"}},
};

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A part of a template copy: live, and inside the copy rather than the template.
template <class T>
bool BelongsTo(const T* part, const engine::GameObject& copy) {
    // Null gives false, so callers need no check of their own first. A reference that still points
    // into the source after copying fails on IsTemplate, and one that points into some other live
    // object fails on the hierarchy test. A component on the root of the copy counts as belonging
    // to it.
    return part != nullptr && !part->gameObject().IsTemplate() &&
           (&part->gameObject() == &copy || part->transform().IsChildOf(copy.transform()));
}

TEST_F(ItemsContentTest, CatalogueLoadsFromItsSettingsWithoutComplaint) {
    // The capture has to exist before the load, or messages written while the settings are read
    // would be missed.
    engine::LogCapture log;
    // A second library is loaded here because the fixture obtained its own in SetUp, before this
    // capture began.
    std::unique_ptr<ItemsLibrary> fresh =
        engine::ResourceLoader<ItemsLibrary>::Load("ItemsLibrary");
    ASSERT_NE(fresh, nullptr);
    fresh->BuildRuntimeCache();
    // The returned lists are ignored; the calls are made for what resolving each category may log.
    for (const CategoryCase& c : Categories) {
        fresh->GetItems(c.category);
    }
    EXPECT_NE(fresh->Bag(), nullptr);
    EXPECT_NE(fresh->OrderTray(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    // This loop fails on each captured line whatever its level, so an informational message breaks
    // the test as well. It also puts the text of the message into the test output.
    for (const engine::LogLine& line : log.lines()) {
        ADD_FAILURE() << line.text;
    }
}

TEST_F(ItemsContentTest, EveryCategoryHoldsItsItemsInOrderUnderDistinctIds) {
    // Ids are gathered across all categories, not per category, so a clash between, say, a fruit
    // and a candy is caught as well.
    std::set<engine::Guid> ids;
    std::size_t total = 0;
    for (const CategoryCase& c : Categories) {
        SCOPED_TRACE(c.names.front());
        const std::vector<Item*>* items = library_->GetItems(c.category);
        ASSERT_NE(items, nullptr);
        std::vector<std::string> names;
        for (Item* item : *items) {
            names.push_back(item->Name());
            ids.insert(item->Id());
            EXPECT_FALSE(item->Id().isEmpty());
            // The round trip from item to id and back must give the same pointer, which also shows
            // that the cache holds the very items the category lists hold.
            EXPECT_EQ(library_->GetItem(item->Id()), item);
            EXPECT_EQ(library_->GetCategoryFor(item->Id()), c.category);
            EXPECT_EQ(item->IsAvailable(), Contains(c.free, item->Name())) << item->Name();
        }
        // Comparing whole vectors checks count, order and repeats at once.
        EXPECT_EQ(names, c.names);
        total += names.size();
    }
    // A set drops duplicates, so its size falls below the total as soon as two items share an id.
    EXPECT_EQ(ids.size(), total) << "no two templates share an id";
    EXPECT_EQ(library_->TotalItems(), static_cast<int>(total));
    // A newly generated id belongs to no item, and the lookup must answer None for it.
    EXPECT_EQ(library_->GetCategoryFor(engine::Guid::NewGuid()), ItemCategory::None);
}

// The till wants each piece once: every change below the largest banknote must be a sum of
// distinct pieces that the refusal rule (no piece above the change still owed) lets through.
TEST_F(ItemsContentTest, MoneyPiecesPayEveryChangeBelowOneHundred) {
    std::vector<int> values;
    for (Item* piece : library_->GetAllItems(ItemCategory::Money)) {
        values.push_back(static_cast<int>(CashTargetBox::ValueOf(*piece)));
    }
    // The catalogue order is checked before sorting, because the sort below would hide a change in
    // it. The pieces add up to 4 + 5 + 10 + 80 = 99, exactly the largest change tried.
    EXPECT_EQ(values, (std::vector<int>{1, 1, 1, 1, 5, 10, 20, 20, 20, 20}));
    // Sorting through reverse iterators leaves the vector in descending order, which the greedy
    // pass below depends on.
    std::sort(values.rbegin(), values.rend());
    for (int change = 1; change < 100; ++change) {
        int left = change;
        // Each piece is visited once and taken if it still fits. For 43 the pass takes 20 and 20,
        // skips the other two 20s, the 10 and the 5 because only 3 is left, then takes three 1s
        // and reaches 0. For 99 it takes all ten pieces.
        for (const int value : values) {
            if (value <= left) {
                left -= value;
            }
        }
        EXPECT_EQ(left, 0) << "change " << change;
    }
}

TEST_F(ItemsContentTest, EveryItemTemplateMakesALiveDraggableBody) {
    for (Item* item : library_->GetAllItems()) {
        SCOPED_TRACE(item->Name());
        engine::GameObject* copy = engine::Instantiate(item->gameObject()).get();
        ASSERT_NE(copy, nullptr);
        // One step of 0.02 s passes first, so the checks see a copy that has been through an
        // engine update.
        Steps(1);
        Item* live = copy->GetComponent<Item>();
        ASSERT_NE(live, nullptr);
        // The copy and the catalogue item are different objects, so this equality cannot rest on
        // their addresses. Matching a collected copy against an ordered item relies on it.
        EXPECT_EQ(*live, *item);
        ASSERT_NE(live->Rigidbody(), nullptr);
        EXPECT_TRUE(BelongsTo(live->Rigidbody(), *copy));
        // A bottle stands in its slot and glides when taken; everything else falls.
        const bool isBottle = live->TryGetModule<BottleModule>(true) != nullptr;
        // The two flags must be opposites here and equal on the next line: a bottle has no gravity
        // and is kinematic, while another item has gravity and is not kinematic.
        EXPECT_NE(live->Rigidbody()->useGravity(), isBottle);
        EXPECT_EQ(live->Rigidbody()->isKinematic(), isBottle);
        EXPECT_FLOAT_EQ(live->Rigidbody()->mass(), Item::DefaultMass);
        const engine::Collider* collider = copy->GetComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_FALSE(collider->isTrigger());
        ASSERT_NE(live->MeshRenderer(), nullptr);
        EXPECT_NE(live->MeshRenderer()->sharedMaterial(), nullptr);
        const engine::MeshFilter* filter = copy->GetComponent<engine::MeshFilter>();
        ASSERT_NE(filter, nullptr);
        ASSERT_NE(filter->sharedMesh(), nullptr);
        EXPECT_GT(filter->sharedMesh()->vertexCount(), 0);
        // Each copy is removed before the next is made, so bodies do not pile up in the scene over
        // the whole catalogue.
        engine::Destroy(copy);
    }
}

TEST_F(ItemsContentTest, ItemsShownInTheUiTakeTheCatalogueUiMaterial) {
    content::RegisterItemsAssets();
    // The pointer is kept so that the repeated registration can be compared by identity; an equal
    // but newly made material would fail.
    engine::Material* registered =
        engine::Resources::Load<engine::Material>(content::ItemUiMaterial);
    ASSERT_NE(registered, nullptr);
    content::RegisterItemsAssets();
    EXPECT_EQ(engine::Resources::Load<engine::Material>(content::ItemUiMaterial), registered)
        << "a second call keeps the first material";

    engine::LogCapture log;
    engine::GameObject& root = *engine::GameObject::Create("UiRoot").get();
    for (const char* name : {"Apple", "Bread"}) {
        SCOPED_TRACE(name);
        const Item* item = CatalogueItem(name);
        ASSERT_NE(item, nullptr);
        Item* copy = item->CloneForUI(root.transform());
        ASSERT_NE(copy, nullptr);
        library_->SetUIMaterialTo(*copy);
        const engine::Material* material = copy->MeshRenderer()->sharedMaterial();
        ASSERT_NE(material, nullptr);
        // The copy must end up with a material other than the catalogue item's own. If the swap
        // also reached the source item, both sides would be the same pointer and this would fail.
        EXPECT_NE(material, item->MeshRenderer()->sharedMaterial());
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(ItemsContentTest, OrderBoxesAndBagCloseTheirLidOnCompletion) {
    struct Case {
        const char* name;
        TargetBox* box;
    };
    // The library hands out the order boxes ready for use, while the bag is fetched as a template
    // and has to be instantiated here. All three are made before the first case runs, and the loop
    // checks each for null before using it.
    const Case cases[] = {
        {"order box of the classic setting", library_->GetBoxFor(TargetSetting::BaseBoxes)},
        {"order box of a setting past the list", library_->GetBoxFor(TargetSetting::Sorting)},
        {"bag", engine::Instantiate(*library_->Bag())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.box, nullptr);
        TargetBox& box = *c.box;
        Steps(1);
        EXPECT_FALSE(box.gameObject().IsTemplate());
        ASSERT_NE(box.Item(), nullptr);
        ASSERT_NE(box.Item()->Rigidbody(), nullptr);
        EXPECT_TRUE(box.Item()->Rigidbody()->isKinematic());
        const engine::Collider* trigger = box.GetComponent<engine::Collider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger());
        EXPECT_TRUE(BelongsTo(box.Graphics(), box.gameObject()));
        ASSERT_TRUE(BelongsTo(box.Lid(), box.gameObject()));
        // The lid is itself the interaction that the box plays on completion, which is why filling
        // the box below is enough to set it moving.
        EXPECT_EQ(box.OnCompleteInteraction(), box.Lid());
        EXPECT_GT(box.CounterOffset().y, 0.0f);

        // The open position is read before anything is collected, as the reference for both the
        // closing and the reopening.
        const engine::Vector3 open = box.Lid()->transform().localPosition();
        Item* apple = CatalogueItem("Apple");
        ASSERT_NE(apple, nullptr);
        // The order is a single apple, given as the catalogue item. Collecting one live copy of it
        // therefore completes the box, with no further items needed.
        box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple)});
        box.SimulateCollectionOf(*engine::Instantiate(*apple, &box.transform()));
        EXPECT_TRUE(box.Lid()->IsFlown());
        // 100 steps of 0.02 s make 2 s, which must be enough for the lid to finish its flight. A
        // longer flight in the content needs more steps here.
        Steps(100);
        EXPECT_NE(box.Lid()->transform().localPosition(), open);
        // The end of the flight is compared with a tolerance, whereas reopening must restore the
        // stored position exactly.
        EXPECT_LT(
            (box.Lid()->transform().localPosition() - box.Lid()->EndLocalPosition()).magnitude(),
            1e-3f);
        box.InstantOpen();
        EXPECT_EQ(box.Lid()->transform().localPosition(), open);
    }
}

TEST_F(ItemsContentTest, TrayCombinesTwoOrSeveralBoxes) {
    OrderTray* tray = engine::Instantiate(*library_->OrderTray());
    ASSERT_NE(tray, nullptr);
    ASSERT_EQ(tray->TwoOrdersPlacements().size(), 2u);
    ASSERT_EQ(tray->MaxOrdersPlacements().size(), 6u);
    for (const auto* places : {&tray->TwoOrdersPlacements(), &tray->MaxOrdersPlacements()}) {
        for (const engine::Ref<engine::Transform>& place : *places) {
            EXPECT_TRUE(BelongsTo(place.get(), tray->gameObject()));
        }
    }
    std::vector<engine::Ref<TargetBox>> boxes;
    // Three boxes are one more than the pair of places can hold, so this goes beyond the two-order
    // arrangement.
    for (int i = 0; i < 3; ++i) {
        boxes.emplace_back(library_->GetBoxFor(TargetSetting::BaseBoxes));
    }
    tray->CombineOrders(boxes);
    // Parents are collected as a set, so two boxes put on the same place would leave fewer than
    // three entries.
    std::set<engine::Transform*> parents;
    for (const engine::Ref<TargetBox>& box : boxes) {
        ASSERT_TRUE(box);
        parents.insert(box->transform().parent());
        EXPECT_TRUE(box->transform().IsChildOf(tray->transform()));
    }
    EXPECT_EQ(parents.size(), 3u) << "each box on a place of its own";
}

TEST_F(ItemsContentTest, TableTemplatesServeEveryClassicSettingAndTheFamiliesTables) {
    const std::vector<engine::Ref<Table>> templates = content::LoadTableTemplates();
    // The vector is indexed by the numeric value of the setting, with HorrorMemorizer as the last
    // index. Settings without a table keep their slot and hold null.
    ASSERT_EQ(templates.size(), static_cast<std::size_t>(TargetSetting::HorrorMemorizer) + 1);
    const std::set<TargetSetting> classic = {
        TargetSetting::BaseBoxes,      TargetSetting::SushiCircle,
        TargetSetting::Donuts,         TargetSetting::Memorizer,
        TargetSetting::HorrorIceCream, TargetSetting::HorrorRefrigerator,
        TargetSetting::HorrorDonuts,   TargetSetting::HorrorMemorizer};
    // The level types built so far bring tables of their own.
    const std::set<TargetSetting> ownTable = {TargetSetting::Sweets, TargetSetting::Sorting,
                                              TargetSetting::CandyShovel};
    // The first entry is the shared classic table; the loop compares other entries with this
    // pointer.
    const Table* base = templates[0].get();
    ASSERT_NE(base, nullptr);
    EXPECT_NE(dynamic_cast<const SingleGeneratorTable*>(base), nullptr);
    EXPECT_TRUE(base->gameObject().IsTemplate());
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const auto setting = static_cast<TargetSetting>(i);
        SCOPED_TRACE(engine::EnumTraits<TargetSetting>::name(setting));
        if (setting == TargetSetting::Blender) {
            EXPECT_NE(dynamic_cast<const JuiceTable*>(templates[i].get()), nullptr);
            continue;
        }
        if (setting == TargetSetting::Drinks || setting == TargetSetting::Fresh) {
            EXPECT_NE(dynamic_cast<const LiquidsTable*>(templates[i].get()), nullptr);
            continue;
        }
        if (setting == TargetSetting::Brew) {
            EXPECT_NE(dynamic_cast<const BrewTable*>(templates[i].get()), nullptr);
            continue;
        }
        if (setting == TargetSetting::Burger || setting == TargetSetting::TrashBurger) {
            EXPECT_NE(dynamic_cast<const BurgerTable*>(templates[i].get()), nullptr);
            continue;
        }
        // Here only a table distinct from the classic one is required; the concrete types of these
        // three settings are checked after the loop.
        if (ownTable.contains(setting)) {
            EXPECT_NE(templates[i].get(), nullptr);
            EXPECT_NE(templates[i].get(), base);
            continue;
        }
        // Whatever reaches this point is either classic, and must share the very same template, or
        // has no table and must be null. A setting that gains a table has to be added to one of
        // the branches above or it fails here.
        EXPECT_EQ(templates[i].get(), classic.contains(setting) ? base : nullptr);
    }
    EXPECT_NE(dynamic_cast<const SortingTable*>(
                  templates[static_cast<int>(TargetSetting::Sorting)].get()),
              nullptr);
    for (const TargetSetting sweets : {TargetSetting::Sweets, TargetSetting::CandyShovel}) {
        EXPECT_NE(dynamic_cast<const CandiesTable*>(templates[static_cast<int>(sweets)].get()),
                  nullptr);
    }
}

TEST_F(ItemsContentTest, ClassicTableCopyOwnsItsSurfaceCameraAndGenerator) {
    Table* table = engine::Instantiate(*content::LoadTableTemplates()[0].get());
    ASSERT_NE(table, nullptr);
    Steps(1);
    EXPECT_TRUE(BelongsTo(table->Surface(), table->gameObject()));
    ASSERT_TRUE(BelongsTo(table->GameplayCamera(), table->gameObject()));
    EXPECT_FALSE(table->GameplayCamera()->enabled()) << "a pose, not a second view";
    const std::vector<ItemsGenerator*> generators = table->GetItemsGenerators();
    ASSERT_EQ(generators.size(), 1u);
    EXPECT_TRUE(BelongsTo(generators[0], table->gameObject()));
    EXPECT_NE(generators[0]->GeneratorDistribution(), nullptr);
    EXPECT_TRUE(table->IsDragInputAvailable());
    EXPECT_TRUE(table->IsTapInputAvailable());
    EXPECT_TRUE(table->IsRoomGeometryNeeded());
}

TEST_F(ItemsContentTest, CashBoxCopyHoldsItsTableBoxAndDisplay) {
    engine::GameObject* copy = Spawn(content::CashBoxTemplate);
    ASSERT_NE(copy, nullptr);
    // The manager is the entry point: table, box and screen are all reached through it, and each
    // must lie inside this copy.
    const CashBoxManager* manager = copy->GetComponent<CashBoxManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(BelongsTo(manager->Table(), *copy));
    EXPECT_TRUE(BelongsTo(manager->Box(), *copy));
    EXPECT_TRUE(BelongsTo(manager->Screen(), *copy));
    // Tapped money must land in the same box the manager watches, so the two references are
    // compared by identity.
    EXPECT_EQ(manager->Table()->TapToCollectBox(), manager->Box());
    EXPECT_TRUE(BelongsTo(manager->Table()->GameplayCamera(), *copy));
    EXPECT_TRUE(BelongsTo(manager->Table()->CustomerCamera(), *copy));
    EXPECT_TRUE(manager->Box()->AutoCatchItems());
    // Repeated pieces count separately: four 1s, a 5, a 10 and four 20s call for ten generators.
    EXPECT_EQ(manager->Table()->GetItemsGenerators().size(),
              library_->GetAllItems(ItemCategory::Money).size())
        << "one generator per kind of piece";
}

TEST_F(ItemsContentTest, SoundAndHapticSettingsNameRealClips) {
    const VendelAudioLibrary* audio = VendelAudioLibrary::Instance();
    ASSERT_NE(audio, nullptr);
    using Getter = engine::AudioClip* (VendelAudioLibrary::*)() const;
    // The getters are held as member pointers, so one loop can check all the clips and name the
    // failing one in the trace.
    const std::pair<const char*, Getter> clips[] = {
        {"main music", &VendelAudioLibrary::MainMusic},
        {"purchase", &VendelAudioLibrary::SuccessPurchase},
        {"grab", &VendelAudioLibrary::ItemGrab},
        {"release", &VendelAudioLibrary::ItemRelease},
        {"wrong item", &VendelAudioLibrary::WrongItem},
        {"target completed", &VendelAudioLibrary::TargetCompleted},
        {"cheers", &VendelAudioLibrary::Cheers},
        {"to the till", &VendelAudioLibrary::GOToCashBox},
        {"money tap", &VendelAudioLibrary::CashBoxMoneyTap},
    };
    std::set<std::string> names;
    for (const auto& [name, getter] : clips) {
        SCOPED_TRACE(name);
        const engine::AudioClip* clip = (audio->*getter)();
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.0f);
        names.insert(clip->name());
    }
    // Two getters that lead to clips of the same name would shrink the set below the nine entries
    // of the table.
    EXPECT_EQ(names.size(), std::size(clips)) << "every sound a clip of its own";

    const PlexaTools::AudioLibrary* clicks = PlexaTools::AudioLibrary::Instance();
    ASSERT_NE(clicks, nullptr);
    EXPECT_NE(clicks->DefaultButtonClick(), nullptr);
    EXPECT_NE(clicks->DefaultToggleClick(), nullptr);

    const TapticsLibrary* taptics = TapticsLibrary::Instance();
    ASSERT_NE(taptics, nullptr);
    const HapticWaveForm& cheers = taptics->Cheers();
    EXPECT_FALSE(cheers.AndroidPattern().empty());
    // The timings and the amplitudes are read as pairs on Android, so both arrays need the same
    // length.
    EXPECT_EQ(cheers.AndroidPattern().size(), cheers.AndroidAmplitudes().size());
    // accept only tests that the text parses as JSON; it does not look at the keys or values
    // inside.
    EXPECT_TRUE(nlohmann::json::accept(cheers.Pattern())) << "the pattern is AHAP text";
}

}  // namespace
}  // namespace items_content_test
