/*
 * Checks when a toggle gives sound and haptic feedback, how its knob and background move, and how
 * its label and alpha behave. Make() builds a wired toggle, the tests change it through InitWith()
 * and pointer clicks, and StepFrames() advances the tween. Feedback is read back from the
 * recorders as running totals, so the expected counts hold only from a freshly started engine.
 */
#include "framework/ui/PlexaToggle.h"

#include "tests/framework/ui/PlexaControlsFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PlexaTools::UI {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

const Vector3 OnPosition{30.0f, 0.0f, 0.0f};
const Vector3 OffPosition{-30.0f, 0.0f, 0.0f};
// Eighth-second frames keep game time exact in binary.
constexpr double Frame = 0.125;

class PlexaToggleTest : public test::PlexaControlsFixture {
protected:
    // The object stays inactive until the knob, back and both states are set, so the toggle wakes
    // fully wired. A call after Relaunch() also replaces the three pointers, which belong to the
    // previous engine.
    PlexaToggle& Make() {
        AddSoundManager();
        taptic = &AddTaptic();
        GameObject& go = *GameObject::Create("Toggle");
        go.SetActive(false);
        auto& toggle = go.AddComponent<PlexaToggle>();
        knob = &GameObject::Create("Knob")->AddComponent<engine::Image>();
        back = &GameObject::Create("Back")->AddComponent<engine::Image>();
        toggle.SetSwitch(knob);
        toggle.SetBack(back);
        toggle.SetOnState(Color(0.0f, 1.0f, 0.0f, 1.0f), OnPosition);
        toggle.SetOffState(Color(1.0f, 0.0f, 0.0f, 1.0f), OffPosition);
        go.SetActive(true);
        return toggle;
    }

    static void StepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Step(Frame);
        }
    }

    int Feedbacks() const { return static_cast<int>(EffectsPlayed().size()); }

    test::RecordingTaptic* taptic = nullptr;
    engine::Image* knob = nullptr;
    engine::Image* back = nullptr;
};

TEST_F(PlexaToggleTest, FirstChangeOfAnyOriginIsSilent) {
    struct Case {
        const char* name;
        bool initValue;  // the toggle starts on
        int feedbackAfterFirstClick;
    };
    const Case cases[] = {
        // Nothing changed, so the player's first switch is the silent one.
        {"InitWith the current state", true, 0},
        {"InitWith the opposite state", false, 1},
    };
    // InitWith(true) changes nothing on a toggle that is already on and leaves it uninited, so the
    // first click is silent and the second makes the first sound. InitWith(false) is itself the
    // silent change, so both clicks are heard: 1, then 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        PlexaToggle& toggle = Make();
        toggle.InitWith(c.initValue);
        EXPECT_EQ(toggle.isOn(), c.initValue);
        EXPECT_EQ(Feedbacks(), 0);
        EXPECT_EQ(toggle.IsInited(), c.initValue != true);

        Click(toggle.gameObject());
        EXPECT_EQ(Feedbacks(), c.feedbackAfterFirstClick);
        EXPECT_EQ(taptic->Count("selection"), c.feedbackAfterFirstClick);
        Click(toggle.gameObject());
        EXPECT_EQ(EffectsPlayed().size(), static_cast<std::size_t>(c.feedbackAfterFirstClick + 1));
        EXPECT_EQ(EffectsPlayed().back(), "toggle");
        EXPECT_EQ(taptic->Count("selection"), c.feedbackAfterFirstClick + 1);
    }
}

TEST_F(PlexaToggleTest, InitWithSnapsAndNoTweenMovesItAfterwards) {
    PlexaToggle& toggle = Make();
    toggle.InitWith(false);
    EXPECT_EQ(knob->transform().localPosition(), OffPosition);
    EXPECT_EQ(back->color(), Color(1.0f, 0.0f, 0.0f, 1.0f));
    // One frame is enough to expose a tween that was started instead of a snap.
    StepFrames(1);
    EXPECT_EQ(knob->transform().localPosition(), OffPosition);
    EXPECT_EQ(back->color(), Color(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(PlexaToggleTest, SwitchSlidesOverScaledTimeAndANewChangeReplacesTheTween) {
    PlexaToggle& toggle = Make();
    toggle.InitWith(false);
    Click(toggle.gameObject());
    StepFrames(2);  // 0.25 of 0.4 s
    const float midway = knob->transform().localPosition().x;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, OnPosition.x);
    // This click lands in the middle of the slide. Four frames are 0.5 s, longer than the 0.4 s
    // slide, so the knob must be at rest at x = -30; an old tween left running would pull it
    // towards 30.
    Click(toggle.gameObject());
    StepFrames(4);
    EXPECT_NEAR(knob->transform().localPosition().x, OffPosition.x, 1e-4f);
    EXPECT_NEAR(back->color().r, 1.0f, 1e-4f);
    EXPECT_NEAR(back->color().g, 0.0f, 1e-4f);
}

TEST_F(PlexaToggleTest, TextAndAlphaWithoutLabelOrGroup) {
    PlexaToggle& toggle = Make();
    toggle.SetText("Music");
    // Without a label the text is dropped and reads back empty; without a group alpha reads 0.
    EXPECT_EQ(toggle.Text(), "");
    EXPECT_FLOAT_EQ(toggle.alpha(), 0.0f);

    auto& label = GameObject::Create("Label")->AddComponent<engine::Text>();
    toggle.SetLabel(&label);
    toggle.SetText("Music");
    EXPECT_EQ(label.text(), "Music");
    EXPECT_EQ(toggle.Text(), "Music");
    // After Reset() an alpha that is set can also be read back.
    toggle.Reset();
    toggle.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(toggle.alpha(), 0.5f);
}

}  // namespace
}  // namespace PlexaTools::UI
