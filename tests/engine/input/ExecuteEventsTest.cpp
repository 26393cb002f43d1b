/*
 * Sends pointer events to GameObjects and checks which handler components run, in what order, and
 * which object the hierarchy calls return. Recorder components append "label.event" lines to one
 * shared log, so a single comparison shows who was called. The tests build a small hierarchy, send
 * an event, then drain the log. Callbacks attached with On throw, destroy or disable something
 * while the event is still being delivered.
 */
#include "engine/input/ExecuteEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/PointerEventData.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/input/PointerTestKit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

using test::ClickRecorder;
using test::EventLog;
using test::EventRecorder;

class ExecuteEventsTest : public test::EngineFixture {
protected:
    Ref<GameObject> Make(const std::string& name, const Ref<GameObject>& parent = nullptr) {
        const Ref<GameObject> go = GameObject::Create(name);
        if (parent) {
            go->transform().SetParent(&parent->transform());
        }
        return go;
    }

    // Empties the log as it returns it, so the next check sees just the lines written since this
    // call.
    EventLog TakeLog() { return std::exchange(log, {}); }

    EventLog log;
    PointerEventData data;
};

TEST_F(ExecuteEventsTest, ExecuteReachesEveryEnabledHandlerOfThatObjectOnly) {
    const Ref<GameObject> parent = Make("parent");
    const Ref<GameObject> go = Make("go", parent);
    const Ref<GameObject> child = Make("child", go);
    parent->AddComponent<EventRecorder>(log, "parent");
    go->AddComponent<EventRecorder>(log, "first");
    // Sits between two enabled recorders, so a disabled handler has to be stepped over without
    // ending the walk.
    go->AddComponent<EventRecorder>(log, "off").SetEnabled(false);
    go->AddComponent<ClickRecorder>(log, "clicks");
    child->AddComponent<EventRecorder>(log, "child");

    EXPECT_TRUE(ExecuteEvents::Execute<IPointerClickHandler>(go, data));
    EXPECT_EQ(TakeLog(), (EventLog{"first.click", "clicks.click"}));

    // Only the full recorder handles drags; no bubbling to the parent either way.
    EXPECT_TRUE(ExecuteEvents::Execute<IDragHandler>(go, data));
    EXPECT_EQ(TakeLog(), (EventLog{"first.drag"}));

    // Three ways to get false: no handler on the object itself though its parent has one, a null
    // object, and an inactive object whose recorder is still enabled.
    const Ref<GameObject> bare = Make("bare", parent);
    EXPECT_FALSE(ExecuteEvents::Execute<IPointerClickHandler>(bare, data));
    EXPECT_FALSE(ExecuteEvents::Execute<IPointerClickHandler>(nullptr, data));
    child->SetActive(false);
    EXPECT_FALSE(ExecuteEvents::Execute<IPointerClickHandler>(child, data));
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(ExecuteEventsTest, HierarchyCallsFindTheNearestAncestorWithAnEnabledHandler) {
    const Ref<GameObject> root = Make("root");
    const Ref<GameObject> middle = Make("middle", root);
    const Ref<GameObject> leaf = Make("leaf", middle);
    root->AddComponent<EventRecorder>(log, "root");
    middle->AddComponent<ClickRecorder>(log, "middle");
    // Off at first, so both searches must climb past the leaf; switching it on at the end makes
    // the leaf the answer.
    EventRecorder& disabled = leaf->AddComponent<EventRecorder>(log, "leaf");
    disabled.SetEnabled(false);

    struct Case {
        const char* name;
        bool click;  // else down
        GameObject* expected;
        EventLog lines;
    };
    // From the leaf, a click ends at middle and root stays silent. A down finds no handler on
    // middle and goes on to root.
    const Case cases[] = {
        {"click stops at the nearest click handler", true, middle.get(), {"middle.click"}},
        {"down passes the click-only object", false, root.get(), {"root.down"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.click) {
            // GetEventHandler searches without calling anything: the log read after both calls
            // holds one line, the one from ExecuteHierarchy.
            EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(leaf), c.expected);
            EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(leaf, data),
                      c.expected);
        } else {
            EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerDownHandler>(leaf), c.expected);
            EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(leaf, data), c.expected);
        }
        EXPECT_EQ(TakeLog(), c.lines);
    }

    disabled.SetEnabled(true);
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(leaf), leaf.get());
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(nullptr), nullptr);
}

TEST_F(ExecuteEventsTest, AThrowingHandlerIsLoggedAndTheNextOneStillRuns) {
    const Ref<GameObject> go = Make("crate");
    go->AddComponent<EventRecorder>(log, "first").On("click", [](PointerEventData&) {
        throw std::runtime_error("lid stuck");
    });
    go->AddComponent<EventRecorder>(log, "second");

    // One exception entry is expected, with the handler method, the object's name and the
    // exception's own text, so the failing handler can be found from the log.
    const LogCapture capture;
    EXPECT_TRUE(ExecuteEvents::Execute<IPointerClickHandler>(go, data));
    EXPECT_EQ(TakeLog(), (EventLog{"first.click", "second.click"}));
    EXPECT_EQ(capture.Count(LogLevel::Exception), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "OnPointerClick of 'crate'"));
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "lid stuck"));
}

TEST_F(ExecuteEventsTest, HandlersDestroyedOrDisabledByAnEarlierOneAreSkipped) {
    const Ref<GameObject> go = Make("go");
    EventRecorder& first = go->AddComponent<EventRecorder>(log, "first");
    EventRecorder& second = go->AddComponent<EventRecorder>(log, "second");
    EventRecorder& third = go->AddComponent<EventRecorder>(log, "third");
    // The lambdas capture Refs by value and not the references above, since second is destroyed
    // while the event is being delivered.
    const Ref<EventRecorder> secondRef = &second;
    const Ref<EventRecorder> thirdRef = &third;
    first.On("click", [secondRef](PointerEventData&) { Destroy(secondRef); });
    first.On("down", [thirdRef](PointerEventData&) { thirdRef->SetEnabled(false); });

    // The click destroys second before its turn, yet third is still reached. For the down, first
    // switches third off before its turn, which leaves first.down alone.
    ExecuteEvents::Execute<IPointerClickHandler>(go, data);
    ExecuteEvents::Execute<IPointerDownHandler>(go, data);
    EXPECT_EQ(TakeLog(), (EventLog{"first.click", "third.click", "first.down"}));
}

TEST_F(ExecuteEventsTest, AnObjectThatDestroysItselfIsNotReturnedAsTheHandler) {
    const Ref<GameObject> parent = Make("parent");
    const Ref<GameObject> child = Make("child", parent);
    parent->AddComponent<EventRecorder>(log, "parent").On("click", [parent](PointerEventData&) {
        Destroy(parent);
    });

    // The child has no handler, so the click climbs to parent, which destroys itself. The log
    // proves that it ran, but the result is null, so the caller is not handed a destroyed object.
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(child, data), nullptr);
    EXPECT_EQ(TakeLog(), (EventLog{"parent.click"}));
    EXPECT_FALSE(ExecuteEvents::Execute<IPointerClickHandler>(parent, data));
}

}  // namespace
}  // namespace engine
