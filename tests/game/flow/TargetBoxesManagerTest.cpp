/*
 * Checks how a TargetBoxesManager turns a customer's order into a row of target boxes and reports
 * their progress. The fixture makes three item templates and a manager, and writes its three
 * events into one list so that their order can be compared. Tests call Init for a new part or a
 * restart, or ManualInitBoxes with ready-made boxes, then complete or fail boxes and read the
 * counts. The last tests cover who keeps a box when the set is replaced, cleared or has a box
 * unlinked.
 */
#include "game/flow/TargetBoxesManager.h"

#include "tests/engine/EngineFixture.h"
#include "tests/game/flow/LevelTestKit.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace level_test {
namespace {

using engine::Vector3;
using engine::test::Near;

class TargetBoxesManagerTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        RegisterOrderBox();
        a_ = &Template("A", 1);
        b_ = &Template("B", 2);
        c_ = &Template("C", 3);
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("Boxes");
        manager_ = &root->AddComponent<TargetBoxesManager>();
        manager_->PartialTargetCompleted.Subscribe([this] { events_.push_back("Partial"); });
        manager_->AllTargetsCompleted.Subscribe([this] { events_.push_back("All"); });
        manager_->SomeTargetFailed.Subscribe([this] { events_.push_back("Failed"); });
    }

    TargetBox& BoxAt(int index) const {
        // The at() call throws for an index past the end, so a missing box fails the test instead
        // of reading outside the list.
        TargetBox* box = manager_->Boxes().at(static_cast<std::size_t>(index)).get();
        EXPECT_NE(box, nullptr);
        return *box;
    }

    Item* a_ = nullptr;
    Item* b_ = nullptr;
    Item* c_ = nullptr;
    TargetBoxesManager* manager_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(TargetBoxesManagerTest, LayoutFollowsTheSortMode) {
    struct Case {
        const char* name;
        std::vector<int> targets;  // 1 A, 2 B, 3 C
        SortMode sorting;
        float distance;
        std::vector<float> boxZ;
        std::vector<int> wanted;  // items wanted per box
        float rootZ;
    };
    // Boxes run along -z from the root, and the root moves forward by half the row's length to
    // centre it. Three boxes 1.5 apart span 3, so the root is at 1.5 and the boxes end up at 1.5,
    // 0 and -1.5. Two boxes 1 apart give 0.5, and a single box gives 0.
    const Case cases[] = {
        {"three items, three boxes",
         {1, 2, 3},
         SortMode::OneItemOneBox,
         1.5f,
         {0.0f, -1.5f, -3.0f},
         {1, 1, 1},
         1.5f},
        {"copies share a box",
         {1, 1, 2},
         SortMode::OneItemOneBox,
         1.0f,
         {0.0f, -1.0f},
         {2, 1},
         0.5f},
        {"all in one box", {1, 1, 2}, SortMode::AllInOneBox, 1.5f, {0.0f}, {3}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Item*> targets;
        for (const int t : c.targets) {
            targets.push_back(t == 1 ? a_ : t == 2 ? b_ : c_);
        }
        // A leftover z of 9 matches none of the expected values, so a root that Init failed to
        // place would be noticed.
        manager_->transform().SetLocalPosition({0.0f, 0.0f, 9.0f});
        manager_->SetDistanceBetweenBoxes(c.distance);
        // The cases share one manager, so from the second on, Init also has to replace the boxes
        // of the case before.
        manager_->Init(OrderOf(targets, c.sorting), false);

        ASSERT_EQ(manager_->BoxesCount(), static_cast<int>(c.boxZ.size()));
        EXPECT_EQ(manager_->TotalTargets(), manager_->BoxesCount());
        EXPECT_TRUE(Near(manager_->transform().localPosition(), {0.0f, 0.0f, c.rootZ}));
        for (int i = 0; i < manager_->BoxesCount(); ++i) {
            SCOPED_TRACE("box " + std::to_string(i));
            TargetBox& box = BoxAt(i);
            EXPECT_EQ(box.transform().parent(), &manager_->transform());
            EXPECT_EQ(box.ItemsTarget(), c.wanted[static_cast<std::size_t>(i)]);
            // The appear animation waits for gameplay, 0.1 s later per box.
            const float played = box.PlayAnimateIn();
            // The returned time covers the delay and the animation. Without AppearTime, box 0
            // leaves 0.2 s and box 2 leaves 0.4 s.
            EXPECT_NEAR(played - TargetBox::AppearTime, 0.2f + 0.1f * static_cast<float>(i), 1e-5f);
        }
        // The resting places are compared after the appear animations started above have had 75
        // steps to run.
        Steps(75);
        for (int i = 0; i < manager_->BoxesCount(); ++i) {
            EXPECT_TRUE(Near(BoxAt(i).transform().localPosition(),
                             {0.0f, 0.0f, c.boxZ[static_cast<std::size_t>(i)]}))
                << "box " << i;
        }
    }
}

TEST_F(TargetBoxesManagerTest, FirstBoxWantsTheCopiesOfTheFirstItem) {
    manager_->Init(OrderOf({a_, a_, b_}), false);
    ASSERT_EQ(manager_->BoxesCount(), 2);
    ASSERT_EQ(BoxAt(0).TargetItems().size(), 2u);
    // Items are matched with Item::Comparer and not by address, so the box may hold something
    // other than the template pointer itself.
    EXPECT_TRUE(Item::Comparer(BoxAt(0).TargetItems()[0].get(), a_));
    EXPECT_TRUE(Item::Comparer(BoxAt(0).TargetItems()[1].get(), a_));
    ASSERT_EQ(BoxAt(1).TargetItems().size(), 1u);
    EXPECT_TRUE(Item::Comparer(BoxAt(1).TargetItems()[0].get(), b_));
}

TEST_F(TargetBoxesManagerTest, CompletionsReportPartialThenAllAndSoundEachTime) {
    MakeSound({"_targetCompleted"});
    CountingTaptic& taptic = MakeTaptic();
    manager_->Init(OrderOf({a_, b_}), false);

    // The second box is completed first, which shows that the order of completion is free. One
    // target is then left, so "All" must not be reported yet.
    BoxAt(1).CompleteCollection();
    EXPECT_EQ(events_, (std::vector<std::string>{"Partial"}));
    EXPECT_EQ(PlaysOf("_targetCompleted"), 1u);
    EXPECT_EQ(manager_->TotalTargets(), 1);

    BoxAt(0).CompleteCollection();
    // The last completion reports "Partial" as well, and does so before "All". A listener to both
    // events therefore hears of the last box twice.
    EXPECT_EQ(events_, (std::vector<std::string>{"Partial", "Partial", "All"}));
    EXPECT_EQ(PlaysOf("_targetCompleted"), 2u) << "the last box sounds once";
    EXPECT_EQ(taptic.Count("success"), 2);

    BoxAt(0).InvokeTargetFailedEvent();
    EXPECT_EQ(events_.back(), "Failed");
    EXPECT_EQ(manager_->TotalTargets(), 0) << "a failure leaves the count";
}

TEST_F(TargetBoxesManagerTest, RestartReusesTheBoxesAndReportsOnce) {
    manager_->Init(OrderOf({a_, b_}), false);
    const engine::InstanceId first = BoxAt(0).instanceId();
    const engine::InstanceId second = BoxAt(1).instanceId();
    // One box is completed before the restart, leaving one target. The restart has to bring the
    // count back to two.
    BoxAt(0).CompleteCollection();
    events_.clear();

    manager_->Init(OrderOf({a_, b_}), true);
    // Restarting twice would double the event binding if the old one were kept, and the single
    // completion below would then be reported as two.
    manager_->Init(OrderOf({a_, b_}), true);
    ASSERT_EQ(manager_->BoxesCount(), 2);
    EXPECT_EQ(BoxAt(0).instanceId(), first);
    EXPECT_EQ(BoxAt(1).instanceId(), second);
    EXPECT_EQ(manager_->TotalTargets(), 2);
    // This is the box completed before the restart, so one item left means that its progress was
    // reset while the object stayed the same.
    EXPECT_EQ(BoxAt(0).ItemsLeft(), 1) << "re-initialised in place";

    BoxAt(1).CompleteCollection();
    EXPECT_EQ(events_, (std::vector<std::string>{"Partial"})) << "bound twice, reports once";
}

TEST_F(TargetBoxesManagerTest, RestartWithTooFewBoxesMakesTheMissingOnes) {
    manager_->Init(OrderOf({a_}), false);
    const engine::InstanceId first = BoxAt(0).instanceId();
    // Capturing starts after the first Init, so the two errors belong to the restart: one box
    // exists, three are needed, and each missing one logs an error.
    engine::LogCapture log;
    manager_->Init(OrderOf({a_, b_, c_}), true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    ASSERT_EQ(manager_->BoxesCount(), 3);
    // The box that was already there is kept and takes the first place; the new ones are added
    // behind it.
    EXPECT_EQ(BoxAt(0).instanceId(), first);
    EXPECT_EQ(manager_->TotalTargets(), 3);
    EXPECT_TRUE(Item::Comparer(BoxAt(2).TargetItems().at(0).get(), c_));
}

TEST_F(TargetBoxesManagerTest, ManualPartsKeepTheBoxesTheyWereGiven) {
    TargetBox& own = BoxOf<TargetBox>("Own", true, 901);
    own.transform().SetLocalPosition({4.0f, 0.0f, 0.0f});
    manager_->Init(OrderOf({a_, b_}), false);
    const engine::Ref<TargetBox> catalogueBox(&BoxAt(0));
    // The root is moved after the normal Init has placed it, so the check for z 7 below shows that
    // a manual part doesn't arrange the row again.
    manager_->transform().SetLocalPosition({0.0f, 0.0f, 7.0f});

    const CustomersOrder manual = OrderOf({a_, a_}, SortMode::ManualBoxesInit);
    manager_->ManualInitBoxes(manual, std::vector<engine::Ref<TargetBox>>{engine::Ref(&own)});
    Steps(1);
    EXPECT_FALSE(catalogueBox) << "the previous boxes are cleared";
    ASSERT_EQ(manager_->BoxesCount(), 1);
    EXPECT_EQ(BoxAt(0).instanceId(), own.instanceId());
    EXPECT_EQ(own.ItemsTarget(), 2);
    // A box handed in by hand gets its items but no appear animation, and it keeps the position it
    // had.
    EXPECT_FALSE(own.HasPreparedAnimateIn());
    EXPECT_TRUE(Near(own.transform().localPosition(), {4.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(manager_->transform().localPosition(), {0.0f, 0.0f, 7.0f}));

    own.CompleteCollection();
    EXPECT_EQ(events_, (std::vector<std::string>{"Partial", "All"}));

    // A manual part with no boxes of its table keeps the ones there and counts them again.
    manager_->Init(manual, false);
    EXPECT_EQ(manager_->BoxesCount(), 1);
    // Completing the box had brought the count to 0, so a 1 here shows that the box was counted
    // afresh.
    EXPECT_EQ(manager_->TotalTargets(), 1);
}

TEST_F(TargetBoxesManagerTest, UnlinkedBoxSurvivesTheNextClearing) {
    manager_->Init(OrderOf({a_, b_}), false);
    TargetBox& handed = BoxAt(0);
    const engine::Ref<TargetBox> handedRef(&handed);
    const engine::Ref<TargetBox> other(&BoxAt(1));
    // Unlinking takes the box off the manager's list without destroying it, so from here on
    // ClearBoxes no longer reaches it.
    manager_->UnlinkBox(handed);
    EXPECT_EQ(manager_->BoxesCount(), 1);

    manager_->ClearBoxes();
    Steps(1);
    EXPECT_TRUE(handedRef);
    EXPECT_FALSE(other);
    EXPECT_EQ(manager_->BoxesCount(), 0);

    // A box already gone is skipped by the clearing.
    manager_->Init(OrderOf({a_}), false);
    // The box is destroyed behind the manager's back, which leaves its list with an entry whose
    // object is gone.
    engine::Destroy(&BoxAt(0).gameObject());
    Steps(1);
    engine::LogCapture log;
    manager_->ClearBoxes();
    // The whole log must be empty, so not even a warning is accepted for the missing box.
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace level_test
