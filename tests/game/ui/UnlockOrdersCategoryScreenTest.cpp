/*
 * Plays the unlock screen through its main courses: progress that stays below one, progress that
 * completes a category, no category left to unlock, and closing by button or back key. The fixture
 * registers a builder under the screen's scene name, and showing the screen runs it. The builder
 * keeps the parts it makes in a shared record, which the tests read while they step time. Rewards
 * report to the fixture's payments, whose list of base delays shows whether and when the reward
 * panel started.
 */
#include "game/ui/UnlockOrdersCategoryScreen.h"

#include "tests/game/ui/GiftKit.h"
#include "tests/game/ui/ScreenHudKit.h"
#include "tests/game/ui/RewardPanelKit.h"

#include "game/ui/Announcer.h"

#include "game/customers/CategoryNames.h"

#include "framework/app/IBackButtonPressedEventArgs.h"
#include "framework/ui/UiScreenLayout.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Outline.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace screens_test {
namespace {

using PlexaTools::UI::UiScreenLayout;

/// The parts of the last unlock screen built.
struct UnlockScene {
    GiftParts gift;
    RewardPanel panel;
    Announcer* announcer = nullptr;
    engine::Text* title = nullptr;
    engine::Text* percent = nullptr;
};

// Shared at file level because the scene builder is a plain function and cannot reach the fixture.
// Its pointers belong to the last screen built and must not be used once that screen is gone.
UnlockScene built;

void BuildUnlockScreen(engine::Scene& /*scene*/) {
    UnlockOrdersCategoryScreen& screen =
        MakeScreenRoot<UnlockOrdersCategoryScreen>("UnlockOrdersCategoryScreen");
    engine::Transform& root = screen.transform();
    // Cleared before the parts are made, so nothing from an earlier screen remains in the record.
    built = UnlockScene{};
    screen.SetBack(&MakeChild("Back", root).AddComponent<engine::CanvasGroup>());
    built.title = &MakeText("Title", root);
    built.percent = &MakeText("PercentTitle", root);
    screen.SetTitles(built.title, built.percent);
    Ui3dGiftView& fallback = MakeGiftTemplate("DefaultGift");
    // All 24 entries point to the same template, so the gift looks the same whichever entry is
    // picked. The fallback is a separate template.
    std::vector<Ui3dGiftView*> gifts(24, &MakeGiftTemplate("Gift"));
    built.gift = MakeGiftControl(root, gifts, &fallback);
    screen.SetGiftControl(built.gift.control);

    engine::GameObject& announcerObject = MakeChild("Announcer", root);
    engine::Text& announcerText = announcerObject.AddComponent<engine::Text>();
    engine::Outline& outline = announcerObject.AddComponent<engine::Outline>();
    built.announcer = &announcerObject.AddComponent<Announcer>();
    built.announcer->SetText(&announcerText);
    built.announcer->SetOutline(&outline);
    // With a single word in the list, the praise is known in advance.
    built.announcer->SetGood({"Great!"});
    screen.SetAnnouncer(built.announcer);

    built.panel = MakeRewardPanel(root);
    screen.SetRewardControl(built.panel.control);
}

class UnlockOrdersCategoryScreenTest : public ScreenFixture {
protected:
    void RegisterScenes() override {
        built = UnlockScene{};
        engine::SceneRegistry::Register("UnlockOrdersCategoryScreen", &BuildUnlockScreen);
    }

    // Input for a Juice category that starts at `progress` and gains `increase`: 0.25 and 0.5 aim
    // at 0.75, while 0.8 and 0.3 pass 1 and complete the category.
    UnlockOrdersCategoryScreen::Input Progressing(float progress, float increase) {
        UnlockOrdersCategoryScreen::Input input;
        input.ShowProgress = true;
        input.OrdersCategory = OrdersCategory::Juice;
        input.Progress = progress;
        input.ProgressIncrease = increase;
        input.Reward = MakeReward(payments, false);
        return input;
    }

