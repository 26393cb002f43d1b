/*
 * Checks the stack that a back press walks from its top entry down, and the component that starts
 * such a walk when the back key is pressed. The first fixture works on the shared controller
 * directly: a test adds handlers, presses, then compares the names noted in calls and the statuses
 * left on the entries. PassThrough sends the walk on to the entry below, Suppress ends it and
 * leaves the entry ready, and Hold or no answer ends it and blocks the entry for later presses.
 * The second fixture injects key presses and steps frames instead of calling the controller.
 */
#include "framework/app/BackButtonController.h"

#include "framework/app/BackButtonEventSystemHandler.h"
#include "framework/app/BackButtonPressedEventArgsExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "tests/framework/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace PlexaTools::test {
namespace {

using Args = IBackButtonPressedEventArgs;
using Answer = std::function<void(Args&)>;
using Extensions = BackButtonPressedEventArgsExtensions;
using Result = BackButtonPressedEventResult;

/// A plain handler that notes each call and answers as told.
class Handler : public IBackButtonHandler {
public:
    // Handlers of one test share the same vector, so the order of the names in it is the order of
    // the walk. Leaving out the answer gives a handler that sets no result.
    Handler(std::vector<std::string>& calls, std::string name, Answer answer = {})
        : calls_(&calls), name_(std::move(name)), answer_(std::move(answer)) {}

    // The name is noted before the answer runs, so a handler that throws or presses again still
    // shows up in calls.
    void OnBackButtonPressed(Args& args) override {
        calls_->push_back(name_);
        if (answer_) {
            answer_(args);
        }
    }

    // Needed for answers that use their own handler, such as one that removes itself: the handler
    // has to exist before the lambda can capture it.
    void SetAnswer(Answer answer) { answer_ = std::move(answer); }

private:
    std::vector<std::string>* calls_;  // owned by the test, which outlives every press
    std::string name_;
    Answer answer_;
};

/// A screen-like handler: on the stack while enabled, and never answering, so it holds.
class ScreenHandler : public engine::Behaviour, public IBackButtonHandler {
public:
    // The tests count on this running within AddComponent: the entry is on the stack as soon as
    // that call returns.
    void OnEnable() override { BackButtonController::Instance().Add(*this); }
    void OnDisable() override { BackButtonController::Instance().Remove(*this); }
    void OnBackButtonPressed(Args& /*args*/) override { ++presses; }

    int presses = 0;
};

// An empty function, which Handler checks for before calling. Calling it unchecked would throw
// std::bad_function_call.
const Answer SetNothing;
const Answer Hold = [](Args& args) { Extensions::Hold(args); };
const Answer Suppress = [](Args& args) { Extensions::Suppress(args); };
const Answer PassThrough = [](Args& args) { Extensions::PassThrough(args); };
// ThrowingHandlerIsLoggedAndHeld looks for this message in the log, so the two texts must match.
const Answer Throw = [](Args&) { throw std::runtime_error("broken handler"); };

class BackButtonControllerTest : public FrameworkFixture {
protected:
    static BackButtonController& Controller() { return BackButtonController::Instance(); }
    // Static, so that a lambda without a capture can press from inside a handler.
    static void Press() { Controller().PropagateBackButtonPressed(); }
    // Statuses bottom first.
    static std::vector<Result> Statuses() {
        // The top of the stack is the back of Entities. With one handler below another, {None,
        // Hold} therefore means that the upper one is held.
        std::vector<Result> statuses;
        for (const BackButtonController::Entity& entity : Controller().Entities()) {
            statuses.push_back(entity.Status);
        }
        return statuses;
    }

