/*
 * Opens the start, well-done and unlock screens with inputs whose callbacks only record that they
 * ran, then taps buttons and checks what was reported and whether the screen closed. The
 * table-driven tests restart the UI and reset the record for each row, so one button's effects
 * cannot leak into the next. After a screen is shown, one tick lets it come into being, a longer
 * wait lets its buttons become ready, and a wait after the tap lets it finish.
 */
#include "tests/game/content/ui/UiContentKit.h"

#include "game/ui/RewardControl.h"
#include "game/ui/StartScreen.h"
#include "game/ui/UnlockOrdersCategoryScreen.h"
#include "game/ui/WellDoneScreen.h"

#include "game/items/TargetBox.h"

#include "framework/ui/UiScreenLayout.h"

#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ui_content_test {
namespace {

using PlexaTools::UI::UiScreenLayout;
namespace names = content::UiNames;

/// What the screens' actions reported.
struct Calls {
    int start = 0;
    int skipped = 0;
    int store = 0;
    int map = 0;
    int closed = 0;
    // Holds the delay passed with each base reward call. The tests compare the size, which is the
    // number of times the base reward was paid.
    std::vector<float> baseRewards;
    int extraRewards = 0;
};

class ScreensContentTest : public UiContentFixture {
protected:
    StartScreen::Input StartInput(bool vip) {
        StartScreen::Input input;
        // Days count from zero here, so 2 is shown to the player as day 3.
        input.Day = 2;
        input.IsVip = vip;
        // One flag sets both the VIP customer and the advert offer, so these tests show a VIP
        // together with the advert.
        input.OfferRewardedVideo = vip;
        input.StartClicked = [this] { ++calls.start; };
        input.VipSkipped = [this] { ++calls.skipped; };
        input.StoreClicked = [this] { ++calls.store; };
        input.MetagameClicked = [this] { ++calls.map; };
        return input;
    }

    RewardControl::Input Reward(bool offer) {
        RewardControl::Input input;
        input.OfferRewardedVideo = offer;
        input.MoneyReward = 120;
        input.Tips = 10;
        input.Multiplier = 3;
        // Base and extra rewards are recorded apart, so a multiplied reward can be seen as one
        // call of each. The callbacks capture the fixture, which must outlive the screen that
        // holds them.
        input.GetBaseReward = [this](float delay) { calls.baseRewards.push_back(delay); };
        input.GetExtraReward = [this] { ++calls.extraRewards; };
        return input;
    }

    // The result passed on closing is ignored, so closing is counted the same way with or without
    // a value.
    auto OnClosed() {
        return [this](const std::optional<PlexaTools::UI::Nothing>&) { ++calls.closed; };
    }

    // A finished part's box standing in the room.
    static TargetBox& FinishedBox() {
        // The box is given no wanted items, because the screen is only handed a pointer to it as
        // the finished order.
        engine::GameObject& go = *engine::GameObject::Create("Box");
        return go.AddComponent<TargetBox>();
    }

    template <class T>
    static bool IsOpen() {
        return UiScreenLayout::FindScreen<T>() != nullptr;
    }

