/*
 * Plays taps and drags through the input fixture onto one item and checks what its tap components
 * do with them. Each test builds an item, puts a counting action on its object and adds a
 * component that holds a pointer to that action, so the action's count records the accepted
 * gestures. Where a statement decides, refused gestures go to the StatementFailed event, which the
 * tests collect in a list. Collider state is read after the gesture and, for the timed pause,
 * again after a number of simulation steps.
 */
#include "game/items/DoActionTapInvoker.h"
#include "game/items/OptionalTapInvoker.h"
#include "game/items/SimpleTapModule.h"

#include "tests/game/items/ItemInputKit.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;
using vendel::test::CountingAction;

class TapModulesTest : public vendel::test::ItemInputFixture {
protected:
    // A press at (50, 50) dragged well past the 10-pixel threshold, then lifted.
    static void DragAcross() {
        // The first move alone covers 40 pixels, so the drag attempt is raised there; the second
        // move arrives while the press is already past the threshold.
        Down({50.0f, 50.0f});
        MoveTo({50.0f, 90.0f});
        MoveTo({60.0f, 95.0f});
        Up();
    }

    // True only when both switches are on, so an EXPECT_FALSE on it passes if just one of them is
    // off. The item must have a collider and a rigidbody, because neither pointer is checked.
    static bool CollidersOn(const Item& item) {
        return item.GetComponent<engine::Collider>()->enabled() &&
               item.Rigidbody()->detectCollisions();
    }
};

// The counts add up over a row: afterDrag includes the earlier tap, so 1 then 1 means the drag was
// ignored and 1 then 2 means it counted once.
TEST_F(TapModulesTest, InvokerRunsItsActionOnTapsAndOnDragStartsOnlyWhenAccepted) {
    struct Case {
        const char* name;
        bool acceptDragAttempt;
        int afterTap;
        int afterDrag;
    };
    const Case cases[] = {
        {"drag attempts ignored", false, 1, 1},
        {"drag attempt counts as one tap", true, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh world, otherwise the previous row's apple would still lie at the
        // same position. The calls stay paired with the SetUp before and the TearDown after the
        // test body.
        TearDown();
        SetUp();
        Item& item = MakeItem("Apple", Vector3::zero());
        auto& action = item.gameObject().AddComponent<CountingAction>();
        item.gameObject().AddComponent<DoActionTapInvoker>(&action, c.acceptDragAttempt);

        Tap({50.0f, 50.0f});
        EXPECT_EQ(action.count, c.afterTap);
        DragAcross();
        EXPECT_EQ(action.count, c.afterDrag);
    }
}

TEST_F(TapModulesTest, DisabledInvokerIgnoresTaps) {
    Item& item = MakeItem("Apple", Vector3::zero());
    auto& action = item.gameObject().AddComponent<CountingAction>();
    // Drag attempts are accepted here, so both gestures below would count if the invoker were
    // enabled.
    auto& invoker = item.gameObject().AddComponent<DoActionTapInvoker>(&action, true);

    invoker.SetEnabled(false);
    Tap({50.0f, 50.0f});
    DragAcross();
    EXPECT_EQ(action.count, 0);

    // Enabled again, each tap runs the action exactly once.
    invoker.SetEnabled(true);
    Tap({50.0f, 50.0f});
    EXPECT_EQ(action.count, 1);
}

TEST_F(TapModulesTest, InvokerWithoutAnActionWarnsOncePerTap) {
    Item& item = MakeItem("Apple", Vector3::zero());
    item.gameObject().AddComponent<DoActionTapInvoker>();
    engine::LogCapture log;

    Tap({50.0f, 50.0f});

    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "no action"), 1u);
}

