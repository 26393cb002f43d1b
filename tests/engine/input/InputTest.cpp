/*
 * Drives the input layer through InputInjector and checks what Input reports frame by frame.
 * Injected changes wait until Engine::Step reaches its input phase, so the tests inject, step,
 * then read. Touches, the back key and text differ in how many queued changes one frame takes.
 * Tests that loop over cases call Engine::Init again, so held fingers and queued changes do not
 * leak from one case to the next.
 */
#include "engine/input/Input.h"

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/UsageError.h"
#include "engine/input/InputInjector.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr double Frame = 0.25;  // exact in binary, and one fixed step per frame below

class InputTest : public test::EngineFixture {
protected:
    static void Step() { Engine::Step(Frame); }

    // "id:phase" for each touch this frame.
    static std::vector<std::string> Touches() {
        // Indexed by the numeric value of the phase, so the names must stay in the enum's order.
        static const char* const Phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        std::vector<std::string> lines;
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch touch = Input::GetTouch(i);
            lines.push_back(std::to_string(touch.fingerId) + ":" +
                            Phases[static_cast<int>(touch.phase)]);
        }
        return lines;
    }
};

TEST_F(InputTest, InjectedChangesApplyOnePerFingerPerFrameInOrder) {
    // Finger 0 has three changes queued and takes one per frame, in frames 1 to 3. Finger 1 does
    // not wait behind them: its Down, though queued last, also applies in frame 1.
    InputInjector::Down(0, {10, 20});
    InputInjector::Move(0, {15, 32});
    InputInjector::Up(0);
    InputInjector::Down(1, {300, 40});
    EXPECT_EQ(Input::touchCount(), 0) << "nothing applies before the input phase";
    EXPECT_EQ(InputInjector::pendingCount(), 4);

    const std::vector<std::vector<std::string>> frames = {
        {"0:Began", "1:Began"},
        {"0:Moved", "1:Stationary"},
        {"0:Ended", "1:Stationary"},
        {"1:Stationary"},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        Step();
        EXPECT_EQ(Touches(), frames[i]);
        if (i == 1) {
            EXPECT_EQ(Input::GetTouch(0).position, (Vector2{15, 32}));
            // The delta is the move since the frame before: 15 - 10 = 5 and 32 - 20 = 12.
            EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 12}));
        }
        if (i == 2) {
            EXPECT_EQ(Input::GetTouch(0).position, (Vector2{15, 32})) << "lifts where it was";
            EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());
        }
    }
    EXPECT_EQ(InputInjector::pendingCount(), 0);
    // An index is a place in this frame's list, not a finger id: finger 1 is the one touch left
    // and sits at index 0, so index 1 is out of range.
    EXPECT_THROW(Input::GetTouch(1), UsageError);
    EXPECT_THROW(Input::GetTouch(-1), UsageError);
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerIsSeenUntilEveryFingerLifts) {
    struct Row {
        std::function<void()> inject;
        std::vector<std::string> on;
        std::vector<std::string> off;
    };
    const std::vector<Row> steps = {
        {[] {
             InputInjector::Down(0, {1, 1});
             InputInjector::Down(1, {2, 2});
         },
         {"0:Began", "1:Began"},
         {"0:Began"}},
        {[] { InputInjector::Up(0); }, {"0:Ended", "1:Stationary"}, {"0:Ended"}},
        // Finger 1 is still down, so the new finger 2 stays unseen too.
        {[] {
             InputInjector::Down(2, {3, 3});
         },
         {"1:Stationary", "2:Began"},
         {}},
        {[] {
             // With fingers 1 and 2 up, no finger is held, which is what lets finger 3 be seen in
             // the last step.
             InputInjector::Up(1);
             InputInjector::Up(2);
         },
         {"1:Ended", "2:Ended"},
         {}},
        {[] {
             InputInjector::Down(3, {4, 4});
         },
         {"3:Began"},
         {"3:Began"}},
    };
    for (const bool multiTouch : {true, false}) {
        SCOPED_TRACE(multiTouch ? "multi-touch on" : "multi-touch off");
        // Finger 3 is still down when the first pass ends; a new Init keeps it out of the second.
        Engine::Init(Seed);
        Input::SetMultiTouchEnabled(multiTouch);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            steps[i].inject();
            Step();
            EXPECT_EQ(Touches(), multiTouch ? steps[i].on : steps[i].off);
        }
    }
}

