/*
 * Checks the saved progress record, GameSaveData, as text in the preferences and as the object
 * rebuilt from that text. A typical test either changes the one record behind Instance(), stores
 * it and relaunches, or plants a text with LoadFrom and reads what comes out of it. After a
 * relaunch the record is fetched through Instance() again. Money is kept in a second record,
 * PlexaSaveData, as currency 0, and several tests pin that both are stored together. Engine state,
 * preferences and settings are shared by the whole program, so the fixture helpers have to run
 * before the record is used. Warnings are counted through a LogCapture that must exist before the
 * step that logs them.
 */
#include "game/flow/GameSaveData.h"

#include "tests/game/flow/GameSaveDataFixture.h"

#include "game/flow/GameSettings.h"
#include "game/items/Item.h"
#include "tests/framework/FrameworkFixture.h"

#include "tests/engine/prefs/StoreTamper.h"

#include "framework/core/PlexaSaveData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/services/Haptics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace game_save_test;

// The two key sets are compared for equality, so a key that disappears fails as surely as one that
// is added. Renaming a member in the text also fails here, because texts already stored would no
// longer be matched by the new key.
TEST_F(GameSaveDataTest, WrittenRecordHoldsExactlyItsSavedKeys) {
    const std::set<std::string> expected = {
        "_isBgmEnabled",
        "_isSfxEnabled",
        "_isHapticEnabled",
        "_isRealisticLiquids",
        "ItemsAvailability",
        "CurrentOrderCategory",
        "ForcedOrderCategory",
        "IsFixedOrderSequenceMode",
        "UnlockedOrdersCategories",
        "_currentCostStep",
        "_metaGameData",
        "_tutorialData",
        "IsFirstLoad",
        "CurrentLevel",
        "CurrentDay",
        "CompletedCommonLevels",
        "AllowToShowUpgradeMessage",
        "IsFreeVipConsumed",
        "LastVipLevel",
        "VipLevelsPassed",
        "ShownElixirs",
        "NextOrderCategoryProgress",
        "CompletedSortingLevels",
        "IceCreamPlayedCount",
        "SortingPlayedCount",
        "IsBaseSortingPlayed",
        "IsSpoiledSortingPlayed",
        "IsRefrigeratorPlayed",
        "IsScalesPlayed",
        "IsBrewPlayed",
        "LevelsBeforeShop",
        "RecentlyPurchasedItems",
        "LastItemOfferedForMoney",
        "LastItemOfferedForAds",
        "DataVersion",
        "PaidRewardLevel",
        "PaidReward",
    };
    GameSaveData& record = GameSaveData::Instance();
    // Run-only state must stay out of the text.
    record.SetDisableAllAds(true);
    record.SetForcedSortingType(SortingLevelSetupType::FourBoxes);
    // The returned list is dropped. The call is made so that anything it leaves behind in the
    // record is in place before the text is taken.
    record.UnlockedOrdersCategoriesInOrder();

    const Tree saved = SavedTree(record);
    std::set<std::string> keys;
    for (const auto& [key, value] : saved.items()) {
        (void)value;
        keys.insert(key);
    }
    EXPECT_EQ(keys, expected);
}

// Compares the whole tree, not just the keys. Members without a value are written as null, while
// empty collections are written as [] or {}. "_tutorialData" is null because nothing has called
// Tutorial() yet, and "DataVersion" is already 1, so the text will not be migrated when it is read
// back.
TEST_F(GameSaveDataTest, NewRecordWritesTheDefaults) {
    const Tree saved = SavedTree(GameSaveData::Instance());
    const Tree expected = Tree::parse(R"({
        "_isBgmEnabled": true, "_isSfxEnabled": true, "_isHapticEnabled": true,
        "_isRealisticLiquids": false, "ItemsAvailability": {}, "CurrentOrderCategory": null,
        "ForcedOrderCategory": null, "IsFixedOrderSequenceMode": null,
        "UnlockedOrdersCategories": [], "_currentCostStep": [],
        "_metaGameData": {"ProgressionStep": 0, "_objectsData": {}, "_stagesData": {}},
        "_tutorialData": null, "IsFirstLoad": true, "CurrentLevel": 0, "CurrentDay": 0,
        "CompletedCommonLevels": 0, "AllowToShowUpgradeMessage": true,
        "IsFreeVipConsumed": false, "LastVipLevel": null, "VipLevelsPassed": 0,
        "ShownElixirs": [], "NextOrderCategoryProgress": 0.0, "CompletedSortingLevels": 0,
        "IceCreamPlayedCount": 0, "SortingPlayedCount": 0, "IsBaseSortingPlayed": false,
        "IsSpoiledSortingPlayed": false, "IsRefrigeratorPlayed": false, "IsScalesPlayed": false,
        "IsBrewPlayed": false, "LevelsBeforeShop": 0, "RecentlyPurchasedItems": [],
        "LastItemOfferedForMoney": {}, "LastItemOfferedForAds": {}, "DataVersion": 1,
        "PaidRewardLevel": null, "PaidReward": 0})");
    EXPECT_EQ(saved, expected) << saved.dump();
}