    // Shows the screen and steps one frame so that it can be found. The result is null if no
    // screen came up, so callers that use it check it first. The close callback counts into
    // `closed`.
    UnlockOrdersCategoryScreen* Open(const UnlockOrdersCategoryScreen::Input& input) {
        UnlockOrdersCategoryScreen::Show(
            input, [this](const std::optional<PlexaTools::UI::Nothing>&) { ++closed; });
        StepFor(Frame);
        return Current();
    }

    static UnlockOrdersCategoryScreen* Current() {
        return UiScreenLayout::FindScreen<UnlockOrdersCategoryScreen>();
    }

    Payments payments;
    int closed = 0;
};

TEST_F(UnlockOrdersCategoryScreenTest, ProgressBelowOneFillsTheGiftAndShowsTheRewardAtOnce) {
    UnlockOrdersCategoryScreen* screen = Open(Progressing(0.25f, 0.5f));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsInputActive());
    EXPECT_EQ(built.gift.label->Text()->text(), "25%");
    // The target, 0.25 + 0.5, is known at once, while the label still shows the starting 25% until
    // the fill runs.
    EXPECT_FLOAT_EQ(screen->GiftProgress(), 0.75f);
    EXPECT_TRUE(Active(built.gift.control));
    EXPECT_FALSE(Active(built.announcer));
    // The panel went in with the screen: figures at 0.2 s, coins after their 0.6 s show.
    ASSERT_EQ(payments.baseDelays.size(), 1u);
    EXPECT_FLOAT_EQ(payments.baseDelays[0], 0.8f);

    // The fill starts 0.7 s in and takes 0.5 s, then waits 0.3 s.
    StepFor(1.25);
    EXPECT_EQ(built.gift.label->Text()->text(), "75%");
    EXPECT_FALSE(built.gift.control->IsSpinning());
    // The category name stays empty because this gift is not complete.
    EXPECT_TRUE(built.gift.name->text().empty());
    EXPECT_TRUE(screen->IsInputActive());
}

TEST_F(UnlockOrdersCategoryScreenTest, CompletingTheCategoryLocksInputUntilTheGiftHasPlayed) {
    engine::LogCapture capture;
    UnlockOrdersCategoryScreen* screen = Open(Progressing(0.8f, 0.3f));
    ASSERT_NE(screen, nullptr);
    // Completion holds everything back at first: no input, no next button and no reward started.
    EXPECT_FALSE(screen->IsInputActive());
    EXPECT_FALSE(Active(built.panel.next));
    EXPECT_TRUE(payments.baseDelays.empty());

    BackPress early;
    screen->OnBackButtonPressed(early);
    EXPECT_EQ(early.result, PlexaTools::BackButtonPressedEventResult::Suppress);

    // Fill ends at 1.2 s: the effects run, and 0.3 s later the panel comes in.
    StepFor(1.25);
    EXPECT_FALSE(screen->IsInputActive());
    // 0.8 + 0.3 makes 1.1, but the label stops at 100%.
    EXPECT_EQ(built.gift.label->Text()->text(), "100%");
    EXPECT_FALSE(built.gift.control->IsSpinning());
    // This brings the total to about 1.63 s, past the panel's entry at 1.5 s, so input, button and
    // reward must all have arrived.
    StepFor(0.375);
    // The spin follows the size punch.
    EXPECT_TRUE(built.gift.control->IsSpinning());
    EXPECT_TRUE(screen->IsInputActive());
    EXPECT_TRUE(Active(built.panel.next));
    ASSERT_EQ(payments.baseDelays.size(), 1u);
    EXPECT_FLOAT_EQ(payments.baseDelays[0], 0.7f);
    StepFor(0.5);
    EXPECT_EQ(built.gift.name->text(), std::string(CategoryNames::GetFor(OrdersCategory::Juice)));
}

