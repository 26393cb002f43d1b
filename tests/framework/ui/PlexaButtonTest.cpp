/*
 * Checks three kinds of button for their sound, haptic taps, events and look while pressed. A
 * factory makes the wanted kind on an object of fixed size, and the fixture's helpers send the
 * press and release. One table covers sound, taps and events for all kinds; the later tests look
 * at missing services, transparency, and the lowering and shrinking on press.
 */
#include "framework/ui/PlexaButton.h"

#include "tests/framework/ui/PlexaControlsFixture.h"

#include "framework/ui/ClickablePlexaButton.h"
#include "framework/ui/ScalablePlexaButton.h"

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PlexaTools::UI {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

enum class Kind { Plain, Clickable, Scalable };

class PlexaButtonTest : public test::PlexaControlsFixture {
protected:
    PlexaButton& Make(Kind kind) {
        GameObject& go = *GameObject::Create("Button");
        // Sized before the button is added, because the pressed height checked later is derived
        // from this height of 80.
        go.AddComponent<engine::RectTransform>().SetSizeDelta({200.0f, 80.0f});
        switch (kind) {
            case Kind::Plain:
                return go.AddComponent<PlexaButton>();
            case Kind::Clickable: {
                auto& button = go.AddComponent<ClickablePlexaButton>();
                button.Reset();
                return button;
            }
            case Kind::Scalable:
                return go.AddComponent<ScalablePlexaButton>();
        }
        // Reached only for a value outside the enumeration; every named kind returns above.
        throw engine::UsageError("unknown kind");
    }
};

TEST_F(PlexaButtonTest, PressAndReleaseSoundTapAndRaiseByKindAndState) {
    struct Case {
        const char* name;
        Kind kind;
        bool interactable;
        bool muted;
        bool custom;
        std::vector<std::string> sounds;
        int sharp;
        int soft;
        int events;  // each of PressedDown and GoesUp
    };
    // Interactability separates the kinds: a plain button still plays, taps and raises its events
    // when it is off, while the other two do nothing. Muting removes the sound alone.
    const Case cases[] = {
        {"plain", Kind::Plain, true, false, false, {"button"}, 1, 1, 1},
        {"plain not interactable", Kind::Plain, false, false, false, {"button"}, 1, 1, 1},
        {"muted still taps", Kind::Plain, true, true, false, {}, 1, 1, 1},
        {"custom sound", Kind::Plain, true, false, true, {"custom"}, 1, 1, 1},
        {"clickable", Kind::Clickable, true, false, false, {"button"}, 1, 1, 1},
        {"clickable not interactable", Kind::Clickable, false, false, false, {}, 0, 0, 0},
        {"scalable", Kind::Scalable, true, false, false, {"button"}, 1, 1, 1},
        {"scalable not interactable", Kind::Scalable, false, false, false, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected sounds and taps are totals, so each case needs a fresh start.
        Relaunch();
        AddSoundManager();
        test::RecordingTaptic& taptic = AddTaptic();
        PlexaButton& button = Make(c.kind);
        button.SetInteractable(c.interactable);
        button.SetMuteSfx(c.muted);
        if (c.custom) {
            button.SetCustomSfx(engine::Resources::Load<engine::AudioClip>("sfx/custom"));
        }
        int downs = 0;
        int ups = 0;
        button.PressedDown.Subscribe([&](engine::PointerEventData&) { ++downs; });
        button.GoesUp.Subscribe([&](engine::PointerEventData&) { ++ups; });

        Press(button.gameObject());
        EXPECT_EQ(taptic.Count("sharp"), c.sharp);
        // Checked between press and release, which ties the sharp tap to the press and the soft
        // one to the release.
        EXPECT_EQ(taptic.Count("soft"), 0);
        Release(button.gameObject());

        // One entry for the whole press and release, so letting go must not play a second sound.
        EXPECT_EQ(EffectsPlayed(), c.sounds);
        EXPECT_EQ(taptic.Count("sharp"), c.sharp);
        EXPECT_EQ(taptic.Count("soft"), c.soft);
        EXPECT_EQ(downs, c.events);
        EXPECT_EQ(ups, c.events);
    }
}

TEST_F(PlexaButtonTest, MissingSoundManagerAndHapticsAreLoggedAndThePressGoesOn) {
    // Neither a sound manager nor haptics has been added in this test, so the press has to cope
    // without both.
    PlexaButton& button = Make(Kind::Plain);
    int downs = 0;
    button.PressedDown.Subscribe([&](engine::PointerEventData&) { ++downs; });
    LogCapture capture;
    Press(button.gameObject());
    EXPECT_EQ(downs, 1);
    // Each missing service is reported once for the single press.
    EXPECT_EQ(capture.CountContaining(LogLevel::Warning, "no sound manager"), 1u);
    EXPECT_EQ(capture.CountContaining(LogLevel::Warning, "no haptics"), 1u);
    EXPECT_TRUE(EffectsPlayed().empty());
}

TEST_F(PlexaButtonTest, AlphaGoesThroughTheCanvasGroupAndReadsZeroWithoutOne) {
    PlexaButton& button = Make(Kind::Plain);
    EXPECT_FLOAT_EQ(button.alpha(), 0.0f);
    button.SetAlpha(0.5f);
    // Without a canvas group the value just set is dropped, so the button still reads 0.
    EXPECT_FLOAT_EQ(button.alpha(), 0.0f);

    // Reset is what adds the group; the factory does not call it for a plain button.
    button.Reset();
    ASSERT_NE(button.Group(), nullptr);
    EXPECT_EQ(button.Group(), button.gameObject().GetComponent<engine::CanvasGroup>());
    button.SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(button.Group()->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(button.alpha(), 0.25f);
    // A second reset keeps the one group.
    button.Reset();
    EXPECT_EQ(button.gameObject().GetComponents<engine::CanvasGroup>().size(), 1u);
}

TEST_F(PlexaButtonTest, ClickableLowersByFifteenWhileHeld) {
    AddSoundManager();
    // The cast is valid because the factory returns this very type for that kind.
    auto& button = static_cast<ClickablePlexaButton&>(Make(Kind::Clickable));
    auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
    // 80 - 15 = 65, known before any press.
    EXPECT_FLOAT_EQ(button.PressedHeight(), 65.0f);
    Press(button.gameObject());
    EXPECT_FLOAT_EQ(rect->rect().height, 65.0f);
    // Only the height changes while held.
    EXPECT_FLOAT_EQ(rect->rect().width, 200.0f);
    Release(button.gameObject());
    // Release restores the full 80.
    EXPECT_FLOAT_EQ(rect->rect().height, 80.0f);
}

TEST_F(PlexaButtonTest, ScalableShrinksOnRealTimeAndItsTweensDieWithIt) {
    AddSoundManager();
    PlexaButton& button = Make(Kind::Scalable);
    engine::Time::SetTimeScale(0.0f);
    Press(button.gameObject());
    // A 0.1 s press in frames of 1/20 s: real time moves it even with the game paused.
    for (int i = 0; i < 3; ++i) {
        // Three frames make 0.15 s, past the 0.1 s the press takes, so the scale has reached its
        // end value.
        engine::Engine::Step(0.05);
    }
    EXPECT_NEAR(button.transform().localScale().x, 0.9f, 1e-5f);
    // The depth scale stays at 1; the shrinking is in the plane of the button.
    EXPECT_NEAR(button.transform().localScale().z, 1.0f, 1e-5f);
    Release(button.gameObject());
    for (int i = 0; i < 3; ++i) {
        engine::Engine::Step(0.05);
    }
    EXPECT_NEAR(button.transform().localScale().y, 1.0f, 1e-5f);

    Press(button.gameObject());
    // Tweens are looked up by the button they belong to. The id is made while the button lives and
    // used again after it is destroyed.
    const engine::TweenId id{engine::Ref<PlexaButton>(&button)};
    // No frame has run since the press, so the tween is certain to be unfinished when the button
    // goes.
    EXPECT_TRUE(engine::Tweens::IsTweening(id));
    engine::Destroy(&button);
    // One frame of 0.05 s is shorter than the 0.1 s press, so the tween ends because its button is
    // gone and not because it ran out.
    engine::Engine::Step(0.05);
    EXPECT_FALSE(engine::Tweens::IsTweening(id));
}

}  // namespace
}  // namespace PlexaTools::UI