    std::vector<std::string> calls;
};

TEST_F(BackButtonControllerTest, PressOnAnEmptyStackDoesNothing) {
    engine::LogCapture capture;
    Press();
    EXPECT_EQ(Controller().Count(), 0);
    // An empty stack is an ordinary state, so not even a warning may be written.
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(BackButtonControllerTest, AnswersDecideWhoTheNextPressReaches) {
    struct Case {
        const char* name;
        Answer top;
        Answer bottom;
        std::vector<std::string> firstPress;
        std::vector<std::string> secondPress;
        std::vector<Result> statuses;  // bottom first, after both presses
    };
    // In the two hold rows the first press calls the top and marks it Hold. The second press stops
    // at that held entry without calling it and does not fall through, hence the empty list. In
    // the last row the first press passes the top and is held by the bottom; the second calls the
    // top again, then stops at the held bottom, which gives {"top"} and {Hold, None}.
    const Case cases[] = {
        {"suppress comes back to the top",
         Suppress,
         SetNothing,
         {"top"},
         {"top"},
         {Result::None, Result::None}},
        {"setting nothing holds",
         SetNothing,
         SetNothing,
         {"top"},
         {},
         {Result::None, Result::Hold}},
        {"an explicit hold", Hold, SetNothing, {"top"}, {}, {Result::None, Result::Hold}},
        // The shared record still says PassThrough when the bottom handler sets nothing.
        {"pass through to a silent bottom ends unhandled",
         PassThrough,
         SetNothing,
         {"top", "bottom"},
         {"top", "bottom"},
         {Result::None, Result::None}},
        {"pass through to a suppressing bottom",
         PassThrough,
         Suppress,
         {"top", "bottom"},
         {"top", "bottom"},
         {Result::None, Result::None}},
        {"pass through to a holding bottom",
         PassThrough,
         Hold,
         {"top", "bottom"},
         {"top"},
         {Result::Hold, Result::None}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The handlers are locals of one round while the controller is shared, and its entries
        // point at them. The stack has to start empty here, or the walk would meet handlers of the
        // round before.
        Relaunch();
        Handler bottom(calls, "bottom", c.bottom);
        Handler top(calls, "top", c.top);
        Controller().Add(bottom);
        Controller().Add(top);

        calls.clear();
        Press();
        EXPECT_EQ(calls, c.firstPress);
        calls.clear();
        Press();
        EXPECT_EQ(calls, c.secondPress);
        // Suppress and PassThrough do not remain on an entry: after the press it is back at None,
        // and Hold alone lasts. Comparing whole vectors also checks that there are exactly two
        // entries.
        EXPECT_EQ(Statuses(), c.statuses);
    }
}

TEST_F(BackButtonControllerTest, ThrowingHandlerIsLoggedAndHeld) {
    engine::LogCapture capture;
    Handler bottom(calls, "bottom");
    Handler top(calls, "top", Throw);
    Controller().Add(bottom);
    Controller().Add(top);

    Press();
    Press();

    // The throw counts like a missing answer. The first press logs it and holds the top; the
    // second stops at the held entry, so there is one call, one log line, and nothing for the
    // bottom.
    EXPECT_EQ(calls, std::vector<std::string>{"top"});
    EXPECT_EQ(capture.Count(engine::LogLevel::Exception), 1u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "broken handler"));
    EXPECT_EQ(Statuses(), (std::vector<Result>{Result::None, Result::Hold}));
}

TEST_F(BackButtonControllerTest, HandlerRemovingItselfStaysUntilThePressIsOver) {
    // Suppressing rather than holding keeps this entry ready, so the second press can reach it
    // again.
    Handler bottom(calls, "bottom", Suppress);
    Handler top(calls, "top");
    top.SetAnswer([&](Args& args) {
        Controller().Remove(top);
        // Still there while the press goes on.
        EXPECT_EQ(Controller().Count(), 2);
        Extensions::PassThrough(args);
    });
    Controller().Add(bottom);
    Controller().Add(top);

    Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"top", "bottom"}));
    // The removal asked for during the walk is carried out by the time Press returns: two entries
    // less the top leaves one.
    EXPECT_EQ(Controller().Count(), 1);

    calls.clear();
    Press();
    EXPECT_EQ(calls, std::vector<std::string>{"bottom"});
}

