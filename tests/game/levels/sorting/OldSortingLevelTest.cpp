/*
 * Checks that target settings without a level type of their own are played by OldSortingLevel, and
 * that such a level counts as completed when it is ended properly. The fixture builds one table
 * with a single generator and two boxes, and a helper drives a level through its hooks in the
 * order a real part would, stopping before the end hook. Each test then decides whether to call
 * that hook, which reports the stage as complete and raises the saved counter. The counter lives
 * in the shared save data, so it adds up from one level to the next within a test. Level types
 * have to be registered before a level is asked for by its setting.
 */
#include "game/levels/sorting/OldSortingLevel.h"

#include "game/levels/LevelTypes.h"

#include "game/flow/AnalyticsHelper.h"
#include "game/flow/LevelSetting.h"
#include "tests/game/levels/sorting/FoodLevelTestKit.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace food_level_test {
namespace {

class OldSortingLevelTest : public FoodLevelFixture {
protected:
    void SetUp() override {
        FoodLevelFixture::SetUp();
        apple_ = &Template("Apple", 1);
        pear_ = &Template("Pear", 2);
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("Table");
        table_ = &object->AddComponent<level_test::TestTable>();
        table_->generators.emplace_back(&MakeGenerator(object->transform(), "Gen"));
        // One box for each kind, in the order apple, pear, which is also the order the customer
        // asks for in the helper below.
        for (Item* wanted : {apple_, pear_}) {
            TargetBox& box = BoxOf<TargetBox>("Box", true);
            box.InitWith(BaseBox::ItemList{engine::Ref<Item>(wanted)});
            boxes_.emplace_back(&box);
        }
    }

    // The controller's calls for one part, up to the last stage; true when the level asked for
    // no further stage.
    bool PlayUntilLastStage(BaseLevel& level) {
        // Input and table are prepared before the start, and the stage is asked for after
        // LevelStarted. The end hook is left out on purpose of this helper: calling it or not is
        // what separates a finished part from an abandoned one.
        level.PrepareInput();
        level.PrepareLevelToStart(*table_, boxes_);
        level.StartLevel(*table_, boxes_);
        level.LevelStarted();
        const BaseLevel::StageAnswer answer =
            level.RunNextStage(*table_, boxes_, OrderOf({apple_, pear_}));
        // Both halves of the answer must be empty; either one being set would mean that the level
        // wants to go on.
        return !answer.first && !answer.second;
    }

    Item* apple_ = nullptr;
    Item* pear_ = nullptr;
    level_test::TestTable* table_ = nullptr;
    std::vector<engine::Ref<TargetBox>> boxes_;
};

TEST_F(OldSortingLevelTest, SettingsWithoutTheirOwnTypePlayAsClassicSorting) {
    RegisterLevelTypes();
    // The last two values are made by a cast and have no name here, so they show that even an
    // unknown number, above or below the named ones, still yields a level.
    const TargetSetting settings[] = {
        TargetSetting::BaseBoxes,
        TargetSetting::SushiCircle,
        TargetSetting::Donuts,
        TargetSetting::Memorizer,
        TargetSetting::HorrorIceCream,
        TargetSetting::HorrorRefrigerator,
        TargetSetting::HorrorDonuts,
        TargetSetting::HorrorMemorizer,
        TargetSetting(99),
        TargetSetting(-1),
    };
    // Opened before the first lookup, so that the check at the end covers all ten settings:
    // falling back to classic sorting must not log a line.
    engine::LogCapture log;
    int finished = CompletedSortingLevels();
    for (const TargetSetting setting : settings) {
        SCOPED_TRACE(static_cast<int>(setting));
        const std::unique_ptr<BaseLevel> level = LevelSetting::GetFor(setting);
        ASSERT_NE(level, nullptr);
        EXPECT_NE(dynamic_cast<OldSortingLevel*>(level.get()), nullptr);
        EXPECT_EQ(level->UIType(), UIContainerType::Jointed);
        EXPECT_FLOAT_EQ(level->DelayInTheEnd(), 1.0f);
        EXPECT_FALSE(level->FinalOrderGenerationDelayed());

        // Reports pile up across the passes, and the comparison below expects those of this pass
        // alone.
        recorder_.Clear();
        AnalyticsHelper::TrackLevelStarted(5, false);
        EXPECT_TRUE(PlayUntilLastStage(*level)) << "one stage";
        // Goes before TrackLevelCompleted, because the expected reports have the stage complete
        // ahead of the level.
        level->PrepareLevelToEnd();
        AnalyticsHelper::TrackLevelCompleted();
        EXPECT_EQ(Reports(),
                  (std::vector<std::string>{"LevelStart(5)", "StageStart(old_sort, 1)",
                                            "StageComplete(old_sort, 1)", "LevelComplete(5, 0)"}));
        EXPECT_EQ(CompletedSortingLevels(), ++finished);
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(OldSortingLevelTest, RegistrationCanBeRepeatedAndLeavesOtherTypesTheirOwn) {
    // A type registered by another family before or after keeps its setting.
    class Other : public BaseLevel {
    protected:
        std::string TrackingName() const override { return "other"; }
    };
    // A setting no family of the game registers.
    constexpr auto Unbuilt = static_cast<TargetSetting>(40);
    LevelSetting::Register<Other>(Unbuilt);
    // Run twice, after the foreign type is in place: neither call may throw that type out or
    // disturb the classic settings.
    RegisterLevelTypes();
    RegisterLevelTypes();
    // The level is a temporary that dies with this statement, so the cast result may be compared
    // with null but not kept.
    EXPECT_NE(dynamic_cast<Other*>(LevelSetting::GetFor(Unbuilt).get()), nullptr);
    EXPECT_NE(dynamic_cast<OldSortingLevel*>(LevelSetting::GetFor(TargetSetting::BaseBoxes).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<OldSortingLevel*>(LevelSetting::GetFor(TargetSetting::Donuts).get()),
              nullptr);
}

// Starting from 4, the counter goes 5, 5, 6, 6. The repeated pairs show that an abandoned part
// neither adds to the count nor spoils the next finished one.
TEST_F(OldSortingLevelTest, FinishedPartsCountAndAbandonedOnesDoNot) {
    GameSaveData::Instance().SetCompletedSortingLevels(4);
    struct Step {
        const char* name;
        bool finished;
        int expected;
    };
    const Step steps[] = {
        {"finished", true, 5},
        {"abandoned after its start", false, 5},
        {"finished again", true, 6},
        {"abandoned again", false, 6},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        auto level = std::make_unique<OldSortingLevel>();
        // A restart from the pause menu drops the level without its end hook.
        ASSERT_TRUE(PlayUntilLastStage(*level));
        if (step.finished) {
            level->PrepareLevelToEnd();
        }
        // The level is destroyed before the counter is read, so a count made on destruction would
        // show up here as well.
        level.reset();
        EXPECT_EQ(CompletedSortingLevels(), step.expected);
    }
}

}  // namespace
}  // namespace food_level_test