// Gives each member it touches a value different from its default, so a member lost on the way to
// the text or back shows up as the default and fails.
TEST_F(GameSaveDataTest, SavedValuesComeBackOnTheNextLaunch) {
    GameSaveData& record = GameSaveData::Instance();
    record.SetCurrentLevel(12);
    record.SetCurrentDay(9);
    record.SetIsFirstLoad(false);
    record.SetCurrentOrderCategory(D);
    record.SetForcedOrderCategory(C);
    record.SetOrdersCategoryUnlocked(C);
    record.SetLastVipLevel(OrdersCategory::Brew);
    record.SetItemAvailability(ItemOne, ItemAvailability::Available);
    record.IncreaseCostStepFor(ItemCategory::Candies);
    record.ShownElixirs().push_back(ElixirType::Growth);
    record.RecentlyPurchasedItems().insert(ItemTwo);
    record.LastItemOfferedForMoney()[ItemCategory::IceCreamToppings] = ItemOne;
    record.LastItemOfferedForAds()[ItemCategory::Fruits] = ItemTwo;
    // 0.25 has an exact binary form, so going through decimal text cannot change it.
    record.SetNextOrderCategoryProgress(0.25f);
    // Tutorial() hands out the record's own flags, so this assignment changes what will be saved.
    // The first call also turns the null block into one with its flags set.
    record.Tutorial().FirstDragInput = false;
    record.MetaGameData().SetProgressionStep(2);
    // A new record has no stages, so the entry for "well_1" has to be made by this call before the
    // result can be dereferenced; the second argument asks for that.
    record.MetaGameData().GetObjectStageData("well_1", true)->SetIsPurchased(true);

    const Tree saved = SavedTree(record);
    // Item categories used as map keys are stored by name, but availability is stored as a number
    // (2) and so are order categories ([4]). Renaming an ItemCategory enumerator or renumbering
    // the other two enums would therefore change the meaning of texts already stored.
    EXPECT_EQ(saved["LastItemOfferedForMoney"],
              Tree::parse(R"({"IceCreamToppings":"0f8fad5b-d9cb-469f-a165-70867728950e"})"));
    EXPECT_EQ(saved["ItemsAvailability"],
              Tree::parse(R"({"0f8fad5b-d9cb-469f-a165-70867728950e":2})"));
    EXPECT_EQ(saved["UnlockedOrdersCategories"], Tree::parse("[4]"));
    // Only one flag was changed, yet the block is written with its other flags as true.
    EXPECT_EQ(saved["_tutorialData"], Tree::parse(R"({"FirstTapInput":true,"FirstDragInput":false,
        "FirstIceCreamSlide":true,"MetaGameTapToPin":true,"MetaGameSelectStage":true})"));
    EXPECT_EQ(saved["_metaGameData"], Tree::parse(R"({"ProgressionStep":2,"_objectsData":{},
        "_stagesData":{"well_1":{"IsPurchased":true}}})"));

    RelaunchWithSettings();
    // The relaunch starts a new run, so the record is fetched again instead of reading through the
    // earlier reference.
    GameSaveData& back = GameSaveData::Instance();
    EXPECT_EQ(back.CurrentLevel(), 12);
    EXPECT_EQ(back.CurrentDay(), 9);
    EXPECT_FALSE(back.IsFirstLoad());
    EXPECT_EQ(back.CurrentOrderCategory(), D);
    EXPECT_EQ(back.ForcedOrderCategory(), C);
    EXPECT_EQ(back.UnlockedOrdersCategories(), std::set<OrdersCategory>{C});
    EXPECT_EQ(back.LastVipLevel(), OrdersCategory::Brew);
    EXPECT_EQ(back.GetItemAvailability(ItemOne), ItemAvailability::Available);
    EXPECT_EQ(back.GetCostStepFor(ItemCategory::Candies), 1);
    EXPECT_EQ(back.ShownElixirs(), std::vector<ElixirType>{ElixirType::Growth});
    EXPECT_EQ(back.RecentlyPurchasedItems(), std::set<engine::Guid>{ItemTwo});
    EXPECT_EQ(back.LastItemOfferedForMoney().at(ItemCategory::IceCreamToppings), ItemOne);
    EXPECT_EQ(back.LastItemOfferedForAds().at(ItemCategory::Fruits), ItemTwo);
    EXPECT_FLOAT_EQ(back.NextOrderCategoryProgress(), 0.25f);
    EXPECT_FALSE(back.Tutorial().FirstDragInput);
    EXPECT_TRUE(back.Tutorial().FirstTapInput);
    EXPECT_EQ(back.MetaGameData().ProgressionStep(), 2);
    EXPECT_TRUE(back.MetaGameData().HasPurchasedStages());
}

