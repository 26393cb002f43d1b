/*
 * Feeds scripted finger input to an EventSystem and checks exactly which pointer events reach
 * which objects, and in what order. Input is queued through InputInjector and handled when a frame
 * is stepped. The system then raycasts, finds a receiver and calls its handlers, and recorders on
 * the objects write lines such as "A.down" into the fixture's shared log. Most tests list beats,
 * each an action with the lines it must add, and Play runs them in turn, emptying the log after
 * each. Tests whose rows would disturb each other call Rebuild for a new engine and scene first.
 */
#include "engine/input/EventSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/input/PointerEventData.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/input/PointerTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using test::ClickRecorder;
using test::EventLog;
using test::EventRecorder;
using test::RectRaycaster;

/// One frame of a scripted press: what to do before it, and the events it must raise.
struct Beat {
    // Usually queues input and ends with a Frame. An act without a frame checks what is raised at
    // once, as the CancelDrag beats do.
    std::function<void()> act;
    EventLog expected;
};

// A scene with one event system, a raycaster for the world and one for the UI. Objects become
// hittable by being added to a raycaster with an area, and their recorders all write to the one
// log, so the order between objects is checked as well.
class EventSystemTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Build();
    }

    void Build() {
        eventSystem = &GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        // The world raycaster comes first, so its hits lead in creation order.
        world = &GameObject::Create("Main Camera")
                     ->AddComponent<RectRaycaster>(RectRaycaster::Kind::World);
        ui = &GameObject::Create("Canvas")->AddComponent<RectRaycaster>(RectRaycaster::Kind::Ui);
    }

    // A fresh engine and scene, for table rows that need one each.
    void Rebuild() {
        Engine::Init(Seed);
        // Cleared after Init, so lines left from the row before are gone. Objects and recorders
        // made before Rebuild belong to the old scene and must be made again.
        log.clear();
        Build();
    }

    // Static and without arguments, so it can serve as a beat's act by itself for a frame without
    // new input.
    static void Frame() { Engine::Step(0.25); }

    static Ref<GameObject> Make(const std::string& name, const Ref<GameObject>& parent = nullptr) {
        const Ref<GameObject> go = GameObject::Create(name);
        if (parent) {
            go->transform().SetParent(&parent->transform());
        }
        return go;
    }

    // An object with a full recorder, hit by the UI raycaster inside `area`.
    EventRecorder& Recorded(const std::string& name, Rect area,
                            const Ref<GameObject>& parent = nullptr) {
        const Ref<GameObject> go = Make(name, parent);
        ui->Add(go, area);
        return go->AddComponent<EventRecorder>(log, name);
    }

    // Hands the log over and leaves it empty, so each check sees only what happened since the last
    // one.
    EventLog TakeLog() { return std::exchange(log, {}); }

    // Queues the input, runs one frame and returns just that frame's events. MoveTo and Lift work
    // the same way.
    EventLog Press(int finger, Vector2 at) {
        InputInjector::Down(finger, at);
        return Idle();
    }
    EventLog MoveTo(int finger, Vector2 at) {
        InputInjector::Move(finger, at);
        return Idle();
    }
    EventLog Lift(int finger) {
        InputInjector::Up(finger);
        return Idle();
    }
    EventLog Idle() {
        Frame();
        return TakeLog();
    }

    // A beat expecting an empty list is a real check: it fails if an event is raised that should
    // not be. Lines left over from before Play count towards the first beat.
    void Play(const std::vector<Beat>& beats) {
        for (std::size_t i = 0; i < beats.size(); ++i) {
            SCOPED_TRACE("beat " + std::to_string(i + 1));
            beats[i].act();
            EXPECT_EQ(TakeLog(), beats[i].expected);
        }
    }

    // Acts of a beat.
    std::function<void()> DoDown(int finger, Vector2 at) {
        return [finger, at] {
            InputInjector::Down(finger, at);
            Frame();
        };
    }
    std::function<void()> DoMove(int finger, Vector2 at) {
        return [finger, at] {
            InputInjector::Move(finger, at);
            Frame();
        };
    }
    std::function<void()> DoUp(int finger) {
        return [finger] {
            InputInjector::Up(finger);
            Frame();
        };
    }

    Ref<EventSystem> eventSystem;
    Ref<RectRaycaster> world;
    Ref<RectRaycaster> ui;
    EventLog log;
};

