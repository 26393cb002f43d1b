/*
 * Opens the options screen with a known input and checks what it shows, what its switches report
 * and what it answers on closing. The switch callbacks append to one list and the closing callback
 * to another, so a test clicks, steps the engine and then compares those lists. Waits are engine
 * steps, so each one has to outlast the animation it covers. Except where the entry itself is
 * under test, clicks come after it has finished, because the screen keeps its input locked until
 * then.
 */
#include "game/ui/OptionsScreen.h"

#include "tests/game/ui/screens2/Screens2Kit.h"

#include "framework/app/BuildInfo.h"
#include "framework/ui/PlexaButton.h"
#include "framework/ui/PlexaToggle.h"

#include "engine/services/SdkRecorder.h"
#include "engine/text/Localization.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace screens2_test {
namespace {

using PlexaTools::BackButtonPressedEventResult;
using PlexaTools::UI::PlexaButton;
using PlexaTools::UI::PlexaToggle;
namespace Names = content::ScreensNames;

// Binary-exact steps fine enough to see the entry's 0.07 s stagger.
constexpr double Tick = 1.0 / 64.0;

class OptionsScreenTest : public Screens2Fixture {
protected:
    // The four values alternate between on and off, so a switch wired to its neighbour's option
    // would start in the wrong state. The callbacks capture this fixture and must not be called
    // once it is gone.
    OptionsScreen::Input MakeInput(bool showRestart = false) {
        OptionsScreen::Input input;
        input.IsBgmEnabled = true;
        input.IsSfxEnabled = false;
        input.IsHapticEnabled = true;
        input.IsRealisticLiquidsEnabled = false;
        input.IsShowRestart = showRestart;
        input.BGMProcessor = [this](bool value) { written.push_back("bgm " + Bool(value)); };
        input.SFXProcessor = [this](bool value) { written.push_back("sfx " + Bool(value)); };
        input.HapticProcessor = [this](bool value) { written.push_back("haptic " + Bool(value)); };
        input.RealisticLiquidsProcessor = [this](bool value) {
            written.push_back("liquids " + Bool(value));
        };
        return input;
    }