    Calls calls;
};

TEST_F(ScreensContentTest, StartScreenButtonsAnswerTaps) {
    struct Case {
        const char* button;
        bool vip;
        bool closes;
        // The order here is start, store, map, skipped, which differs from the order in Calls, so
        // the rows below have to be read against this line.
        int start, store, map, skipped;
    };
    // Start and map close the screen, while store and decline must leave it open. Decline needs a
    // VIP offer, which is why its row alone sets vip.
    const Case cases[] = {
        {names::StartButton, false, true, 1, 0, 0, 0},
        {names::StoreButton, false, false, 0, 1, 0, 0},
        {names::MapButton, false, true, 0, 0, 1, 0},
        {names::DeclineButton, true, false, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Restart();
        // The record is reset after the Restart, so anything reported while the previous screen
        // goes away is not counted for this row.
        calls = Calls{};
        StartScreen::Show(StartInput(c.vip), OnClosed());
        StepFor(Tick);
        ASSERT_TRUE(IsOpen<StartScreen>());
        // The decline button fades in last, two seconds after the offer.
        StepFor(3.0);
        Tap(c.button);
        StepFor(1.0);
        EXPECT_EQ(calls.start, c.start);
        EXPECT_EQ(calls.store, c.store);
        EXPECT_EQ(calls.map, c.map);
        EXPECT_EQ(calls.skipped, c.skipped);
        EXPECT_EQ(calls.closed, c.closes ? 1 : 0);
        EXPECT_EQ(IsOpen<StartScreen>(), !c.closes);
    }
}

TEST_F(ScreensContentTest, StartScreenShowsTheDayAndAWatchedVipAdvertStarts) {
    // The advert's outcome is fixed as watched before the screen opens, so tapping the advert
    // button leads to a known result.
    StartSdk(engine::RewardedOutcome::Watched);
    StepFor(Tick);
    StartScreen::Show(StartInput(true), OnClosed());
    StepFor(Tick);
    StepFor(1.5);
    const auto* day = Find("DayText")->GetComponent<engine::Text>();
    EXPECT_EQ(day->text(), engine::Localization::Get(StartScreen::DayKey) + " 3");
    // If the lookup returned the key itself, the comparison above would still hold, so this line
    // demands a real translation.
    EXPECT_NE(engine::Localization::Get(StartScreen::DayKey), StartScreen::DayKey);
    Tap(names::VipAdButton);
    StepFor(2.0);
    // A watched advert reports through the same callback as the start button, and the screen
    // closes once.
    EXPECT_EQ(calls.start, 1);
    EXPECT_EQ(calls.closed, 1);
}

TEST_F(ScreensContentTest, WellDoneContinuesOrPaysThroughItsRewardPanel) {
    struct Case {
        const char* name;
        bool reward;
        const char* button;
        std::size_t baseRewards;
    };
    const Case cases[] = {
        {"part done", false, names::ContinueButton, 0},
        {"order done", true, names::NextButton, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        calls = Calls{};
        WellDoneScreen::Input input;
        input.OrderForCustomer = &FinishedBox();
        // Without a reward the screen offers its continue button and pays nothing. With one, but
        // no advert offer, the next button closes it and the base reward is paid once.
        if (c.reward) {
            input.Reward = Reward(false);
        }
        WellDoneScreen::Show(std::move(input), OnClosed());
        StepFor(Tick);
        ASSERT_TRUE(IsOpen<WellDoneScreen>());
        StepFor(1.5);
        Tap(c.button);
        StepFor(2.0);
        EXPECT_EQ(calls.closed, 1);
        EXPECT_EQ(calls.baseRewards.size(), c.baseRewards);
        EXPECT_FALSE(IsOpen<WellDoneScreen>());
    }
}

TEST_F(ScreensContentTest, UnlockScreenRewardButtonsPayAndClose) {
    struct Case {
        const char* name;
        bool offer;
        const char* button;
        std::size_t baseRewards;
        int extraRewards;
    };
    // The base reward is paid exactly once in all three rows, whichever button closes the screen.
    // Only the multiply button adds an extra reward on top.
    const Case cases[] = {
        {"next", false, names::NextButton, 1, 0},
        {"no thanks", true, names::NoThanksButton, 1, 0},
        {"multiplied", true, names::MultiplyButton, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        calls = Calls{};
        // Only the multiply row plays an advert, but the SDK is started in each row so that the
        // rows differ just in the offer and the button. It comes after the Restart, so each row
        // has its own start.
        StartSdk(engine::RewardedOutcome::Watched);
        StepFor(Tick);
        UnlockOrdersCategoryScreen::Input input;
        input.ShowProgress = true;
        input.OrdersCategory = OrdersCategory::Juice;
        input.Progress = 0.25f;
        input.ProgressIncrease = 0.25f;
        input.Reward = Reward(c.offer);
        UnlockOrdersCategoryScreen::Show(std::move(input), OnClosed());
        StepFor(Tick);
        ASSERT_TRUE(IsOpen<UnlockOrdersCategoryScreen>());
        // The panel pays its base reward as it shows; the no-thanks button comes three
        // seconds after the advert button.
        StepFor(5.0);
        Tap(c.button);
        StepFor(3.0);
        EXPECT_EQ(calls.closed, 1);
        EXPECT_EQ(calls.baseRewards.size(), c.baseRewards);
        EXPECT_EQ(calls.extraRewards, c.extraRewards);
    }
}

}  // namespace
}  // namespace ui_content_test