TEST_F(EventSystemTest, ATapGivesDownUpAndClick) {
    Recorded("A", {0, 0, 100, 100});
    Recorded("B", {100, 0, 100, 100});
    struct Case {
        const char* name;
        std::vector<Beat> beats;
    };
    // The first row shows that a finger's down and up are spread over two frames even if queued
    // together, so a quick tap is not lost. The slide is 104 - 95 = 9 pixels, short of a drag, so
    // the click is missing only because the finger is lifted over B. Each row ends with the finger
    // gone, which is why they can share a scene.
    const Case cases[] = {
        {"a tap queued at once takes two frames",
         {{[] {
               InputInjector::Down(0, {50, 50});
               InputInjector::Up(0);
               Frame();
           },
           {"A.enter", "A.down"}},
          {Frame, {"A.up", "A.click", "A.exit"}}}},
        {"a slide off before lifting gives no click",
         {{DoDown(0, {95, 50}), {"A.enter", "A.down"}},
          {DoMove(0, {104, 50}), {"A.exit", "B.enter"}},
          {DoUp(0), {"A.up", "B.exit"}}}},
        {"a cancelled touch gives no click",
         {{DoDown(0, {50, 50}), {"A.enter", "A.down"}},
          {[] {
               InputInjector::Cancel(0);
               Frame();
           },
           {"A.up", "A.exit"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.beats);
    }
}

TEST_F(EventSystemTest, ADragPastTheThresholdGivesBeginDragsAndEndButNoClick) {
    EventRecorder& item = Recorded("A", {0, 0, 400, 400});
    std::vector<Vector2> deltas;
    // Runs in each drag event, after the recorder has written its line. The press position must
    // stay where the finger went down, however far it has moved.
    item.On("drag", [&](PointerEventData& data) {
        deltas.push_back(data.delta);
        EXPECT_TRUE(data.dragging);
        EXPECT_FALSE(data.eligibleForClick);
        EXPECT_EQ(data.pressPosition, (Vector2{100, 100}));
    });
    // 5 pixels are not enough to start a drag and 10 are. Begin and the first drag come in the
    // same frame, and a frame without movement gives no drag event. At release, end takes the
    // place of click.
    Play({
        {DoDown(0, {100, 100}), {"A.enter", "A.down"}},
        {DoMove(0, {105, 100}), {}},
        {DoMove(0, {110, 100}), {"A.begin", "A.drag"}},
        // From here hover looks through the dragged item.
        {Frame, {"A.exit"}},
        {DoMove(0, {130, 100}), {"A.drag"}},
        {DoUp(0), {"A.up", "A.end"}},
    });
    // A delta is the movement since the previous frame, not since the press: the first is 110 -
    // 105 = 5, although the drag began 10 pixels from the press.
    EXPECT_EQ(deltas, (std::vector<Vector2>{{5, 0}, {20, 0}}));
}

TEST_F(EventSystemTest, TheDragBeginsOnceTheFingerIsThresholdPixelsFromThePress) {
    Recorded("A", {0, 0, 400, 400});
    struct Case {
        const char* name;
        int threshold;
        Vector2 move;
        bool begins;
    };
    // The limit is inclusive and measured in a straight line: (-6, 8) is exactly 10 long and
    // begins a drag, while 9.5 does not. With 30 set, 25 pixels remain a tap.
    const Case cases[] = {
        {"short of it", 10, {9.5f, 0}, false},      {"exactly at it", 10, {10, 0}, true},
        {"diagonally", 10, {-6, 8}, true},          {"a zero threshold", 0, {0.5f, 0}, true},
        {"a raised threshold", 30, {0, 25}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eventSystem->SetPixelDragThreshold(c.threshold);
        Press(0, {100, 100});
        const EventLog moved = MoveTo(0, Vector2{100, 100} + c.move);
        EXPECT_EQ(moved, (c.begins ? EventLog{"A.begin", "A.drag"} : EventLog{}));
        const EventLog released = Lift(0);
        // Entry 0 is "A.up" either way. The second line tells a drag from a tap, since a press
        // ends in one or the other.
        EXPECT_EQ(released.at(1), c.begins ? "A.end" : "A.click");
    }
    const LogCapture capture;
    // A negative threshold is clamped to 0 with a warning, not refused.
    eventSystem->SetPixelDragThreshold(-3);
    EXPECT_EQ(eventSystem->pixelDragThreshold(), 0);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

TEST_F(EventSystemTest, EachEventBubblesToTheNearestAncestorWithAHandler) {
    // The hit is the bare grandchild; the child handles clicks only.
    const Ref<GameObject> parent = Make("P");
    parent->AddComponent<EventRecorder>(log, "P");
    const Ref<GameObject> child = Make("C", parent);
    child->AddComponent<ClickRecorder>(log, "C");
    const Ref<GameObject> grandchild = Make("G", child);
    ui->Add(grandchild, {0, 0, 100, 100});

    // The receiver is looked up afresh for each kind of event. The child has no enter, down or up
    // handler, so those climb on to P, but the click stops at C. One tap is thus shared between
    // two objects.
    Play({
        {DoDown(0, {50, 50}), {"P.enter", "P.down"}},
        {DoUp(0), {"P.up", "C.click", "P.exit"}},
    });
}

TEST_F(EventSystemTest, CrossingBetweenChildrenOfOneHandlerKeepsItsHover) {
    const Ref<GameObject> button = Make("P");
    button->AddComponent<EventRecorder>(log, "P");
    ui->Add(Make("icon", button), {0, 0, 50, 50});
    ui->Add(Make("label", button), {50, 0, 50, 50});
    // The finger gets about 31 pixels from the press, at (52, 55). With a limit that short the
    // moves would become a drag and the final click would be lost.
    eventSystem->SetPixelDragThreshold(100);

    // Passing from the icon to the label at x = 50 gives nothing, because P handles hover for
    // both. Only y = 55, below neither child's area edge of 50, leaves P. Coming back before
    // lifting still earns the click.
    Play({
        {DoDown(0, {45, 25}), {"P.enter", "P.down"}},
        {DoMove(0, {52, 25}), {}},
        {DoMove(0, {52, 55}), {"P.exit"}},
        {DoMove(0, {52, 45}), {"P.enter"}},
        {DoUp(0), {"P.up", "P.click", "P.exit"}},
    });
}

TEST_F(EventSystemTest, TheFirstRaycastResultWinsWithTheUiBeforeTheWorld) {
    const Ref<GameObject> far = Make("far");
    const Ref<GameObject> nearer = Make("near");
    const Ref<GameObject> low = Make("low");
    const Ref<GameObject> top = Make("top");
    for (const Ref<GameObject>& go : {far, nearer, low, top}) {
        go->AddComponent<EventRecorder>(log, go->name());
    }
    // The last argument is the distance. The farther object is added first, so the order of adding
    // cannot explain why the nearer one wins.
    world->Add(far, {0, 0, 200, 100}, 5.0f);
    world->Add(nearer, {0, 0, 200, 100}, 2.0f);
    // These two overlap fully, and the one added later counts as being on top.
    ui->Add(low, {0, 0, 100, 100});
    ui->Add(top, {0, 0, 100, 100});

    PointerEventData probe;
    probe.position = {50, 50};
    std::vector<std::string> order;
    // The world raycaster was created first, yet UI hits must lead. Within the world, hits run
    // from near to far.
    for (const RaycastResult& hit : eventSystem->RaycastAll(probe)) {
        order.push_back(hit.gameObject->name());
        EXPECT_TRUE(hit.module);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"top", "low", "near", "far"}));

    struct Case {
        const char* name;
        Vector2 at;
        bool uiEnabled;
        const char* target;
    };
    const Case cases[] = {
        {"the top graphic over every collider", {50, 50}, true, "top"},
        {"the nearest collider outside the canvas", {150, 50}, true, "near"},
        {"the nearest collider with the canvas raycaster off", {50, 50}, false, "near"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in every row. The first and third rows press the same spot, so the disabled canvas
        // raycaster alone makes the difference.
        ui->SetEnabled(c.uiEnabled);
        const std::string target = c.target;
        EXPECT_EQ(Press(0, c.at), (EventLog{target + ".enter", target + ".down"}));
        EXPECT_EQ(Lift(0), (EventLog{target + ".up", target + ".click", target + ".exit"}));
    }
}

TEST_F(EventSystemTest, ARaycasterThatThrowsIsLoggedAndTheOthersStillHit) {
    Recorded("A", {0, 0, 100, 100});
    world->ThrowOnRaycast();
    const LogCapture capture;
    EXPECT_EQ(Press(0, {50, 50}), (EventLog{"A.enter", "A.down"}));
    // One frame makes one failed raycast and so one log entry, which names the raycaster's object.
    // The hit on A comes from the UI raycaster, which still gets its turn.
    EXPECT_EQ(capture.Count(LogLevel::Exception), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "Raycast of 'Main Camera'"));
}

TEST_F(EventSystemTest, TheDragReceiverKeepsItsEventsAfterTheFingerLeavesIt) {
    Recorded("I", {0, 0, 100, 100});
    Recorded("O", {200, 0, 100, 100});
    // Hover is updated before the drag begins, hence exit and enter ahead of begin. From then on O
    // gets hover events only: drag, up and end all stay with I, where the press started, and there
    // is no click.
    Play({
        {DoDown(0, {50, 50}), {"I.enter", "I.down"}},
        {DoMove(0, {250, 50}), {"I.exit", "O.enter", "I.begin", "I.drag"}},
        {DoMove(0, {260, 50}), {"I.drag"}},
        {DoUp(0), {"I.up", "I.end", "O.exit"}},
    });
}

TEST_F(EventSystemTest, HoverSkipsTheDraggedItemAndItsChildren) {
    // The table lies under everything; the item's picture (its child) follows the finger.
    Recorded("T", {0, 0, 400, 100});
    const Ref<GameObject> item = Make("P");
    EventRecorder& dragged = item->AddComponent<EventRecorder>(log, "P");
    const Ref<GameObject> picture = Make("picture", item);
    ui->Add(picture, {0, 0, 100, 100});
    std::vector<std::string> under;
    const auto follow = [&](PointerEventData& data) {
        // Centres the picture on the finger. At x = 150 it covers 100 to 200, so by the next move,
        // to 160, it would be the first thing hit if it were not skipped.
        ui->MoveArea(picture, {data.position.x - 50, 0, 100, 100});
        // Notes what the event data reports as lying under the finger. This is what a drop target
        // would be found by, so it has to be the table and not the dragged picture.
        under.push_back(data.pointerCurrentRaycast.gameObject->name());
    };
    dragged.On("drag", follow);

    // After the release the picture stays where the last drag put it, at 110 to 210, so the new
    // press at 160 lands on it.
    Play({
        {DoDown(0, {50, 50}), {"P.enter", "P.down"}},
        {DoMove(0, {150, 50}), {"P.exit", "T.enter", "P.begin", "P.drag"}},
        {DoMove(0, {160, 50}), {"P.drag"}},
        {DoUp(0), {"P.up", "P.end", "T.exit"}},
        // No longer dragged, the picture is hit again.
        {DoDown(0, {160, 50}), {"P.enter", "P.down"}},
    });
    EXPECT_EQ(under, (std::vector<std::string>{"T", "T"}));
}

TEST_F(EventSystemTest, AnEndDragTheGameSendsItselfCancelsTheLaterOne) {
    struct Case {
        const char* name;
        const char* sentFrom;  // the recorder event whose action sends the end-drag, if any
        std::vector<Beat> beats;
    };
    // Runs no frame, so the end event it causes must be raised during the call itself.
    const auto cancel = [this] { eventSystem->CancelDrag(0); };
    // Once the end has been sent, further moves and the release add neither drag nor end, and a
    // drag that had begun gives no click. Ending it from begin also drops the drag event due in
    // that same frame. A second CancelDrag does nothing. Cancelling before the threshold rules out
    // a drag for the rest of the press, so a 20 pixel move leaves it a tap and it still clicks.
    const Case cases[] = {
        {"sent from the item's drag handler",
         "drag",
         {{DoDown(0, {100, 100}), {"I.enter", "I.down"}},
          {DoMove(0, {120, 100}), {"I.begin", "I.drag", "I.end"}},
          {DoMove(0, {140, 100}), {}},
          {DoUp(0), {"I.up", "I.exit"}}}},
        {"sent from the begin-drag handler (tap mode)",
         "begin",
         {{DoDown(0, {100, 100}), {"I.enter", "I.down"}},
          {DoMove(0, {120, 100}), {"I.begin", "I.end"}},
          {DoMove(0, {140, 100}), {}},
          {DoUp(0), {"I.up", "I.exit"}}}},
        {"CancelDrag between frames",
         nullptr,
         {{DoDown(0, {100, 100}), {"I.enter", "I.down"}},
          {DoMove(0, {120, 100}), {"I.begin", "I.drag"}},
          {cancel, {"I.end"}},
          {cancel, {}},
          {DoMove(0, {140, 100}), {}},
          {DoUp(0), {"I.up", "I.exit"}}}},
        {"CancelDrag before the threshold: no drag, so a click",
         nullptr,
         {{DoDown(0, {100, 100}), {"I.enter", "I.down"}},
          {cancel, {}},
          {DoMove(0, {120, 100}), {}},
          {DoUp(0), {"I.up", "I.click", "I.exit"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        EventRecorder& item = Recorded("I", {0, 0, 400, 400});
        // Starts as true, so the check after Play passes only if the handler ran and saw the flag
        // cleared.
        bool draggingAfter = true;
        if (c.sentFrom != nullptr) {
            item.On(c.sentFrom, [&](PointerEventData& data) {
                // Sent straight to the handler, without going through the event system. The
                // dragging flag must be down as soon as this returns.
                ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag, data);
                draggingAfter = data.dragging;
            });
        }
        Play(c.beats);
        if (c.sentFrom != nullptr) {
            EXPECT_FALSE(draggingAfter);
        }
    }
}

TEST_F(EventSystemTest, DragsForwardedToAnotherObjectKeepTheReceiver) {
    EventRecorder& tub = Recorded("tub", {0, 0, 400, 400});
    // Given no area, so it cannot be hit; its events come only from the tub passing them on.
    const Ref<GameObject> scoop = Make("scoop");
    scoop->AddComponent<EventRecorder>(log, "scoop");
    std::vector<std::string> receivers;
    tub.On("begin", [&](PointerEventData& data) {
        // Changes the receiver in the middle of the event. The system must put it back, which the
        // names noted in the drag handler confirm: both are "tub".
        data.pointerDrag = scoop;
        ExecuteEvents::Execute<IBeginDragHandler>(scoop, data);
    });
    tub.On("drag", [&](PointerEventData& data) {
        receivers.push_back(data.pointerDrag->name());
        ExecuteEvents::Execute<IDragHandler>(scoop, data);
    });
    tub.On("end",
           [&](PointerEventData& data) { ExecuteEvents::Execute<IEndDragHandler>(scoop, data); });

    // The tub's line comes first each time because its recorder writes before running the action
    // that forwards. The tub's exit waits until the third beat, when hover has begun to skip the
    // dragged object.
    Play({
        {DoDown(0, {100, 100}), {"tub.enter", "tub.down"}},
        {DoMove(0, {120, 100}), {"tub.begin", "scoop.begin", "tub.drag", "scoop.drag"}},
        {DoMove(0, {140, 100}), {"tub.exit", "tub.drag", "scoop.drag"}},
        {DoUp(0), {"tub.up", "tub.end", "scoop.end"}},
    });
    EXPECT_EQ(receivers, (std::vector<std::string>{"tub", "tub"}));
}

/// On a pause, notes whether the held press is still live, then ends its drag as the game does.
class PauseProbe : public Behaviour {
public:
    explicit PauseProbe(EventLog& log) : log_(&log) {}

    // Depends on the pause reaching this object before the event system has let go of the press.
    // If the data were already gone, it would note "pause.gone" and send nothing.
    void OnApplicationPause(bool /*paused*/) override {
        PointerEventData* data = held.get();
        log_->push_back(data != nullptr && data->dragging ? "pause.live" : "pause.gone");
        if (data != nullptr) {
            ExecuteEvents::Execute<IEndDragHandler>(data->pointerDrag, *data);
        }
    }

    // Empties itself when the press data is destroyed, so it also tells whether the press still
    // exists.
    Ref<PointerEventData> held;

private:
    EventLog* log_;
};

TEST_F(EventSystemTest, APauseDropsEveryPointerWithoutAnEvent) {
    EventRecorder& item = Recorded("I", {0, 0, 100, 100});
    Recorded("B", {200, 0, 100, 100});
    PauseProbe& probe = Make("probe")->AddComponent<PauseProbe>(log);
    // Taken in begin, when the drag is known to be under way.
    item.On("begin", [&](PointerEventData& data) { probe.held = &data; });

    Play({
        {[] {
             InputInjector::Down(0, {50, 50});
             InputInjector::Down(1, {250, 50});
             Frame();
         },
         {"I.enter", "I.down", "B.enter", "B.down"}},
        {DoMove(0, {70, 50}), {"I.begin", "I.drag"}},
        {[] {
             // The pause comes before the move is handled. The one event after it, "I.end", is
             // sent by the probe; the system adds no up, end or exit for either finger, and the
             // queued move has no press left to act on.
             Application::SendPause(true);
             InputInjector::Move(0, {90, 50});
             Frame();
         },
         {"pause.live", "I.end"}},
    });
    EXPECT_FALSE(probe.held) << "the press data is gone with the press";
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(1));

    // From here on, fingers whose press was dropped go on moving and lifting. That must neither
    // raise events nor log anything, and a new press afterwards works as usual.
    const LogCapture capture;
    Play({
        {DoMove(0, {95, 50}), {}},
        {[] {
             InputInjector::Up(0);
             InputInjector::Up(1);
             Frame();
         },
         {}},
        {DoDown(0, {250, 50}), {"B.enter", "B.down"}},
    });
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(EventSystemTest, DisablingTheEventSystemMidDragReleasesEveryPressCleanly) {
    struct Case {
        const char* name;
        bool fromHandler;
    };
    const Case cases[] = {{"disabled between frames", false},
                          {"disabled by the item's drag handler", true}};
    const EventLog release = {"I.up", "I.end", "I.exit", "B.up", "B.exit"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        EventRecorder& item = Recorded("I", {0, 0, 100, 100});
        Recorded("B", {200, 0, 100, 100});
        Ref<PointerEventData> held;
        item.On("down", [&](PointerEventData& data) { held = &data; });
        if (c.fromHandler) {
            item.On("drag", [this](PointerEventData&) { eventSystem->SetEnabled(false); });
        }
        InputInjector::Down(0, {50, 50});
        InputInjector::Down(1, {250, 50});
        EXPECT_EQ(Idle(), (EventLog{"I.enter", "I.down", "B.enter", "B.down"}));

        EventLog begin = {"I.begin", "I.drag"};
        if (c.fromHandler) {
            // Disabling from inside the handler releases everything before the frame is over, so
            // these lines follow "I.drag" in the same log.
            begin.insert(begin.end(), release.begin(), release.end());
            EXPECT_EQ(MoveTo(0, {70, 50}), begin);
        } else {
            EXPECT_EQ(MoveTo(0, {70, 50}), begin);
            // No frame is run after this: the release must happen within the call.
            eventSystem->SetEnabled(false);
            EXPECT_EQ(TakeLog(), release);
        }
        // The press data is destroyed together with the press, so a Ref kept by game code turns
        // empty.
        EXPECT_FALSE(held);

        // Nothing while disabled, and re-enabled it ignores the fingers already down.
        Play({
            {DoMove(0, {90, 50}), {}},
            {DoUp(1), {}},
            {DoDown(1, {250, 50}), {}},
            {[this] { eventSystem->SetEnabled(true); }, {}},
            {DoMove(1, {255, 50}), {}},
            {[] {
                 InputInjector::Up(0);
                 InputInjector::Up(1);
                 Frame();
             },
             {}},
            {DoDown(1, {250, 50}), {"B.enter", "B.down"}},
        });
    }
}

TEST_F(EventSystemTest, MultiTouchDecidesWhetherASecondFingerGetsEvents) {
    struct Case {
        const char* name;
        bool multiTouch;
        EventLog pressed;
        EventLog secondLifted;
    };
    // With multi-touch off, the second finger gets nothing from press to lift, while the first
    // still completes a normal tap.
    const Case cases[] = {
        {"on", true, {"A.enter", "A.down", "B.enter", "B.down"}, {"B.up", "B.click", "B.exit"}},
        {"off", false, {"A.enter", "A.down"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        // Set after Rebuild, so it applies to this row's own engine.
        Input::SetMultiTouchEnabled(c.multiTouch);
        EventRecorder& b = Recorded("B", {200, 0, 100, 100});
        Recorded("A", {0, 0, 100, 100});
        std::vector<int> pointerIds;
        b.On("click", [&](PointerEventData& data) { pointerIds.push_back(data.pointerId); });

        InputInjector::Down(0, {50, 50});
        InputInjector::Down(1, {250, 50});
        EXPECT_EQ(Idle(), c.pressed);
        EXPECT_EQ(Lift(1), c.secondLifted);
        EXPECT_EQ(Lift(0), (EventLog{"A.up", "A.click", "A.exit"}));
        // The pointer id is the finger's number, so B's click carries 1.
        EXPECT_EQ(pointerIds, c.multiTouch ? std::vector<int>{1} : std::vector<int>{});
    }
}

TEST_F(EventSystemTest, HandlersMayRaiseNestedEventsAndDestroyWhatTheyTouch) {
    EventRecorder& a = Recorded("A", {0, 0, 100, 100});
    const Ref<GameObject> b = Make("B");
    b->AddComponent<EventRecorder>(log, "B");
    const Ref<GameObject> c = Make("C");
    c->AddComponent<EventRecorder>(log, "C");
    const Ref<GameObject> cChild = Make("C child", c);
    // A Ref, since A is destroyed while its own click handler is still running.
    const Ref<GameObject> aObject = &a.gameObject();

    // Three levels deep: A's click calls B's, and that one destroys A and sends a down event to C.
    // "A.after" shows that control comes back here and the rest of the handler runs although its
    // object is gone.
    a.On("click", [&](PointerEventData& data) {
        ExecuteEvents::Execute<IPointerClickHandler>(b, data);
        log.push_back("A.after");
    });
    b->GetComponent<EventRecorder>()->On("click", [&](PointerEventData& data) {
        Destroy(aObject);
        // Starts at the child, which has no handler, and returns the object that took the event,
        // its parent C.
        EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(cChild, data), c.get());
    });

    // The last beat presses the same spot again. A's area was never removed by hand, but a
    // destroyed object is no longer hit.
    Play({
        {DoDown(0, {50, 50}), {"A.enter", "A.down"}},
        // A is gone before its exit is due.
        {DoUp(0), {"A.up", "A.click", "B.click", "C.down", "A.after"}},
        {DoDown(0, {50, 50}), {}},
    });
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndThePressGoesOn) {
    EventRecorder& a = Recorded("A", {0, 0, 100, 100});
    // The recorder writes "A.down" before running this action, so the line is in the log in spite
    // of the throw.
    a.On("down", [](PointerEventData&) { throw std::runtime_error("jammed"); });
    const LogCapture capture;
    Play({
        {DoDown(0, {50, 50}), {"A.enter", "A.down"}},
        {DoUp(0), {"A.up", "A.click", "A.exit"}},
    });
    // The failure costs one log entry naming the handler and the object. The press keeps its
    // state, so up, click and exit still follow.
    EXPECT_EQ(capture.Count(LogLevel::Exception), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "OnPointerDown of 'A'"));
}

TEST_F(EventSystemTest, OnePointerEventDataServesTheWholePressWithUsedClearedPerEvent) {
    EventRecorder& a = Recorded("A", {0, 0, 400, 400});
    std::vector<InstanceId> ids;
    int usedOnArrival = 0;
    for (const char* event : {"enter", "down", "begin", "drag", "up", "end", "exit", "click"}) {
        a.On(event, [&](PointerEventData& data) {
            ids.push_back(data.instanceId());
            // Counted before Use is called. If the flag were not cleared between events, each
            // handler after the first would find it set.
            usedOnArrival += data.used() ? 1 : 0;
            data.Use();
            // Checked in all eight kinds of event, so both targets must be set before enter, which
            // comes ahead of down, and must last through exit.
            EXPECT_EQ(data.pointerPress.get(), &a.gameObject());
            EXPECT_EQ(data.pointerDrag.get(), &a.gameObject());
        });
    }
    // The drag raises enter, down, begin, drag, up, end and exit. The tap raises enter, down, up,
    // click and exit. Between them they cover each name in the list above.
    Press(0, {100, 100});
    MoveTo(0, {150, 100});
    Lift(0);
    Press(0, {100, 100});
    Lift(0);

    ASSERT_EQ(ids.size(), 12u);  // 7 for the drag, 5 for the tap
    // Same id within a press and a different one for the next: data is made anew per press and not
    // reused for the same finger.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), ids.front()), 7);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), ids.back()), 5);
    EXPECT_NE(ids.front(), ids.back());
    EXPECT_EQ(usedOnArrival, 0);
}

TEST_F(EventSystemTest, IsPointerOverGameObjectFollowsThePressedFinger) {
    const Ref<GameObject> button = Make("A");
    // Handles clicks only, so being over an object does not depend on it having hover handlers.
    button->AddComponent<ClickRecorder>(log, "A");
    ui->Add(button, {0, 0, 100, 100});
    Press(0, {50, 50});
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject(0));
    // A finger that is not down is over nothing, and so is finger 0 once it has been lifted below.
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(1));
    MoveTo(0, {150, 50});
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(0));
    MoveTo(0, {60, 50});
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject(0));
    Lift(0);
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, CurrentPrefersAnEnabledSystemAndStillFindsADisabledOne) {
    EXPECT_EQ(EventSystem::current(), eventSystem.get());
    // With only a disabled system left, current still returns it. As soon as an enabled one
    // exists, that one is preferred, although it was created later.
    eventSystem->SetEnabled(false);
    EventSystem& spare = GameObject::Create("spare")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), &spare);
    spare.SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), eventSystem.get()) << "so it can be enabled again";
    // Only the component is destroyed, not its object. With both systems gone there is nothing to
    // fall back on and current is null.
    Destroy(eventSystem->gameObject().GetComponent<EventSystem>());
    Destroy(&spare);
    EXPECT_EQ(EventSystem::current(), nullptr);

    const Ref<GameObject> field = Make("field");
    spare.SetSelectedGameObject(field);
    EXPECT_EQ(spare.currentSelectedGameObject(), field.get());
    Destroy(field);
    EXPECT_EQ(spare.currentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace engine