TEST_F(TapModulesTest, SimpleTapModuleWithoutAStatementFailsEveryTap) {
    Item& item = MakeItem("Apple", Vector3::zero());
    auto& action = item.gameObject().AddComponent<CountingAction>();
    auto& tap = item.gameObject().AddComponent<SimpleTapModule>(&action, true);
    std::vector<Item*> failed;
    tap.StatementFailed.Subscribe([&failed](Item& which) { failed.push_back(&which); });

    Tap({50.0f, 50.0f});
    DragAcross();

    EXPECT_EQ(action.count, 0);
    // Two entries, one for the tap and one for the drag attempt, which this module is told to
    // accept. A refusal also leaves the colliders on.
    EXPECT_EQ(failed, (std::vector<Item*>{&item, &item}));
    EXPECT_TRUE(CollidersOn(item));
}

TEST_F(TapModulesTest, AcceptedTapPausesTheCollidersForATenthOfASecond) {
    Item& item = MakeItem("Apple", Vector3::zero());
    auto& action = item.gameObject().AddComponent<CountingAction>();
    auto& tap = item.gameObject().AddComponent<SimpleTapModule>(&action, false);
    tap.Statement = [](Item&) { return true; };

    Tap({50.0f, 50.0f});
    EXPECT_EQ(action.count, 1);
    EXPECT_FALSE(CollidersOn(item));

    Steps(4);  // 0.08 s after the tap
    EXPECT_FALSE(CollidersOn(item));
    // Six steps make 0.12 s, past the 0.1 s pause, while the four before made only 0.08 s.
    Steps(2);
    EXPECT_TRUE(CollidersOn(item));
}

TEST_F(TapModulesTest, DragAttemptInTapModeIsATapAndEndsTheDragAtOnce) {
    Item& item = MakeItem("Apple", Vector3::zero());
    auto& action = item.gameObject().AddComponent<CountingAction>();
    auto& tap = item.gameObject().AddComponent<SimpleTapModule>(&action, true);
    tap.Statement = [](Item&) { return true; };
    int began = 0;
    int ended = 0;
    int dragged = 0;
    item.DragBegan.Subscribe([&began](Item&, engine::PointerEventData&) { ++began; });
    item.Dragged.Subscribe([&dragged](Item&, engine::PointerEventData&) { ++dragged; });
    item.DragEnded.Subscribe([&ended](Item&, engine::PointerEventData&) { ++ended; });

    Down({50.0f, 50.0f});
    MoveTo({50.0f, 90.0f});
    // The action has run before the pointer is lifted: crossing the threshold is enough, and the
    // drag is over within the same move.
    EXPECT_EQ(action.count, 1);
    EXPECT_FALSE(item.IsDragging());
    EXPECT_EQ(ended, 1);

    // The rest of the press neither drags nor ends the drag a second time.
    MoveTo({60.0f, 95.0f});
    Up();
    EXPECT_EQ(began, 1);
    EXPECT_EQ(dragged, 0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(action.count, 1);
}

TEST_F(TapModulesTest, OptionalInvokerWithAFalseStatementReportsTheItemAndKeepsItsColliders) {
    Item& item = MakeItem("Apple", Vector3::zero());
    auto& action = item.gameObject().AddComponent<CountingAction>();
    auto& invoker = item.gameObject().AddComponent<OptionalTapInvoker>(&action, false);
    bool allowed = false;
    invoker.Statement = [&allowed](Item&) { return allowed; };
    std::vector<Item*> failed;
    invoker.StatementFailed.Subscribe([&failed](Item& which) { failed.push_back(&which); });

    Tap({50.0f, 50.0f});
    // With drag attempts not accepted, this single tap is the one source of failures, so the list
    // holds the item once.
    EXPECT_EQ(failed, std::vector<Item*>{&item});
    EXPECT_EQ(action.count, 0);
    EXPECT_TRUE(CollidersOn(item));

    // The statement reads this variable by reference and is asked again on each tap, so the change
    // takes effect without setting it anew.
    allowed = true;
    Tap({50.0f, 50.0f});
    EXPECT_EQ(action.count, 1);
    EXPECT_EQ(failed.size(), 1u);
    EXPECT_TRUE(CollidersOn(item));
}

}  // namespace