// Guards against a reader that appends to a collection already holding entries. The second pass
// reads the text written by the first, so such an error would turn [1,3] into [1,3,1,3].
TEST_F(GameSaveDataTest, LoadingNeverDoublesCollections) {
    GameSaveData& record = LoadFrom(
        R"({"ShownElixirs":[1,3],"UnlockedOrdersCategories":[4],"_currentCostStep":[0,2],
            "RecentlyPurchasedItems":["7c9e6679-7425-40de-944b-e07fc1f90ae7"]})");
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        // The reference from LoadFrom serves the first pass only. The relaunch at the end of that
        // pass makes it necessary to ask Instance() for the second.
        GameSaveData& current = launch == 0 ? record : GameSaveData::Instance();
        EXPECT_EQ(current.ShownElixirs(),
                  (std::vector<ElixirType>{ElixirType::Love, ElixirType::Resurrection}));
        EXPECT_EQ(current.UnlockedOrdersCategories(), std::set<OrdersCategory>{C});
        EXPECT_EQ(current.CurrentCostStep(), (std::vector<int>{0, 2}));
        EXPECT_EQ(current.RecentlyPurchasedItems().size(), 1u);
        current.Save();
        RelaunchWithSettings();
    }
}

// A version below StructureVersion makes the load copy the level into the day and raise the
// version to 1: level 7 with day 4 becomes day 7. A version above it changes nothing, not even the
// version itself, and logs a warning.
TEST_F(GameSaveDataTest, VersionCheckMigratesOlderAndWarnsOnNewerText) {
    constexpr const char* Warning =
        "Version of saved data is more than version of class. It may cause unexpected behaviour.";
    struct Case {
        const char* name;
        const char* stored;
        int level;
        int day;
        int version;
        bool warned;
    };
    const Case cases[] = {
        {"older text takes the level as day",
         R"({"DataVersion":0,"CurrentLevel":7,"CurrentDay":4})", 7, 7, 1, false},
        {"negative version is older too", R"({"DataVersion":-3,"CurrentLevel":2,"CurrentDay":0})",
         2, 2, 1, false},
        {"current text is used as read", R"({"DataVersion":1,"CurrentLevel":7,"CurrentDay":4})", 7,
         4, 1, false},
        {"newer text is used as read", R"({"DataVersion":2,"CurrentLevel":7,"CurrentDay":4})", 7, 4,
         2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created before LoadFrom, since the warning is logged during the load, and inside the
        // loop, so that a case cannot see the lines of the one before it.
        engine::LogCapture log;
        GameSaveData& record = LoadFrom(c.stored);
        EXPECT_EQ(record.CurrentLevel(), c.level);
        EXPECT_EQ(record.CurrentDay(), c.day);
        EXPECT_EQ(record.DataVersion(), c.version);
        // Compared with the expected flag in both directions: the older and current texts must
        // also load without this warning.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, Warning), c.warned);
        // The migration reaches storage only with the next save.
        EXPECT_EQ(engine::Prefs::GetString("GameSaveData"), c.stored);
    }
}

// A new record has to carry the current version from the start. If it were written as an older
// one, the reload would run the migration and replace day 3 with level 4.
TEST_F(GameSaveDataTest, NewRecordIsCurrentSoReloadKeepsItsDay) {
    GameSaveData& record = GameSaveData::Instance();
    EXPECT_EQ(record.DataVersion(), GameSaveData::StructureVersion);
    // A declined VIP order moves the level without the day.
    record.SetCurrentLevel(4);
    record.SetCurrentDay(3);
    record.Save();
    RelaunchWithSettings();
    EXPECT_EQ(GameSaveData::Instance().CurrentDay(), 3);
}

TEST_F(GameSaveDataTest, MissingTutorialFlagsAreMadeAllSetAndThenSaved) {
    GameSaveData& record = LoadFrom(R"({"CurrentLevel":3})");
    EXPECT_EQ(record.Tutorial(), GameSaveData::TutorialData{});
    EXPECT_TRUE(record.Tutorial().MetaGameSelectStage);
    record.Tutorial().MetaGameTapToPin = false;
    EXPECT_EQ(SavedTree(record)["_tutorialData"]["MetaGameTapToPin"], false);

    // A stored null is treated like an absent key: the flags are made and all set.
    GameSaveData& nulled = LoadFrom(R"({"_tutorialData":null})");
    EXPECT_TRUE(nulled.Tutorial().FirstIceCreamSlide);
}

// The whole text of a record at level 12, day 9, with one member replaced by `value`.
std::string StoredWith(const char* key, const Tree& value) {
    // Starting from a complete default record keeps every key present, so a warning seen by a
    // caller can only come from the member it replaced. The counters then get values that differ
    // from the defaults, which lets a test tell a kept value from a reset one.
    Tree text = engine::Json::ToJson(GameSaveData());
    const Tree counters = Tree::parse(R"({"_isBgmEnabled":false,"IsFirstLoad":false,
        "CurrentLevel":12,"CurrentDay":9,"VipLevelsPassed":3})");
    for (const auto& [member, held] : counters.items()) {
        text[member] = held;
    }
    // Has to follow the loop above. Set earlier, a replaced "CurrentLevel" would be overwritten
    // with 12 again.
    text[key] = value;
    return engine::Json::Dump(text);
}

