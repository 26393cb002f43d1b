/*
 * Checks the reward panel shown after a result: its figures, which buttons it offers, when it pays
 * and when it reports completion. Build creates the panel and counts InteractionCompleted, while
 * the input from MakeReward records payments in the fixture. Each test calls Init, then AnimateIn,
 * then steps time and clicks. Without an offer the player gets the next button; with one, an
 * advert button and, about three seconds later, a no-thanks button. The base reward is paid by
 * AnimateIn, and the extra only after a watched advert.
 */
#include "game/ui/RewardControl.h"

#include "tests/game/ui/RewardPanelKit.h"

#include "engine/core/Log.h"
#include "engine/services/SdkRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screens_test {
namespace {

class RewardControlTest : public ScreenFixture {
protected:
    // The base fixture must come first, because Build creates objects in the engine that it sets
    // up.
    void SetUp() override {
        ScreenFixture::SetUp();
        Build();
    }

    // A restart starts a new launch, so tests that call Restart must call this again before
    // touching the panel. It also zeroes the completion count and subscribes to the new control.
    void Build() {
        engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        panel = MakeRewardPanel(canvas.transform());
        completions = 0;
        panel.control->InteractionCompleted.Subscribe([this] { ++completions; });
    }

    RewardPanel panel;
    // The input's callbacks hold a reference to this member. Assigning a new value to it keeps the
    // address, so resetting it between rows leaves them valid.
    Payments payments;
    int completions = 0;
};

TEST_F(RewardControlTest, InitWritesTheFiguresAndPicksTheButtons) {
    struct Case {
        const char* name;
        bool offer;
        int money;
        int tips;
        int multiplier;
        const char* bigReward;
        bool tipsShown;
    };
    // The big reward is (money + tips) * multiplier: (10 + 5) * 3 = 45 and (20 + 0) * 3 = 60.
    // Negative tips hide the tips label but still count in the sum: (20 - 4) * 2 = 32.
    const Case cases[] = {
        {"tips and offer", true, 10, 5, 3, "45", true},
        {"no tips, no offer", false, 20, 0, 3, "60", false},
        {"negative tips count as none", false, 20, -4, 2, "32", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The label is switched on first, so a hidden label is the work of this row's Init and not
        // left over from the row before.
        panel.tips->gameObject().SetActive(true);
        panel.control->Init(MakeReward(payments, c.offer, c.money, c.tips, c.multiplier));
        EXPECT_EQ(panel.reward->text(), std::to_string(c.money));
        EXPECT_EQ(panel.tips->gameObject().activeSelf(), c.tipsShown);
        if (c.tipsShown) {
            EXPECT_EQ(panel.tips->text(), "+" + std::to_string(c.tips));
        }
        EXPECT_EQ(panel.multiplier->text(), "X" + std::to_string(c.multiplier));
        EXPECT_EQ(panel.bigReward->text(), c.bigReward);
        EXPECT_EQ(Active(panel.next), !c.offer);
        EXPECT_EQ(Active(panel.advert), c.offer);
        EXPECT_EQ(Active(panel.noThanks), c.offer);
        EXPECT_EQ(panel.module->AdsPlacement(), "ad_rewarded_result_xmoney");
    }
}

TEST_F(RewardControlTest, NextPathPaysTheBaseRewardOnceAndCompletesOnClick) {
    panel.control->Init(MakeReward(payments, false));
    panel.control->AnimateIn(0.0f);
    // The coins fly when the figures have arrived: 0.1 s in, then the 0.6 s show.
    ASSERT_EQ(payments.baseDelays.size(), 1u);
    EXPECT_FLOAT_EQ(payments.baseDelays[0], 0.7f);
    EXPECT_TRUE(Active(panel.figures));
    StepFor(1.0);
    EXPECT_TRUE(panel.control->IsInteractable());
    Click(panel.next);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(payments.extra, 0);
    // The click completes the panel without paying the base reward a second time.
    EXPECT_EQ(payments.baseDelays.size(), 1u);
}

TEST_F(RewardControlTest, BasePaymentRunsWhenMoneyPlusTipsIsPositive) {
    struct Case {
        const char* name;
        int money;
        int tips;
        bool pays;
    };
    // The sum decides, not either part alone: 0 + 5 pays, while -8 + 5 = -3 does not. The figures
    // appear only when something is paid, but the next button is shown either way.
    const Case cases[] = {
        {"nothing earned", 0, 0, false},
        {"a tip alone", 0, 5, true},
        {"money alone", 10, 0, true},
        {"a loss outweighing the tip", -8, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        payments = Payments{};
        // Hidden beforehand, so an active group afterwards proves that AnimateIn showed it.
        panel.figures->gameObject().SetActive(false);
        panel.control->Init(MakeReward(payments, false, c.money, c.tips));
        panel.control->AnimateIn(0.0f);
        EXPECT_EQ(payments.baseDelays.size(), c.pays ? 1u : 0u);
        EXPECT_EQ(Active(panel.figures), c.pays);
        EXPECT_TRUE(Active(panel.next));
        StepFor(1.0);
    }
}

TEST_F(RewardControlTest, OnlyTheFirstChoiceIsTaken) {
    enum class Tap { Next, NoThanks, Advert };
    struct Case {
        const char* name;
        bool offer;
        std::vector<Tap> taps;
        int extra;
        double between = 2.5;  // seconds after each tap: long enough for an advert to finish
    };
    // Starting an advert is not yet a choice; watching it to the end is. With 2.5 s between taps
    // the extra is paid and the later no-thanks is ignored. With no time between them, no-thanks
    // wins and the advert that ends afterwards pays nothing.
    const Case cases[] = {
        {"next twice", false, {Tap::Next, Tap::Next}, 0},
        {"no thanks twice", true, {Tap::NoThanks, Tap::NoThanks}, 0},
        {"no thanks, then the advert", true, {Tap::NoThanks, Tap::Advert}, 0},
        {"the advert, then no thanks", true, {Tap::Advert, Tap::NoThanks}, 1},
        {"the advert twice", true, {Tap::Advert, Tap::Advert}, 1},
        {"no thanks while the advert plays", true, {Tap::Advert, Tap::NoThanks}, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Build();
        payments = Payments{};
        StartSdk(engine::RewardedOutcome::Watched);
        panel.control->Init(MakeReward(payments, c.offer));
        panel.control->AnimateIn(0.0f);
        // Past the no-thanks wait: every shown button takes taps.
        StepFor(4.0);
        for (const Tap tap : c.taps) {
            switch (tap) {
                case Tap::Next:
                    Click(panel.next);
                    break;
                case Tap::NoThanks:
                    Click(panel.noThanks);
                    break;
                case Tap::Advert:
                    Click(panel.advert);
                    break;
            }
            StepFor(c.between);
        }
        // For the row that steps no time between taps, this is where its advert ends. One second
        // of advert and 0.7 s to completion both fit, so a late payment or a second completion
        // would show up.
        StepFor(2.5);
        EXPECT_EQ(payments.extra, c.extra);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(payments.baseDelays.size(), 1u);
        EXPECT_FALSE(panel.control->IsInteractable());
    }
}

TEST_F(RewardControlTest, NoThanksTakesClicksOnlyAfterItsWait) {
    panel.control->Init(MakeReward(payments, true));
    panel.control->AnimateIn(0.0f);
    EXPECT_FALSE(panel.next->interactable());
    EXPECT_FLOAT_EQ(panel.noThanks->alpha(), 0.0f);
    // Figures at 0.1 s, the advert at 0.2 s, the no-thanks fade 3 s after that.
    StepFor(3.125);
    EXPECT_FALSE(panel.control->IsInteractable());
    Click(panel.noThanks);
    EXPECT_EQ(completions, 0);
    StepFor(0.25);
    EXPECT_TRUE(panel.control->IsInteractable());
    Click(panel.noThanks);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(payments.extra, 0);
}

TEST_F(RewardControlTest, OnlyAWatchedAdvertPaysTheExtraAndCompletesLater) {
    struct Case {
        const char* name;
        engine::RewardedOutcome outcome;
        int extra;
        int completions;
    };
    const Case cases[] = {{"watched", engine::RewardedOutcome::Watched, 1, 1},
                          {"skipped", engine::RewardedOutcome::Skipped, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Build();
        payments = Payments{};
        engine::LogCapture capture;
        StartSdk(c.outcome);
        panel.control->Init(MakeReward(payments, true));
        panel.control->AnimateIn(0.0f);
        // This gives the SDK the frame it needs to become ready and the advert button time to
        // appear.
        StepFor(1.0);
        ASSERT_TRUE(panel.module->IsAdsAvailable());
        Click(panel.advert);
        // The advert plays one real second; the panel completes 0.7 s after a watched one.
        StepFor(1.25);
        EXPECT_EQ(payments.extra, c.extra);
        EXPECT_EQ(completions, 0);
        // Two seconds after the click is past the advert's end plus 0.7 s, so a watched one has
        // completed by now, while a skipped one still waits for a choice.
        StepFor(0.75);
        EXPECT_EQ(completions, c.completions);
        // The bounce stops at normal scale only when the advert was watched. After a skip it goes
        // on and the button can be pressed again.
        EXPECT_EQ(panel.bounceRoot->localScale() == (engine::Vector3{1.0f, 1.0f, 1.0f}),
                  c.extra == 1);
        EXPECT_EQ(panel.advert->interactable(), c.extra == 0);
        EXPECT_EQ(payments.baseDelays.size(), 1u);
    }
}

TEST_F(RewardControlTest, AnimateOutStaggersWhatIsShown) {
    struct Case {
        const char* name;
        bool offer;
        float expected;
    };
    // Advert (or next) and figures each start 0.07 s after the one before.
    const Case cases[] = {{"offer", true, 0.24f}, {"next", false, 0.24f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel.control->Init(MakeReward(payments, c.offer));
        panel.control->AnimateIn(0.0f);
        StepFor(1.0);
        EXPECT_FLOAT_EQ(panel.control->AnimateOut(0.1f), c.expected);
    }
    panel.control->HideImmediate();
    // The casts give the list one element type, which the loop needs to deduce it from different
    // pointer types.
    for (const engine::Component* part : {static_cast<const engine::Component*>(panel.next),
                                          static_cast<const engine::Component*>(panel.advert),
                                          static_cast<const engine::Component*>(panel.figures),
                                          static_cast<const engine::Component*>(panel.noThanks)}) {
        EXPECT_FALSE(Active(part));
    }
    // With everything hidden there is nothing to stagger, so the delay comes back unchanged.
    EXPECT_FLOAT_EQ(panel.control->AnimateOut(0.5f), 0.5f);
}

}  // namespace
}  // namespace screens_test
