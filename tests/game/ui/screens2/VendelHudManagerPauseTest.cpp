/*
 * Drives the pause button of a HUD built in code and follows it through to the options screen and
 * the saved options. A click has to open one screen filled from the save data, and each switch in
 * it has to write back to that same data. The pause button is disabled from the click until the
 * screen has closed, which is what keeps a second screen from opening. The save data is a shared
 * instance, so a test sets every option it later reads.
 */
#include "game/ui/VendelHudManager.h"

#include "tests/game/ui/screens2/Screens2Kit.h"

#include "game/flow/GameSaveData.h"
#include "game/ui/OptionsScreen.h"

#include "framework/ui/PlexaButton.h"
#include "framework/ui/PlexaToggle.h"

#include "engine/ui/RectTransform.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace screens2_test {
namespace {

using PlexaTools::UI::PlexaButton;
using PlexaTools::UI::PlexaToggle;
namespace Names = content::ScreensNames;

class VendelHudManagerPauseTest : public Screens2Fixture {
protected:
    void SetUp() override {
        Screens2Fixture::SetUp();
        engine::GameObject& root = *engine::GameObject::Create("Hud");
        root.AddComponent<engine::RectTransform>();
        hud = &root.AddComponent<VendelHudManager>();
        // Set after the HUD woke, as a scene built in code does.
        pause = &screens_test::MakeButton("PauseButton", root.transform());
        hud->SetPauseButton(pause);
    }

    // Both pointers only refer to objects living in the scene; the fixture never deletes them.
    VendelHudManager* hud = nullptr;
    PlexaButton* pause = nullptr;
    // Without a HUD, sound or haptics the buttons and switches note what they miss.
    engine::LogCapture quiet;
};

TEST_F(VendelHudManagerPauseTest, PauseOpensTheOptionsWithTheSavedOptionsOnce) {
    GameSaveData& save = GameSaveData::Instance();
    // The options are set before the click so the screen opens with them. They alternate off, on,
    // off, on, so two swapped switches would show up.
    save.SetIsBgmEnabled(false);
    save.SetIsSfxEnabled(true);
    save.SetIsHapticEnabled(false);
    save.SetIsRealisticLiquids(true);

    Click(pause);
    // Checked before any step: the button has to be disabled within the click, not once the screen
    // has appeared.
    EXPECT_FALSE(pause->interactable());
    StepFor(2.0);
    OptionsScreen* screen = Current<OptionsScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsInputActive());
    // No level is running: no restart, and the liquids switch is offered.
    EXPECT_FALSE(Active(Named<PlexaButton>(Names::RestartButton)));
    EXPECT_TRUE(Active(Named<PlexaToggle>(Names::LiquidsToggle)));
    EXPECT_FALSE(Named<PlexaToggle>(Names::MusicToggle)->isOn());
    EXPECT_TRUE(Named<PlexaToggle>(Names::SoundToggle)->isOn());
    EXPECT_FALSE(Named<PlexaToggle>(Names::VibrationToggle)->isOn());
    EXPECT_TRUE(Named<PlexaToggle>(Names::LiquidsToggle)->isOn());

    // A disabled pause button opens no second screen.
    Click(pause);
    StepFor(Frame);
    EXPECT_EQ(Current<OptionsScreen>(), screen);

    // Each switch writes the saved option at once.
    for (const char* name :
         {Names::MusicToggle, Names::SoundToggle, Names::VibrationToggle, Names::LiquidsToggle}) {
        // Every switch flips once, so the saved options end as on, off, on, off, the reverse of
        // how they began.
        Click(Named<PlexaToggle>(name));
    }
    EXPECT_TRUE(save.IsBgmEnabled());
    EXPECT_FALSE(save.IsSfxEnabled());
    EXPECT_TRUE(save.IsHapticEnabled());
    EXPECT_FALSE(save.IsRealisticLiquids());

    Click(Named<PlexaButton>(Names::CloseButton));
    StepFor(0.25);
    // At 0.25 s the closing animation is still running and the button must stay disabled; by 0.75
    // s the screen is gone and it works again.
    EXPECT_FALSE(pause->interactable());
    StepFor(0.5);
    EXPECT_EQ(Current<OptionsScreen>(), nullptr);
    EXPECT_TRUE(pause->interactable());
}

TEST_F(VendelHudManagerPauseTest, AReplacedPauseButtonIsTheOnlyOneHooked) {
    PlexaButton& other = screens_test::MakeButton("OtherPause", hud->transform());
    hud->SetPauseButton(&other);
    // The first button still exists and can be clicked, so no screen here means its hook was
    // removed on replacement.
    Click(pause);
    StepFor(Frame);
    EXPECT_EQ(Current<OptionsScreen>(), nullptr);
    Click(&other);
    StepFor(Frame);
    EXPECT_NE(Current<OptionsScreen>(), nullptr);
    EXPECT_FALSE(other.interactable());
}

}  // namespace
}  // namespace screens2_test