// An unusable member falls back to its default, here level 0, while its neighbours keep their
// stored values. The load must not reject the whole text because of one member.
TEST_F(GameSaveDataTest, OneBadMemberCostsOnlyItsOwnValue) {
    struct Case {
        const char* name;
        const char* value;
        const char* warning;
    };
    const Case cases[] = {
        {"text", R"("abc")", "GameSaveData.CurrentLevel: expected an integer, got string"},
        {"too large", "1e30", "GameSaveData.CurrentLevel: 1e+30 is out of range"},
        {"null", "null", "GameSaveData.CurrentLevel: null is no value for it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // The case values are JSON text, so parsing them yields a string, a number too large for
        // an int, or null.
        GameSaveData& record = LoadFrom(StoredWith("CurrentLevel", Tree::parse(c.value)));
        EXPECT_EQ(record.CurrentLevel(), 0);
        EXPECT_EQ(record.CurrentDay(), 9);
        EXPECT_EQ(record.VipLevelsPassed(), 3);
        EXPECT_FALSE(record.IsBgmEnabled());
        EXPECT_FALSE(record.IsFirstLoad());
        // An exact count, so neither a second complaint about the same member nor one about a
        // neighbour may appear.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
        // The text as a whole was readable, so no entry under this key may be made for it.
        EXPECT_FALSE(engine::Prefs::HasKey("GameSaveData.unreadable"));
    }
}

// True is the default only while nothing is stored. Once a text exists, an absent or unreadable
// flag, or even a text that does not parse, reads as false, so a returning player is not sent
// through the first launch again.
TEST_F(GameSaveDataTest, OnlyARecordNeverStoredIsAFirstLaunch) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        bool firstLoad;
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt, true},
        {"stored before the first start-up ended", R"({"IsFirstLoad":true})", true},
        {"stored after it", R"({"IsFirstLoad":false})", false},
        {"flag missing", R"({"CurrentLevel":3})", false},
        {"flag unreadable", R"({"IsFirstLoad":"yes"})", false},
        {"text that is no record", R"({"IsFirstLoad":true,)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case stored. Without it the case with nothing stored would find
        // an old text.
        engine::Prefs::DeleteAll();
        // With no text to plant, the comma expression relaunches first and then fetches the
        // record, which is built from the emptied preferences.
        GameSaveData& record =
            c.stored ? LoadFrom(*c.stored) : (RelaunchWithSettings(), GameSaveData::Instance());
        EXPECT_EQ(record.IsFirstLoad(), c.firstLoad);
    }

    // A store that cannot be read may hold anything: no first launch either.
    engine::Prefs::DeleteAll();
    RelaunchWithSettings();
    // Hidden after the relaunch but before the first Instance(), so the record's first read meets
    // the unreadable store. The object has to stay alive until the check below is done.
    const engine::test::HiddenPreferencesTable hidden(PrefsFolder() / "prefs.sqlite");
    EXPECT_FALSE(GameSaveData::Instance().IsFirstLoad());
}