TEST_F(BackButtonControllerTest, HandlerAddedDuringAPressWaitsForTheNextOne) {
    // Ends the second walk here. If it passed through, the walk would reach top, whose answer
    // would add this handler once more.
    Handler added(calls, "added", Suppress);
    Handler top(calls, "top");
    top.SetAnswer([&](Args& args) {
        Controller().Add(added);
        Extensions::Suppress(args);
    });
    Controller().Add(top);

    Press();
    // The new entry lies above the one being called, and the running walk does not go back up for
    // it.
    EXPECT_EQ(calls, std::vector<std::string>{"top"});
    ASSERT_EQ(Controller().Count(), 2);
    EXPECT_EQ(Controller().Entities().back().Handler, &added);

    calls.clear();
    Press();
    EXPECT_EQ(calls, std::vector<std::string>{"added"});
}

TEST_F(BackButtonControllerTest, RemovedAndAddedInOnePressEndsOnTopWithAFreshEntry) {
    Handler below(calls, "below", Suppress);
    Handler screen(calls, "screen");
    // Closing and reopening within the press; it sets no result, so its old entry is held.
    screen.SetAnswer([&](Args&) {
        // Although Add is called first, the outcome is that of a removal followed by an addition.
        // Carried out in call order, Remove would take the new topmost entry and leave the old
        // one, which is held, so the next press would reach nobody.
        Controller().Add(screen);
        Controller().Remove(screen);
    });
    Controller().Add(below);
    Controller().Add(screen);

    Press();
    ASSERT_EQ(Controller().Count(), 2);
    EXPECT_EQ(Controller().Entities().back().Handler, &screen);
    // The status tells the new entry from the old one, which would show Hold because the answer
    // set no result.
    EXPECT_EQ(Statuses(), (std::vector<Result>{Result::None, Result::None}));

    calls.clear();
    Press();
    EXPECT_EQ(calls, std::vector<std::string>{"screen"});
}

TEST_F(BackButtonControllerTest, RemoveTakesOnlyTheTopmostEntryOfAHandler) {
    Handler twice(calls, "twice", Suppress);
    Handler middle(calls, "middle", Suppress);
    Controller().Add(twice);
    Controller().Add(middle);
    Controller().Add(twice);

    // The stack is twice, middle, twice. Taking the upper one leaves twice, middle, so the press
    // reaches middle, and the lower entry of the same handler stays.
    Controller().Remove(twice);
    Press();
    EXPECT_EQ(Controller().Count(), 2);
    EXPECT_EQ(calls, std::vector<std::string>{"middle"});

    Handler stranger(calls, "stranger");
    // Removing a handler that was never added changes nothing.
    Controller().Remove(stranger);
    EXPECT_EQ(Controller().Count(), 2);
}

TEST_F(BackButtonControllerTest, PressFromInsideAPressIsRefusedAndLogged) {
    engine::LogCapture capture;
    Handler top(calls, "top", [](Args&) { Press(); });
    Controller().Add(top);

    Press();

    // One entry shows that the inner press did not call the handler again. The refusal does not
    // escape from the outer Press either; it ends up in the log.
    EXPECT_EQ(calls, std::vector<std::string>{"top"});
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "inside a press"));
}

TEST_F(BackButtonControllerTest, DestroyedScreenIsSkippedAtOnceAndLeavesTheStack) {
    Handler below(calls, "below", Suppress);
    Controller().Add(below);
    engine::Ref<engine::GameObject> screenObject = engine::GameObject::Create("screen");
    ScreenHandler& screen = screenObject->AddComponent<ScreenHandler>();
    ASSERT_EQ(Controller().Count(), 2);

    Press();
    EXPECT_EQ(screen.presses, 1);
    EXPECT_TRUE(calls.empty());

    // Marked destroyed now, torn down (and disabled) only at the end of the frame.
    engine::Destroy(screenObject);
    // Count leaves the destroyed screen out even before OnDisable has had a chance to remove it.
    EXPECT_EQ(Controller().Count(), 1);
    // The screen was held by the first press. If it still took part in the walk, this press would
    // stop at it and below would not be called.
    Press();
    EXPECT_EQ(calls, std::vector<std::string>{"below"});

    // The teardown runs OnDisable, which calls Remove for the screen. That late call must not cost
    // below its entry.
    Step();
    EXPECT_EQ(Controller().Count(), 1);
    EXPECT_EQ(Controller().Entities().back().Handler, &below);
}

