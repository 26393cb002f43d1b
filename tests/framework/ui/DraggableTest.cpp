/*
 * Checks how drag handlers' answers are combined and how they end up in the component's cancel
 * flags. Handlers return true to cancel; the tests feed them through a plain list, through an
 * event, and through the drag callbacks of a component. Call counters show that handlers really
 * run, apart from what they answer.
 */
#include "framework/ui/Draggable.h"

#include "tests/framework/FrameworkFixture.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PlexaTools {
namespace {

using engine::PointerEventData;

class DraggableTest : public test::FrameworkFixture {};

TEST_F(DraggableTest, InvokeCallsEveryHandlerAndOrsTheirAnswers) {
    struct Case {
        const char* name;
        std::vector<bool> answers;
        bool cancelled;
    };
    // The rows with an early true matter most: stopping at the first true would give the right
    // answer but too few calls.
    const Case cases[] = {
        {"empty", {}, false},
        {"true false true", {true, false, true}, true},
        {"all false", {false, false}, false},
        {"true first", {true, false, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        std::vector<DragHandler> handlers;
        DragHandlers event;
        for (const bool answer : c.answers) {
            // The answer is captured by value because the loop variable is gone by the time the
            // handler runs; the counter is shared by reference.
            handlers.push_back([&calls, answer](PointerEventData&) {
                ++calls;
                return answer;
            });
            event.Subscribe(handlers.back());
        }
        PointerEventData data;
        EXPECT_EQ(DraggableExtensions::Invoke(handlers, data), c.cancelled);
        EXPECT_EQ(calls, static_cast<int>(c.answers.size()));
        EXPECT_EQ(DraggableExtensions::Invoke(event, data), c.cancelled);
        // The counter is not reset between the two overloads, so three handlers give 3 and then 6.
        EXPECT_EQ(calls, static_cast<int>(2 * c.answers.size()));
    }
}

TEST_F(DraggableTest, EachFlagKeepsTheLatestAnswerOfItsKind) {
    auto& draggable = engine::GameObject::Create("Lever")->AddComponent<Draggable>();
    EXPECT_FALSE(draggable.IsDragBeganCancelled);
    bool veto = true;
    int calls = 0;
    const engine::SubscriptionId id = draggable.Dragged.Subscribe([&](PointerEventData&) {
        ++calls;
        return veto;
    });
    // Subscribed after the vetoing handler, so a flag that kept just the last answer would read
    // false.
    draggable.Dragged.Subscribe([](PointerEventData&) { return false; });
    PointerEventData data;
    draggable.OnBeginDrag(data);
    draggable.OnDrag(data);
    EXPECT_FALSE(draggable.IsDragBeganCancelled);
    EXPECT_TRUE(draggable.IsDraggedCancelled);
    EXPECT_FALSE(draggable.IsDragEndedCancelled);

    // Unsubscribed, the vetoing handler is no longer called.
    draggable.Dragged.Unsubscribe(id);
    draggable.OnDrag(data);
    EXPECT_EQ(calls, 1);
    // The second drag overwrites the earlier true, as only the handler answering false is left.
    EXPECT_FALSE(draggable.IsDraggedCancelled);
}

TEST_F(DraggableTest, OneHandlerTwiceIsCalledTwiceAndRemovedOnceAtATime) {
    auto& draggable = engine::GameObject::Create("Lever")->AddComponent<Draggable>();
    int calls = 0;
    const DragHandler handler = [&](PointerEventData&) {
        ++calls;
        return false;
    };
    const engine::SubscriptionId first = draggable.DragEnded.Subscribe(handler);
    draggable.DragEnded.Subscribe(handler);
    PointerEventData data;
    draggable.OnEndDrag(data);
    EXPECT_EQ(calls, 2);
    // The id names one subscription and not the handler, so the equal second one survives: two
    // calls before, one more after, three in all.
    draggable.DragEnded.Unsubscribe(first);
    draggable.OnEndDrag(data);
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace PlexaTools