// These values all fit an int, so they pass the type check and are caught by the range of the
// counter: below 0 becomes 0, above MaxCounter becomes MaxCounter. The other counter keeps its
// stored 12 or 9.
TEST_F(GameSaveDataTest, SavedCountersOutOfRangeAreBroughtBackWithOneWarning) {
    struct Case {
        const char* name;
        const char* key;
        int value;
        int level;
        int day;
    };
    const Case cases[] = {
        {"negative level", "CurrentLevel", -5, 0, 9},
        {"negative day", "CurrentDay", -5, 12, 0},
        {"level past the limit", "CurrentLevel", 2'000'000'000, GameSaveData::MaxCounter, 9},
        {"lowest day", "CurrentDay", std::numeric_limits<int>::min(), 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        GameSaveData& record = LoadFrom(StoredWith(c.key, c.value));
        EXPECT_EQ(record.CurrentLevel(), c.level);
        EXPECT_EQ(record.CurrentDay(), c.day);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
        // The warning must name the key with the value as it was stored, for example "CurrentLevel
        // -5", not the corrected one.
        EXPECT_NE(log.lines()[0].text.find(std::string(c.key) + " " + std::to_string(c.value)),
                  std::string::npos)
            << log.lines()[0].text;
    }

    // An older text takes its day from the level once the level is in range.
    GameSaveData& older = LoadFrom(R"({"DataVersion":0,"CurrentLevel":-5,"CurrentDay":4})");
    EXPECT_EQ(older.CurrentDay(), 0);

    // Money below 0 reads as none.
    engine::Prefs::DeleteAll();
    ASSERT_TRUE(engine::Prefs::SetString("PlexaSaveData", R"({"_currencies":[-5]})"));
    RelaunchWithSettings();
    // Set up after the relaunch, so the one warning counted has to come from the first use of the
    // money below.
    engine::LogCapture log;
    EXPECT_EQ(GameSaveData::Instance().GetMoney(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

// --- VIP, items, days

TEST_F(GameSaveDataTest, VipStepStartsBeforeTheRotationThenFollowsIt) {
    GameSaveData& record = GameSaveData::Instance();
    // Rotation [Brew, HorrorBurger].
    const std::optional<OrdersCategory> expected[] = {
        static_cast<OrdersCategory>(0), OrdersCategory::Brew, OrdersCategory::HorrorBurger,
        OrdersCategory::Brew};
    int passed = 0;
    for (const std::optional<OrdersCategory>& category : expected) {
        SCOPED_TRACE(passed);
        record.MoveToNextVipLevel();
        EXPECT_EQ(record.LastVipLevel(), category);
        // The increment happens before the comparison, so the steps expect 1, 2, 3 and 4, while
        // the trace above shows the count before the step.
        EXPECT_EQ(record.VipLevelsPassed(), ++passed);
    }
    // Clearing the last level starts the sequence over with category 0. The text must then hold
    // the number 0, which is distinct from the null of a record without a VIP level.
    record.SetLastVipLevel(std::nullopt);
    record.MoveToNextVipLevel();
    EXPECT_EQ(SavedTree(record)["LastVipLevel"], 0);
}

// Locked is expressed by having no entry. Setting an item back to Locked removes its entry, which
// is why only ItemOne is left in the map at the end.
TEST_F(GameSaveDataTest, ItemAvailabilityStoresOnlyWhatIsNotLocked) {
    GameSaveData& record = GameSaveData::Instance();
    EXPECT_EQ(record.GetItemAvailability(ItemOne), ItemAvailability::Locked);
    record.SetItemAvailability(ItemOne, ItemAvailability::Available);
    record.SetItemAvailability(ItemTwo, ItemAvailability::OnSale);
    EXPECT_EQ(record.GetItemAvailability(ItemOne), ItemAvailability::Available);
    EXPECT_EQ(record.GetItemAvailability(ItemTwo), ItemAvailability::OnSale);
    record.SetItemAvailability(ItemTwo, ItemAvailability::Locked);
    EXPECT_EQ(record.GetItemAvailability(ItemTwo), ItemAvailability::Locked);
    EXPECT_EQ(record.ItemsAvailability().size(), 1u);
}

// The steps are a list indexed by the category's number. BurgerParts is 7, so its first raise
// fills the places before it with 0 and makes the list 8 long. Reading a category outside the list
// gives 0 and does not need it to grow.
TEST_F(GameSaveDataTest, CostStepsGrowToTheCategoryAndReadZeroBeyond) {
    GameSaveData& record = GameSaveData::Instance();
    record.IncreaseCostStepFor(ItemCategory::BurgerParts);
    EXPECT_EQ(record.CurrentCostStep(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1}));
    record.IncreaseCostStepFor(ItemCategory::BurgerParts);
    record.IncreaseCostStepFor(ItemCategory::Fruits);

    struct Case {
        ItemCategory category;
        int step;
    };
    const Case cases[] = {{ItemCategory::BurgerParts, 2},
                          {ItemCategory::Fruits, 1},
                          {ItemCategory::BrewIngredients, 0},
                          {ItemCategory::None, 0},
                          {ItemCategory::Money, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category));
        EXPECT_EQ(record.GetCostStepFor(c.category), c.step);
    }

    // Raising None or an undeclared category is refused with a warning each. The size stays 8, so
    // a stray number such as 5000 cannot stretch the list to 5001 entries.
    engine::LogCapture log;
    record.IncreaseCostStepFor(ItemCategory::None);
    record.IncreaseCostStepFor(static_cast<ItemCategory>(5000));
    EXPECT_EQ(record.CurrentCostStep().size(), 8u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

TEST_F(GameSaveDataTest, RecentlyPurchasedItemsLeaveWhenUsed) {
    GameSaveData& record = GameSaveData::Instance();
    record.RecentlyPurchasedItems() = {ItemOne, ItemTwo};
    // Holds an id that was never bought and the same id twice. Both must be harmless: an id not in
    // the set is skipped.
    const engine::Guid used[] = {ItemTwo, engine::Guid::NewGuid(), ItemTwo};
    record.RemoveItemsFromRecentlyPurchased(used);
    EXPECT_EQ(record.RecentlyPurchasedItems(), std::set<engine::Guid>{ItemOne});
    record.RemoveItemsFromRecentlyPurchased(std::span<const engine::Guid>());
    EXPECT_EQ(record.RecentlyPurchasedItems().size(), 1u);
}

TEST_F(GameSaveDataTest, TargetItemsLeaveTheRecentlyPurchasedSet) {
    GameSaveData& record = GameSaveData::Instance();
    record.RecentlyPurchasedItems() = {ItemOne, ItemTwo};
    Item& bought = engine::GameObject::Create("Bought")->AddComponent<Item>();
    bought.SetNewGuid(ItemOne);
    Item& gone = engine::GameObject::Create("Gone")->AddComponent<Item>();
    gone.SetNewGuid(ItemTwo);
    // Taken while the item still exists, so that after the destruction there is a reference to a
    // dead item to pass in.
    const engine::Ref<Item> goneRef(&gone);
    engine::Destroy(&gone.gameObject());
    // Lets the destruction take effect before the reference is used.
    Step();

    // An order without target items passes no list at all, and nothing is removed.
    record.RemoveItemsFromRecentlyPurchased(std::nullopt);
    EXPECT_EQ(record.RecentlyPurchasedItems().size(), 2u);
    // A destroyed item has no id left to remove.
    record.RemoveItemsFromRecentlyPurchased(
        std::vector<engine::Ref<Item>>{engine::Ref<Item>(&bought), goneRef});
    // ItemTwo stays although the destroyed item carried that id, because the id is not read from a
    // dead reference.
    EXPECT_EQ(record.RecentlyPurchasedItems(), std::set<engine::Guid>{ItemTwo});
}

// Days count from 1 and levels from 0: the day is the level divided by the customers per day,
// rounded down, plus 1. With 3 customers, level 2 gives day 1, level 3 gives day 2, and level 7
// gives 2 + 1 = 3.
TEST_F(GameSaveDataTest, DaysGroupLevelsByCustomersPerDay) {
    struct Case {
        int level;
        int day;
    };
    const Case cases[] = {{0, 1}, {2, 1}, {3, 2}, {7, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(GameSaveData::GetDayForLevel(c.level), c.day);
    }
    Relaunch();
    InstallSettings(MixedSequence, R"({"_customersWithinOneDay":0})");
    // A setting of 0 customers counts as 1, which keeps the division valid: 4 / 1 + 1 = 5.
    EXPECT_EQ(GameSaveData::GetDayForLevel(4), 5);
}

// --- Options and money

TEST_F(GameSaveDataTest, HapticOptionSwitchesTheDeviceAtOnce) {
    GameSaveData& record = GameSaveData::Instance();
    // Switched off first because the option is on by default; switching it on first could pass
    // without reaching the device.
    record.SetIsHapticEnabled(false);
    EXPECT_FALSE(engine::Haptics::enabled());
    record.SetIsHapticEnabled(true);
    EXPECT_TRUE(engine::Haptics::enabled());

    // Without a sound manager in the scene the sound options are only stored.
    record.SetIsBgmEnabled(false);
    record.SetIsSfxEnabled(false);
    EXPECT_FALSE(record.IsBgmEnabled());
    EXPECT_FALSE(record.IsSfxEnabled());
    // None of the options saves the record.
    EXPECT_FALSE(engine::Prefs::HasKey("GameSaveData"));
}

/// One raise of the currency event.
struct Change {
    int index = 0;
    std::int64_t value = 0;
    // Signed: taking 40 is reported as -40.
    std::int64_t diff = 0;
    std::string placement;

    friend bool operator==(const Change&, const Change&) = default;
};

TEST_F(GameSaveDataTest, MoneyGoesThroughCurrencyZeroAndIsStoredAtOnceWithTheProgress) {
    GameSaveData& record = GameSaveData::Instance();
    std::vector<Change> changes;
    PlexaTools::PlexaSaveData::Instance().CurrencyChanged.Subscribe(
        [&](int index, std::int64_t value, std::int64_t diff, const std::string& placement) {
            changes.push_back({index, value, diff, placement});
        });

    record.SetCurrentLevel(3);
    record.SetMoney(100, "starting_money");
    record.IncMoney(5'000'000'000, "result");
    record.DecMoney(40, "items");
    // 100 + 5,000,000,000 - 40. The sum is beyond 32 bits, so it shows that the amount, the event
    // and the stored text keep the full 64-bit value.
    EXPECT_EQ(record.GetMoney(), 5'000'000'060);
    EXPECT_EQ(changes, (std::vector<Change>{{0, 100, 100, "starting_money"},
                                            {0, 5'000'000'100, 5'000'000'000, "result"},
                                            {0, 5'000'000'060, -40, "items"}}));

    // No explicit save, yet both records are stored, and as one state.
    Relaunch();
    EXPECT_EQ(GameSaveData::Instance().GetMoney(), 5'000'000'060);
    EXPECT_EQ(GameSaveData::Instance().CurrentLevel(), 3);
}

TEST_F(GameSaveDataTest, ProgressSavesCarryTheMoney) {
    GameSaveData& record = GameSaveData::Instance();
    // Changes the currency directly, bypassing the money methods of the progress record, so it is
    // the later Save() that is checked for carrying it along.
    PlexaTools::PlexaSaveData::Instance().SetCurrency(0, 75, "");
    record.SetCurrentLevel(2);
    record.Save();
    EXPECT_EQ(engine::Prefs::GetString("PlexaSaveData"), R"({"_currencies":[75]})");
    EXPECT_EQ(SavedTree(record)["CurrentLevel"], 2);
}

// A reward is paid only as far as this run's total for the level exceeds what is already recorded
// as paid. With 110 recorded, replayed rewards of 100 and 200 pay 0 and then 300 - 110 = 190. A
// record for another level does not count, so the last case pays its 110 in full.
TEST_F(GameSaveDataTest, ALevelsRewardIsPaidOnceAcrossRuns) {
    struct Case {
        const char* name;
        const char* stored;  // the progress an earlier run left, at level 3 still to advance
        std::vector<std::int64_t> rewards;  // paid in this run, for level 3
        std::vector<std::int64_t> paid;
    };
    const Case cases[] = {
        {"first run", R"({"CurrentLevel":3})", {110, 220}, {110, 220}},
        {"earlier run paid the base",
         R"({"CurrentLevel":3,"PaidRewardLevel":3,"PaidReward":110})",
         {110, 220},
         {0, 220}},
        {"earlier run paid both",
         R"({"CurrentLevel":3,"PaidRewardLevel":3,"PaidReward":330})",
         {110, 220},
         {0, 0}},
        {"replay earns less tips",
         R"({"CurrentLevel":3,"PaidRewardLevel":3,"PaidReward":110})",
         {100, 200},
         {0, 190}},
        {"paid record of a level already advanced past",
         R"({"CurrentLevel":3,"PaidRewardLevel":2,"PaidReward":110})",
         {110},
         {110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored before LoadFrom, so the money is there when the case's records are read.
        ASSERT_TRUE(engine::Prefs::SetString("PlexaSaveData", R"({"_currencies":[1000]})"));
        GameSaveData& record = LoadFrom(c.stored);
        std::int64_t total = 0;
        for (std::size_t i = 0; i < c.rewards.size(); ++i) {
            EXPECT_EQ(record.PayLevelReward(3, c.rewards[i], "result"), c.paid[i]) << i;
            total += c.paid[i];
        }
        EXPECT_EQ(record.GetMoney(), 1000 + total);

        // What was paid is stored with the money, so the next run knows it too.
        RelaunchWithSettings();
        GameSaveData& next = GameSaveData::Instance();
        EXPECT_EQ(next.GetMoney(), 1000 + total);
        // The new run counts its rewards from 0 again, but the same amounts never exceed the
        // stored total, so the balance stays put.
        for (const std::int64_t reward : c.rewards) {
            next.PayLevelReward(3, reward, "result");
        }
        EXPECT_EQ(next.GetMoney(), 1000 + total);
        // The next level pays in full.
        EXPECT_EQ(next.PayLevelReward(4, 50, "result"), 50);
    }
}

// Sums are held at the nearest limit instead of wrapping. Taking Min from 0 would give Max + 1 and
// stops at Max, so the amount must not simply be negated, since -Min does not fit. A debt such as
// 3 - 10 = -7 is kept while running, unlike a negative amount found in a stored text, which reads
// as 0.
TEST_F(GameSaveDataTest, MoneySumsStopAtTheSixtyFourBitLimits) {
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    struct Case {
        const char* name;
        std::int64_t start;
        void (GameSaveData::*operation)(std::int64_t, const std::string&);
        std::int64_t diff;
        std::int64_t result;
    };
    const Case cases[] = {
        {"add past the top", Max - 5, &GameSaveData::IncMoney, 10, Max},
        {"take past the bottom", Min + 5, &GameSaveData::DecMoney, 10, Min},
        {"take the lowest diff", 0, &GameSaveData::DecMoney, Min, Max},
        {"debt is allowed", 3, &GameSaveData::DecMoney, 10, -7},
    };
    GameSaveData& record = GameSaveData::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is shared by the cases, so each sets its own starting amount.
        record.SetMoney(c.start, "test");
        (record.*c.operation)(c.diff, "test");
        EXPECT_EQ(record.GetMoney(), c.result);
    }
}

}  // namespace