/// Notes what GetKeyDown(Back) reads in each fixed step and update.
class KeyProbe : public Behaviour {
public:
    void FixedUpdate() override { fixed.push_back(Input::GetKeyDown(Key::Back)); }
    void Update() override { update.push_back(Input::GetKeyDown(Key::Back)); }

    std::vector<bool> fixed;
    std::vector<bool> update;
};

TEST_F(InputTest, TheBackKeyIsDownForExactlyOneFramePerPress) {
    // With the fixed step equal to Frame, each Step runs one fixed step and one update, so both
    // lists gain one entry per frame.
    Time::SetFixedDeltaTime(static_cast<float>(Frame));
    KeyProbe& probe = GameObject::Create("probe")->AddComponent<KeyProbe>();
    Step();
    // Two presses queued together do not merge: they apply in frames 2 and 3, which gives the two
    // trues in probe.update.
    InputInjector::PressBack();
    InputInjector::PressBack();
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));

    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Back)) << "still the frame it went down in";
    Step();
    Step();
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));

    // The fixed steps run before the input phase, so they never see it.
    EXPECT_EQ(probe.update, (std::vector<bool>{false, true, true, false}));
    // The key still reads true after frame 2 returns, yet the fixed step of frame 3 reads false,
    // so a press does not reach into the next frame's fixed steps.
    EXPECT_EQ(probe.fixed, (std::vector<bool>{false, false, false, false}));
}

TEST_F(InputTest, TextAndSubmitsArriveInOrderForOneFrame) {
    InputInjector::Text("ab");
    InputInjector::Submit();
    InputInjector::Text("\xC3\xA9");
    EXPECT_TRUE(Input::TakeTextInputs().empty());

    // Unlike touches and key presses, all three queued entries arrive in a single frame.
    Step();
    const std::vector<TextInput> inputs = Input::TakeTextInputs();
    ASSERT_EQ(inputs.size(), 3u);
    EXPECT_EQ(inputs[0].kind, TextInput::Kind::Text);
    EXPECT_EQ(inputs[0].text, "ab");
    EXPECT_EQ(inputs[1].kind, TextInput::Kind::Submit);
    EXPECT_EQ(inputs[2].text, "\xC3\xA9");
    EXPECT_TRUE(Input::TakeTextInputs().empty()) << "taken once";

    InputInjector::Text("lost");
    Step();
    Step();
    EXPECT_TRUE(Input::TakeTextInputs().empty()) << "untaken text expires with its frame";
}

TEST_F(InputTest, BadInjectionsAreLoggedAndIgnored) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void()> inject;
        const char* error;
        std::vector<std::string> touches;
    };
    const Case cases[] = {
        {"up of a finger never down", [] { InputInjector::Up(4); }, "finger 4 is not down", {}},
        {"move of a finger never down",
         [] {
             InputInjector::Move(4, {1, 1});
         },
         "finger 4 is not down",
         {}},
        {"down twice",
         [] {
             // The second Down is dropped and the first one stands, so finger 0 is still reported
             // after the error.
             InputInjector::Down(0, {1, 1});
             InputInjector::Down(0, {2, 2});
         },
         "finger 0 is already down",
         {"0:Stationary"}},
        {"position not a number",
         [nan] {
             InputInjector::Down(2, {nan, 5});
         },
         "not a number",
         {}},
        {"broken text", [] { InputInjector::Text("\xC3"); }, "not valid UTF-8", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        // Starts after Init, so the count of one covers just the injection and the two frames that
        // follow.
        const LogCapture capture;
        c.inject();
        // The second step gives a change that was wrongly queued time to show up; it also turns
        // the valid Down from Began into Stationary.
        Step();
        Step();
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.error));
        EXPECT_EQ(Touches(), c.touches);
        EXPECT_TRUE(Input::TakeTextInputs().empty());
    }
}

TEST_F(InputTest, APauseForgetsEveryFingerUntilItLifts) {
    InputInjector::Down(0, {1, 1});
    Step();
    // The pause drops finger 0 although no Up has come. The Move and Up that follow belong to a
    // forgotten touch: they show no touch, and the Up logs no error, unlike an Up for a finger
    // that was never down.
    Application::SendPause(true);
    InputInjector::Move(0, {5, 5});
    Step();
    EXPECT_EQ(Input::touchCount(), 0);

    const LogCapture capture;
    InputInjector::Up(0);
    Step();
    // The Up has freed the finger id, so this Down starts a new touch without an "already down"
    // error.
    InputInjector::Down(0, {7, 7});
    Step();
    EXPECT_EQ(Touches(), (std::vector<std::string>{"0:Began"}));
    EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
}  // namespace engine