    OptionsScreen& Show(const OptionsScreen::Input& input) {
        OptionsScreen::Show(input, [this](const std::optional<OptionsScreen::Output>& result) {
            results.push_back(result);
        });
        // The screen is looked up after one step, so any timing that starts from the returned
        // screen is already one tick in.
        engine::Engine::Step(Tick);
        OptionsScreen* screen = Current<OptionsScreen>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    // Opened and past its entry animation.
    OptionsScreen& Open(const OptionsScreen::Input& input) {
        OptionsScreen& screen = Show(input);
        // Two seconds outlast the longest entry timed in these tests, 0.60 + 0.07 + 0.55 = 1.22 s.
        StepFor(2.0);
        EXPECT_TRUE(screen.IsInputActive());
        return screen;
    }

    // Rounds to whole ticks, so the time stepped can miss the request by up to half a tick, about
    // 0.008 s: 1.10 s is 70.4 ticks and runs 70.
    static void StepTicks(double seconds) {
        const int ticks = static_cast<int>(std::lround(seconds / Tick));
        for (int i = 0; i < ticks; ++i) {
            engine::Engine::Step(Tick);
        }
    }

    // Returns std::string because the callers join it to a literal with +, which two plain C
    // strings do not allow.
    static std::string Bool(bool value) { return value ? "on" : "off"; }

    std::vector<std::string> written;
    // Gets one entry per closing callback, so its size also reveals a missing or repeated answer.
    std::vector<std::optional<OptionsScreen::Output>> results;
    // Without a HUD, sound or haptics the buttons and switches note what they miss.
    engine::LogCapture quiet;
};

TEST_F(OptionsScreenTest, ShowsRestartDuringALevelAndLiquidsOnlyOutsideOne) {
    struct Case {
        const char* name;
        const char* settings;
        bool showRestart;
        bool showGdpr;
        bool restartShown;
        bool liquidsShown;
        // When the close button has finished its entry and the input unlocks.
        double unlockAt;
    };
    // Music 0.32, sound 0.39, vibration 0.46, then 0.07 s per shown item; the close button's
    // entry lasts 0.55 s.
    const Case cases[] = {
        {"menu, liquids on", "{}", false, false, false, true, 0.53 + 0.07 + 0.55},
        {"menu, liquids off", R"({"_isLiquidsEnabled": false})", false, false, false, false,
         0.46 + 0.07 + 0.55},
        {"level in progress", "{}", true, false, true, false, 0.53 + 0.07 + 0.55},
        {"level with privacy button", "{}", true, true, true, false, 0.60 + 0.07 + 0.55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The saved settings decide whether the liquids switch is offered at all; the input's own
        // liquids value is the same in every case.
        Restart(c.settings);
        OptionsScreen::Input input = MakeInput(c.showRestart);
        input.IsShowGdprButton = c.showGdpr;
        OptionsScreen& screen = Show(input);
        EXPECT_EQ(Active(Named<PlexaButton>(Names::RestartButton)), c.restartShown);
        EXPECT_EQ(Active(Named<PlexaToggle>(Names::LiquidsToggle)), c.liquidsShown);
        EXPECT_EQ(Active(Named<PlexaButton>(Names::GdprButton)), c.showGdpr);
        EXPECT_TRUE(Active(Named<PlexaButton>(Names::CloseButton)));
        // With the tick in Show, the first case is checked at 71 ticks, 1.109 s, and again at 77
        // ticks, 1.203 s, around an unlock at 1.15 s. One item more or less would move the unlock
        // by 0.07 s to 1.22 or 1.08 s, outside that window, so a miscounted stagger fails.
        StepTicks(c.unlockAt - 0.05);
        EXPECT_FALSE(screen.IsInputActive());
        StepTicks(0.1);
        EXPECT_TRUE(screen.IsInputActive());
    }
}

TEST_F(OptionsScreenTest, SwitchesStartAtTheSavedOptionsAndReportEveryChange) {
    Open(MakeInput());
    PlexaToggle* music = Named<PlexaToggle>(Names::MusicToggle);
    PlexaToggle* sound = Named<PlexaToggle>(Names::SoundToggle);
    PlexaToggle* vibration = Named<PlexaToggle>(Names::VibrationToggle);
    PlexaToggle* liquids = Named<PlexaToggle>(Names::LiquidsToggle);
    ASSERT_NE(music, nullptr);
    ASSERT_NE(liquids, nullptr);
    EXPECT_TRUE(music->isOn());
    EXPECT_FALSE(sound->isOn());
    EXPECT_TRUE(vibration->isOn());
    EXPECT_FALSE(liquids->isOn());
    // Setting up the switches writes nothing.
    EXPECT_TRUE(written.empty());

    // Music is clicked twice to cover both directions, on to off and back again.
    Click(music);
    Click(music);
    Click(sound);
    Click(vibration);
    Click(liquids);
    // Comparing the whole list also proves that each click reaches its own callback once and no
    // other.
    EXPECT_EQ(written, (std::vector<std::string>{"bgm off", "bgm on", "sfx on", "haptic off",
                                                 "liquids on"}));
    EXPECT_EQ(vibration->Text(), engine::Localization::Get(OptionsScreen::VibrationKey));
}

TEST_F(OptionsScreenTest, ClosingButtonsAnswerWhetherToRestart) {
    struct Case {
        const char* name;
        const char* button;  // null: the back key
        bool restart;
    };
    const Case cases[] = {
        {"restart", Names::RestartButton, true},
        {"close", Names::CloseButton, false},
        {"back key", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The fixture object lives through all the cases, so the previous answer has to go before
        // the size is checked.
        results.clear();
        OptionsScreen& screen = Open(MakeInput(true));
        if (c.button != nullptr) {
            Click(Named<PlexaButton>(c.button));
        } else {
            EXPECT_EQ(PressBack(screen), BackButtonPressedEventResult::Hold);
        }
        // Input locks in the same call as the click or key press, before any step, so a second
        // press cannot give a second answer.
        EXPECT_FALSE(screen.IsInputActive());
        // The answer comes once the closing animation is over and the scene is gone.
        StepFor(0.25);
        EXPECT_TRUE(results.empty());
        StepFor(0.5);
        ASSERT_EQ(results.size(), 1u);
        ASSERT_TRUE(results[0].has_value());
        EXPECT_EQ(results[0]->IsRestart, c.restart);
        EXPECT_EQ(Current<OptionsScreen>(), nullptr);
    }
}

TEST_F(OptionsScreenTest, BackKeyDuringTheEntryIsSwallowed) {
    OptionsScreen& screen = Show(MakeInput());
    // Half a second is still inside the entry, the shortest of which is timed above at 1.08 s.
    StepFor(0.5);
    EXPECT_EQ(PressBack(screen), BackButtonPressedEventResult::Suppress);
    // Waiting past the unlock shows that the early press is dropped, not kept and acted on later.
    StepFor(2.0);
    EXPECT_TRUE(results.empty());
    EXPECT_NE(Current<OptionsScreen>(), nullptr);
}

TEST_F(OptionsScreenTest, PrivacyButtonRevokesConsentAndTheScreenStaysOpen) {
    engine::SdkRecorder sdk;
    OptionsScreen::Input input = MakeInput();
    input.IsShowGdprButton = true;
    Open(input);
    PlexaButton* privacy = Named<PlexaButton>(Names::GdprButton);
    Click(privacy);
    EXPECT_EQ(sdk.Count("RevokeConsent"), 1u);
    // The button hides within the click itself, as no step has run in between.
    EXPECT_FALSE(Active(privacy));
    // A closing screen is gone within 0.75 s, so one still found after a full second was never
    // told to close.
    StepFor(1.0);
    EXPECT_NE(Current<OptionsScreen>(), nullptr);
    EXPECT_TRUE(results.empty());
}

TEST_F(OptionsScreenTest, ShowsTheBuildVersion) {
    Open(MakeInput());
    const engine::Text* version = Named<engine::Text>("Version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), PlexaTools::BuildInfo::FormatedVersion());
}

}  // namespace
}  // namespace screens2_test
