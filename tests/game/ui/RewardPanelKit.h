/*
 * Builds the panel's object tree, wires it into a RewardControl through its setters and hands back
 * pointers to the parts. MakeReward supplies the matching input, whose callbacks write to a
 * Payments record that the test reads afterwards. The pointers do not own anything and are valid
 * only as long as the engine objects live, so a panel must be rebuilt after a relaunch.
 */
#pragma once

// A reward panel built as the result scenes have it, shared by the tests of the panel and of
// the screens that hold one.

#include "tests/game/ui/ScreenTestKit.h"

#include "game/ui/RewardControl.h"

#include "framework/ui/PlexaButton.h"
#include "framework/ui/RewardedVideoPlexaButtonModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace screens_test {

/// The parts of one built panel.
struct RewardPanel {
    RewardControl* control = nullptr;
    engine::CanvasGroup* root = nullptr;
    // Parent of the reward and tips texts only, so hiding it hides those two and leaves the
    // multiplier and the big reward alone.
    engine::CanvasGroup* figures = nullptr;
    engine::Text* reward = nullptr;
    engine::Text* tips = nullptr;
    engine::Text* multiplier = nullptr;
    engine::Text* bigReward = nullptr;
    // Only the advert button sits under this transform, so scaling it bounces that button and no
    // other.
    engine::Transform* bounceRoot = nullptr;
    PlexaTools::UI::PlexaButton* advert = nullptr;
    // Lives on the advert button's own object and drives that button.
    PlexaTools::UI::RewardedVideoPlexaButtonModule* module = nullptr;
    PlexaTools::UI::PlexaButton* next = nullptr;
    PlexaTools::UI::PlexaButton* noThanks = nullptr;
};

inline RewardPanel MakeRewardPanel(engine::Transform& parent) {
    RewardPanel panel;
    engine::GameObject& go = MakeChild("RewardControl", parent);
    panel.root = &go.AddComponent<engine::CanvasGroup>();
    panel.control = &go.AddComponent<RewardControl>();
    engine::GameObject& figures = MakeChild("Figures", go.transform());
    panel.figures = &figures.AddComponent<engine::CanvasGroup>();
    panel.reward = &MakeText("Reward", figures.transform());
    panel.tips = &MakeText("Tips", figures.transform());
    panel.multiplier = &MakeText("Multiplier", go.transform());
    panel.bigReward = &MakeText("BigReward", go.transform());
    panel.bounceRoot = &MakeChild("Bounce", go.transform()).transform();
    panel.advert = &MakeButton("Advert", *panel.bounceRoot);
    panel.module =
        &panel.advert->gameObject().AddComponent<PlexaTools::UI::RewardedVideoPlexaButtonModule>();
    panel.module->SetButton(panel.advert);
    panel.next = &MakeButton("Next", go.transform());
    panel.noThanks = &MakeButton("NoThanks", go.transform());

    RewardControl& control = *panel.control;
    control.SetRootPanel(panel.root);
    control.SetRewardPanel(panel.figures);
    control.SetTexts(panel.reward, panel.tips, panel.multiplier, panel.bigReward);
    control.SetRewardedVideoButtonRoot(panel.bounceRoot);
    control.SetRewardedVideoButton(panel.module);
    control.SetNextButton(panel.next);
    control.SetNoThanksButton(panel.noThanks);
    return panel;
}

/// What a panel's payment actions reported.
struct Payments {
    // One entry for each base payment: the size tells how often it was paid, the value which delay
    // was passed.
    std::vector<float> baseDelays;
    int extra = 0;
};

// The callbacks capture payments by reference, so it must outlive every control that was given
// this input. The default figures give a big reward of (10 + 5) * 3 = 45.
inline RewardControl::Input MakeReward(Payments& payments, bool offer, int money = 10, int tips = 5,
                                       int multiplier = 3) {
    RewardControl::Input input;
    input.OfferRewardedVideo = offer;
    input.MoneyReward = money;
    input.Tips = tips;
    input.Multiplier = multiplier;
    input.GetBaseReward = [&payments](float delay) { payments.baseDelays.push_back(delay); };
    input.GetExtraReward = [&payments] { ++payments.extra; };
    return input;
}

}  // namespace screens_test