TEST_F(UnlockOrdersCategoryScreenTest, NoLockedCategoryPraisesAndShowsThePanel) {
    // Progress is left out of the input, so the gift and both titles are hidden and the announcer
    // takes their place. The reward panel does not wait here.
    UnlockOrdersCategoryScreen::Input input;
    input.Reward = MakeReward(payments, false);
    Open(input);
    EXPECT_FALSE(Active(built.gift.control));
    EXPECT_FALSE(Active(built.title));
    EXPECT_FALSE(Active(built.percent));
    EXPECT_TRUE(Active(built.announcer));
    EXPECT_EQ(payments.baseDelays.size(), 1u);
    StepFor(0.25);
    EXPECT_EQ(built.announcer->Text()->text(), "Great!");
}

TEST_F(UnlockOrdersCategoryScreenTest, NextClosesAndPutsTheMoneyCounterBack) {
    engine::LogCapture capture;  // the counter has no icon
    // The counter has to exist before the screen opens, because opening is what raises its sorting
    // order.
    engine::Canvas& money = MakeHudMoneyCounter();
    Open(Progressing(0.0f, 0.5f));
    EXPECT_EQ(money.sortingOrder(), PlexaTools::UI::CurrencyControl::InitialOnTopSorting);
    StepFor(2.0);
    Click(built.panel.next);
    // The click only begins the closing; the screen stays findable while its parts animate out.
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(Current()->IsClosingInvoked());
    // Panel out from 0.1 s (0.17 s for the next button, 0.24 s for the figures), then the back
    // fades for 0.6 s.
    StepFor(0.75);
    EXPECT_EQ(closed, 0);
    StepFor(0.375);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(money.sortingOrder(), PlexaTools::UI::CurrencyControl::InitialDefaultSorting);
}

TEST_F(UnlockOrdersCategoryScreenTest, BackKeyClosesOnlyWhenThePanelTakesInput) {
    engine::LogCapture capture;
    StartSdk(engine::RewardedOutcome::Watched);
    UnlockOrdersCategoryScreen::Input input = Progressing(0.0f, 0.5f);
    // This reward is made with the flag set, unlike in the other tests, and here the panel still
    // refuses input after 2 s.
    input.Reward = MakeReward(payments, true);
    UnlockOrdersCategoryScreen* screen = Open(input);
    ASSERT_NE(screen, nullptr);
    StepFor(2.0);
    BackPress during;
    screen->OnBackButtonPressed(during);
    // A suppressed press is swallowed without closing the screen. The same press 2 s later is
    // answered with Hold and starts the closing.
    EXPECT_EQ(during.result, PlexaTools::BackButtonPressedEventResult::Suppress);
    EXPECT_FALSE(screen->IsClosingInvoked());
    StepFor(2.0);
    BackPress after;
    screen->OnBackButtonPressed(after);
    EXPECT_EQ(after.result, PlexaTools::BackButtonPressedEventResult::Hold);
    EXPECT_TRUE(screen->IsClosingInvoked());
}

TEST_F(UnlockOrdersCategoryScreenTest, MissingRewardHidesThePanelAndBannerLiftsIt) {
    struct Case {
        const char* name;
        const char* settings;
        bool withReward;
        float lift;
    };
    const Case cases[] = {
        {"reward, banner", R"({"_bannerEnabled":true})", true, 100.0f},
        {"reward, no banner", "{}", true, 0.0f},
        {"no reward", "{}", false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts over with its own settings, since the banner flag comes from them.
        Restart(c.settings);
        // Delays recorded by the row before would make the last check wrong, so the record is
        // emptied before the new reward is made.
        payments = Payments{};
        UnlockOrdersCategoryScreen::Input input = Progressing(0.0f, 0.5f);
        if (!c.withReward) {
            // The helper always adds a reward, so the row without one has to remove it again.
            input.Reward.reset();
        }
        Open(input);
        EXPECT_EQ(Active(built.panel.control), c.withReward);
        const auto* rect = built.panel.control->gameObject().GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, c.lift);
        EXPECT_EQ(payments.baseDelays.empty(), !c.withReward);
    }
}

}  // namespace
}  // namespace screens_test
