// Sweets sorting and the candy shovel: their names, counters and the customer's candies box.

#include "game/levels/sweets/CandyShovelLevel.h"
#include "game/levels/sweets/SweetsSortingLevel.h"

#include "game/flow/AnalyticsHelper.h"
#include "game/items/ItemsGenerator.h"
#include "tests/game/levels/sorting/FoodLevelTestKit.h"

#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace food_level_test {
namespace {

class SweetsLevelTest : public FoodLevelFixture {};

// Both levels go through the same run: register templates, play one stage, then ask for the
// customer's box and the final order generator. The rows differ only in what a level says of
// itself: tracking name, container type and whether its stage raises the count of completed
// sorting levels.
TEST_F(SweetsLevelTest, EachLevelReportsItsNameCountersAndHandsOverTheCandiesBox) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<BaseLevel>()> make;
        const char* tracking;
        UIContainerType ui;
        int sortingCounted;
    };
    const Case cases[] = {
        {"sweets sorting",
         [] { return std::unique_ptr<BaseLevel>(std::make_unique<SweetsSortingLevel>()); },
         "sweets", UIContainerType::Jointed, 1},
        {"candy shovel",
         [] { return std::unique_ptr<BaseLevel>(std::make_unique<CandyShovelLevel>()); },
         "candy_shovel", UIContainerType::Scales, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Engine and fixture are rebuilt for each row, since reports and counts must not carry
        // over: the second row expects 0 completed sorting levels right after the first expects 1.
        engine::Engine::Shutdown();
        SetUp();
        // The bag is the other box the level could hand out, so the name check further down has
        // something to tell apart.
        RegisterBag();
        TargetBox& candies = BoxOf<TargetBox>("CandiesBox", false, 951);
        library_->SetCandiesTargetBox(TemplateLink<TargetBox>(candies));
        Item& gumdrop = Template("Gumdrop", 1);
        Item& caramel = Template("Caramel", 2);
        const std::unique_ptr<BaseLevel> level = c.make();
        EXPECT_EQ(level->UIType(), c.ui);
        EXPECT_FLOAT_EQ(level->ResultScreenOrderOffsetY(), SweetsLevel::CandiesBoxOffsetY);

        engine::Ref<engine::GameObject> tableObject = engine::GameObject::Create("Table");
        level_test::TestTable& table = tableObject->AddComponent<level_test::TestTable>();
        // Cleared after the setup, so the list compared below begins with the LevelStart event
        // sent on the next line.
        recorder_.Clear();
        AnalyticsHelper::TrackLevelStarted(5, false);
        level->PrepareInput();
        level->PrepareLevelToStart(table, {});
        level->StartLevel(table, {});
        level->LevelStarted();
        const BaseLevel::StageAnswer answer = level->RunNextStage(table, {}, OrderOf({&gumdrop}));
        EXPECT_FALSE(answer.first) << "one stage";
        level->PrepareLevelToEnd();
        const std::string tracking = c.tracking;
        // The whole list is compared, so a repeated, missing or reordered event fails too.
        EXPECT_EQ(Reports(),
                  (std::vector<std::string>{"LevelStart(5)", "StageStart(" + tracking + ", 1)",
                                            "StageComplete(" + tracking + ", 1)"}));
        EXPECT_EQ(CompletedSortingLevels(), c.sortingCounted);

        engine::Ref<engine::GameObject> root = engine::GameObject::Create("BoxesRoot");
        const CustomersOrder order = OrderOf({&gumdrop, &caramel});
        TargetBox* box = level->GetBoxForCustomer(order, root->transform(), nullptr);
        ASSERT_NE(box, nullptr);
        // Names are compared rather than addresses, so a box built from the template passes as
        // long as it keeps the template's name.
        EXPECT_EQ(box->gameObject().name(), candies.gameObject().name())
            << "the candies box, not the bag";
        ASSERT_NE(level->FinalOrderGenerator(), nullptr);
        ASSERT_TRUE(level->FinalOrderGenerator()->ItemsToGenerate());
        EXPECT_EQ(level->FinalOrderGenerator()->ItemsToGenerate()->size(),
                  static_cast<std::size_t>(SweetsLevel::CandiesBoxItemsCount));
    }
}

}  // namespace
}  // namespace food_level_test