TEST_F(BackButtonControllerTest, ReenabledScreenStartsWithAFreshEntry) {
    ScreenHandler& screen = engine::GameObject::Create("screen")->AddComponent<ScreenHandler>();
    Press();
    Press();
    // The second press stopped at the entry held by the first.
    EXPECT_EQ(screen.presses, 1);

    // Disabling drops the entry together with its Hold, and enabling adds a new one at None. That
    // is why the next press gets through and the count is 1, not 2.
    screen.SetEnabled(false);
    screen.SetEnabled(true);
    Press();
    EXPECT_EQ(screen.presses, 2);
    EXPECT_EQ(Controller().Count(), 1);
}

class BackButtonEventSystemHandlerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        eventSystem =
            &engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        keyHandler =
            &engine::GameObject::Create("BackKey")->AddComponent<BackButtonEventSystemHandler>();
        keyHandler->SetEventSystem(eventSystem);
        screen = &engine::GameObject::Create("screen")->AddComponent<SuppressingScreen>();
    }

    /// Takes every press and stays ready for the next one.
    class SuppressingScreen : public engine::Behaviour, public IBackButtonHandler {
    public:
        void OnEnable() override { BackButtonController::Instance().Add(*this); }
        void OnDisable() override { BackButtonController::Instance().Remove(*this); }
        void OnBackButtonPressed(Args& args) override {
            ++presses;
            Extensions::Suppress(args);
        }
        int presses = 0;
    };

    // The components belong to their game objects, so a pointer must not be used once its object
    // has been destroyed and a frame has passed.
    engine::EventSystem* eventSystem = nullptr;
    BackButtonEventSystemHandler* keyHandler = nullptr;
    SuppressingScreen* screen = nullptr;
};

TEST_F(BackButtonEventSystemHandlerTest, OneKeyPressIsOneWalk) {
    engine::InputInjector::PressBack();
    Step();
    Step();
    Step();
    // One injected press must not carry over into the two frames that follow it.
    EXPECT_EQ(screen->presses, 1);

    engine::InputInjector::PressBack();
    engine::InputInjector::PressBack();
    Step();
    Step();
    // Presses injected back to back are not merged: 1 from before plus 2 gives 3.
    EXPECT_EQ(screen->presses, 3);
}

TEST_F(BackButtonEventSystemHandlerTest, KeyReachesNobodyWhileUiInputIsOff) {
    struct Case {
        const char* name;
        std::function<void()> blockInput;
        std::function<void()> restoreInput;
    };
    // Each row undoes its own block, since the rows share one fixture and the next must start with
    // working input.
    const Case cases[] = {
        {"event system disabled", [this] { eventSystem->SetEnabled(false); },
         [this] { eventSystem->SetEnabled(true); }},
        {"event system object inactive", [this] { eventSystem->gameObject().SetActive(false); },
         [this] { eventSystem->gameObject().SetActive(true); }},
        {"no event system assigned", [this] { keyHandler->SetEventSystem(nullptr); },
         [this] { keyHandler->SetEventSystem(eventSystem); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen is not rebuilt between rows, so its count keeps growing and is compared with
        // the value at the start of the row.
        const int before = screen->presses;
        c.blockInput();
        EXPECT_FALSE(keyHandler->IsTouchEnabled());
        engine::InputInjector::PressBack();
        Step();
        EXPECT_EQ(screen->presses, before);

        c.restoreInput();
        EXPECT_TRUE(keyHandler->IsTouchEnabled());
        engine::InputInjector::PressBack();
        Step();
        // A key pressed during the block is lost, not kept for later: otherwise the count would be
        // before + 2.
        EXPECT_EQ(screen->presses, before + 1);
    }
}

TEST_F(BackButtonEventSystemHandlerTest, DestroyedEventSystemBlocksTheKey) {
    engine::Destroy(&eventSystem->gameObject());
    // Completes the teardown, so the key handler meets an event system that is really gone and not
    // just disabled.
    Step();
    engine::InputInjector::PressBack();
    Step();
    EXPECT_FALSE(keyHandler->IsTouchEnabled());
    EXPECT_EQ(screen->presses, 0);
}

}  // namespace
}  // namespace PlexaTools::test
