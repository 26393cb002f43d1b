/*
 * Checks how saved progress chooses, unlocks and steps through order categories. The fixture
 * installs settings made from JSON, and the record combines their unlock sequence with its own
 * saved set: an entry is open if it needs no levels or has been saved as unlocked. Tests that need
 * other settings relaunch first and install them before asking for the instance. Several reads
 * also store what they find, so the order of calls matters, and SavedTree shows what was written.
 */
#include "game/flow/GameSaveData.h"

#include "tests/game/flow/GameSaveDataFixture.h"

#include "game/flow/GameSettings.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/libs/RandomScript.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace game_save_test;

using GameSaveDataCategoriesTest = GameSaveDataTest;

TEST_F(GameSaveDataCategoriesTest, InitialCategoryStepsOverEntriesThatNeedNoLevels) {
    struct Case {
        const char* name;
        const char* sequence;
        // The last entry before the first later one that needs levels. With A 0, B 0, C 5, D 0 the
        // walk passes A and B and stops ahead of C, so the answer is B.
        OrdersCategory initial;
    };
    const Case cases[] = {
        {"free run then a locked entry", MixedSequence, B},
        // Entry 0 starts the run whatever its levels; only the entries after it are judged.
        {"first entry needs levels", R"({"_ordersCategoriesUnlockSequence":[
            {"Category":4,"Levels":3},{"Category":2,"Levels":0},{"Category":5,"Levels":1}]})",
         A},
        {"negative levels count as free", R"({"_ordersCategoriesUnlockSequence":[
            {"Category":2,"Levels":0},{"Category":5,"Levels":-1}]})",
         D},
        {"single entry", R"({"_ordersCategoriesUnlockSequence":[{"Category":8,"Levels":9}]})",
         OrdersCategory::Drinks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        InstallSettings(c.sequence, FourRows);
        GameSaveData& record = GameSaveData::Instance();
        EXPECT_EQ(record.CurrentOrderCategory(), c.initial);
        // The read stores what it found.
        EXPECT_EQ(SavedTree(record)["CurrentOrderCategory"], static_cast<int>(c.initial));
        // SavedTree wrote the progress out, so the key must go, or the next case would load this
        // category instead of finding its own.
        engine::Prefs::DeleteKey("GameSaveData");
    }
}

TEST_F(GameSaveDataCategoriesTest, OrderedUnlockedListFollowsTheSequence) {
    GameSaveData& record = LoadFrom(R"({"UnlockedOrdersCategories":[10]})");
    // Brew is in the saved set but not in the sequence, so it never counts.
    EXPECT_EQ(record.UnlockedOrdersCategoriesInOrder(), (std::vector<OrdersCategory>{A, B, D}));
    EXPECT_FALSE(record.IsOrdersCategoryUnlocked(OrdersCategory::Brew));
    EXPECT_FALSE(record.IsOrdersCategoryUnlocked(C));
    EXPECT_TRUE(record.IsOrdersCategoryUnlocked(D));
    EXPECT_FALSE(record.IsAllOrdersCategoriesUnlocked());

    record.SetOrdersCategoryUnlocked(C);
    EXPECT_EQ(record.UnlockedOrdersCategoriesInOrder(), (std::vector<OrdersCategory>{A, B, C, D}));
    EXPECT_TRUE(record.IsAllOrdersCategoriesUnlocked());

    // Empties only the saved set; entries that need no levels stay open in the ordered list.
    record.LockAllCategories();
    EXPECT_TRUE(record.UnlockedOrdersCategories().empty());
    EXPECT_EQ(record.UnlockedOrdersCategoriesInOrder(), (std::vector<OrdersCategory>{A, B, D}));

    record.UnlockAllCategories();
    EXPECT_EQ(record.UnlockedOrdersCategories().size(), 20u);
    EXPECT_TRUE(record.IsOrdersCategoryUnlocked(C));
}

TEST_F(GameSaveDataCategoriesTest, NextUnlockedCategoryStepsThroughTheOrderedList) {
    GameSaveData& record = GameSaveData::Instance();
    struct Case {
        OrdersCategory from;
        OrdersCategory next;
    };
    // Ordered list [A, B, D].
    const Case cases[] = {{A, B}, {B, D}, {D, A}, {C, A}, {OrdersCategory::Brew, A}};
    // D is last and wraps to A. C and Brew are not in the list, and a category that is not found
    // also leads to the first entry.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        EXPECT_EQ(record.GetNextUnlockedOrdersCategory(c.from), c.next);
    }
    // Without an argument it starts from the current category, here the initial B.
    EXPECT_EQ(record.GetNextUnlockedOrdersCategory(), D);
}

TEST_F(GameSaveDataCategoriesTest, NextUnlockedCategoryWhenAllAreOpenIsDrawnAvoidingTheCurrent) {
    struct Case {
        const char* name;
        OrdersCategory current;
        int drawn;
        // A draw that hits the current category moves one entry on. The last entry is never drawn,
        // so that step stays inside the sequence: at C, draw 2 is C again and the answer is D.
        OrdersCategory next;
    };
    // Sequence [A, B, C, D], all unlocked: the draw is among the first three entries.
    const Case cases[] = {
        {"another category", A, 2, C},
        {"the current one steps on", B, 1, C},
        {"the current at the last drawable place", C, 2, D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSaveData& record = GameSaveData::Instance();
        record.UnlockAllCategories();
        record.SetCurrentOrderCategory(c.current);
        Tovik::test::RandomScript script;
        script.Index(c.drawn, 3);
        EXPECT_EQ(record.GetNextUnlockedOrdersCategory(), c.next);
        EXPECT_EQ(script.drawsTaken(), 1u);
    }

    Relaunch();
    InstallSettings(R"({"_ordersCategoriesUnlockSequence":[{"Category":8,"Levels":0}]})",
                    R"({"_randomLevels":[{}]})");
    // With one entry there is nothing to choose between, so the category follows itself and no
    // draw is taken.
    Tovik::test::RandomScript none;
    EXPECT_EQ(GameSaveData::Instance().GetNextUnlockedOrdersCategory(), OrdersCategory::Drinks);
    EXPECT_EQ(none.drawsTaken(), 0u);
}

TEST_F(GameSaveDataCategoriesTest, NextLockedCategorySearchesOnFromTheCategoryAndWraps) {
    GameSaveData& record = GameSaveData::Instance();
    struct Case {
        const char* name;
        OrdersCategory from;
        // The search starts after the given category, wraps round and looks at that category last.
        // From D it passes A and B and reaches C.
        std::optional<OrdersCategory> locked;
    };
    // Only C is locked.
    const Case cases[] = {
        {"from the locked one itself, found last", C, C},
        {"from before it", A, C},
        {"from after it, wrapping", D, C},
        {"from outside the sequence", OrdersCategory::Brew, C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(record.GetNextLockedOrdersCategory(c.from), c.locked);
    }
    EXPECT_EQ(record.GetNextLockedOrdersCategory(), C);

    record.SetOrdersCategoryUnlocked(C);
    EXPECT_EQ(record.GetNextLockedOrdersCategory(A), std::nullopt);
    EXPECT_EQ(record.GetNextLockedOrdersCategory(), std::nullopt);
}

TEST_F(GameSaveDataCategoriesTest, NextLockedCategoryIsNoneWhenEveryEntryIsOpenButRowsRemain) {
    // Five rows but only four sequence entries: never all unlocked, yet nothing is locked.
    Relaunch();
    InstallSettings(MixedSequence, R"({"_randomLevels":[{},{},{},{},{}]})");
    GameSaveData& record = GameSaveData::Instance();
    record.SetOrdersCategoryUnlocked(C);
    // Completeness is measured against the five rows but the search runs over the four entries, so
    // it must end without a find.
    EXPECT_FALSE(record.IsAllOrdersCategoriesUnlocked());
    EXPECT_EQ(record.GetNextLockedOrdersCategory(A), std::nullopt);
}

TEST_F(GameSaveDataCategoriesTest, EmptyUnlockSequenceAnswersSafelyWithALogLine) {
    Relaunch();
    InstallSettings("{}", FourRows);
    engine::LogCapture log;
    GameSaveData& record = GameSaveData::Instance();

    EXPECT_EQ(record.CurrentOrderCategory(), OrdersCategory::Burger);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unlock sequence is empty"));
    EXPECT_TRUE(record.UnlockedOrdersCategoriesInOrder().empty());
    // With no open category to step to, the given one comes back; without an argument that is the
    // Burger fallback.
    EXPECT_EQ(record.GetNextUnlockedOrdersCategory(C), C);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no order category is unlocked"));
    EXPECT_EQ(record.GetNextUnlockedOrdersCategory(), OrdersCategory::Burger);
    EXPECT_EQ(record.GetNextLockedOrdersCategory(), std::nullopt);
    // Nothing was stored, so proper settings later still find the real start.
    EXPECT_TRUE(SavedTree(record)["CurrentOrderCategory"].is_null());
}

TEST_F(GameSaveDataCategoriesTest, OrderModeIsAdoptedFromTheSettingsAndClearsTheForcedCategory) {
    GameSaveData& record = GameSaveData::Instance();
    record.SetForcedOrderCategory(C);
    // The first read finds no stored mode and adopts false from the settings. Going from unset to
    // false counts as a change, so the forced category is dropped.
    EXPECT_FALSE(record.IsFixedOrderSequenceMode());
    EXPECT_EQ(record.ForcedOrderCategory(), std::nullopt);
    EXPECT_EQ(SavedTree(record)["IsFixedOrderSequenceMode"], false);

    // The same value changes nothing.
    record.SetForcedOrderCategory(C);
    record.SetIsFixedOrderSequenceMode(false);
    EXPECT_EQ(record.ForcedOrderCategory(), C);

    // Puts the mode back to unset, so that a later read can adopt it from the settings again.
    record.UpdateOrdersSequenceType();
    EXPECT_TRUE(SavedTree(record)["IsFixedOrderSequenceMode"].is_null());
}

TEST_F(GameSaveDataCategoriesTest, SwitchingToTheFixedSequenceUnlocksPassedCategories) {
    Relaunch();
    // Windows: A from level 0, B from 2, C from 5.
    InstallSettings(R"({"_useUnlockOrderAsPlayOrder":true,"_ordersCategoriesUnlockSequence":[
        {"Category":2,"Levels":2},{"Category":3,"Levels":3},{"Category":4,"Levels":5}]})",
                    FourRows);
    GameSaveData& record = GameSaveData::Instance();
    // Level 2 opens B's window, so A and B count as reached and C does not. This is set before the
    // first read of the mode, which does the unlocking.
    record.SetCompletedCommonLevels(2);
    record.SetForcedOrderCategory(D);
    EXPECT_TRUE(record.IsFixedOrderSequenceMode());
    EXPECT_EQ(record.UnlockedOrdersCategories(), (std::set<OrdersCategory>{A, B}));
    EXPECT_EQ(record.UnlockedOrdersCategoriesInOrder(), (std::vector<OrdersCategory>{A, B}));
    EXPECT_EQ(record.ForcedOrderCategory(), std::nullopt);

    // Switching off unlocks nothing more.
    record.SetCompletedCommonLevels(9);
    // At 9 levels C's window is reached as well, yet only switching the mode on unlocks by level.
    record.SetIsFixedOrderSequenceMode(false);
    EXPECT_EQ(record.UnlockedOrdersCategories(), (std::set<OrdersCategory>{A, B}));
}

}  // namespace
