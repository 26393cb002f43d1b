/*
 * Drives the HUD manager through the parts of a game: building and removing the counters, shifting
 * for a banner, counting money, and showing the progress bar, the vignette and emojis. The shared
 * scene supplies the manager and the widgets it controls, and the fixture adds one box that wants
 * an apple. Many checks come in pairs just before and just after an expected moment, using a clock
 * that a test can start anew. Log captures show where a missing resource is reported and where the
 * manager stays silent.
 */
#include "game/ui/VendelHudManager.h"

#include "game/ui/VignetteEffect.h"

#include "tests/game/ui/HudTestScene.h"

#include "game/items/EmojiFeedback.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PlexaTools::Currencies;

class VendelHudManagerTest : public hud_test::HudScene {
protected:
    void SetUp() override {
        HudScene::SetUp();
        apple = &Template("Apple", 1);
        box = &BoxWanting({apple});
    }

    // Steps until `t` seconds have passed since the last Restart.
    void Until(float t) {
        // `t` is an absolute time, so successive calls must not go backwards: Until(0.3) followed
        // by Until(0.46) steps 0.16 s. Time passed through Advance directly is not added to
        // `elapsed`.
        Advance(t - elapsed);
        elapsed = t;
    }
    // Resets only the fixture's own count; the engine's time and the HUD stay as they are.
    void Restart() { elapsed = 0.0f; }

    Item* apple = nullptr;
    TargetBox* box = nullptr;
    float elapsed = 0.0f;
};

TEST_F(VendelHudManagerTest, InitForGameplayBuildsAfterItsDelayUnlessDeinitComesFirst) {
    struct Case {
        const char* name;
        UIContainerType type;
        float delay;
        float deinitAt;  // < 0: never
        bool builds;
    };
    // The second row is removed at 0.3 s, before its build at 0.5 s, so the checks at 0.46 s and
    // 0.54 s must both find no counters.
    const Case cases[] = {
        {"delayed build", UIContainerType::Jointed, 0.5f, -1.0f, true},
        {"part ends before the delay", UIContainerType::Jointed, 0.5f, 0.3f, false},
        {"no counters for None", UIContainerType::None, 0.5f, -1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        hud->InitForGameplay(c.type, Boxes({box}), false, c.delay);
        EXPECT_EQ(host->ActiveCountersContainer(), nullptr);
        int calls = 0;
        if (c.deinitAt >= 0.0f) {
            Until(c.deinitAt);
            // The restart path: no counters yet, so the callback runs inside the call.
            hud->DeinitGameplay(
                0.0f, true, [&calls] { ++calls; }, true);
            EXPECT_EQ(calls, 1);
            // The pending build must be gone as well, or counters would still appear after the
            // part has ended.
            EXPECT_FALSE(hud->HasPendingBuild());
        }
        Until(c.delay - 0.04f);
        EXPECT_EQ(host->ActiveCountersContainer(), nullptr);
        Until(c.delay + 0.04f);
        EXPECT_EQ(host->ActiveCountersContainer() != nullptr, c.builds);
        EXPECT_FALSE(hud->HasPendingBuild());
        // Two seconds leave time for a finished build to settle. The removal below then clears the
        // counters, so the next row starts with none.
        Until(2.0f);
        hud->DeinitGameplay(0.0f, false);
        Advance(1.0f);
        EXPECT_EQ(host->ActiveCountersContainer(), nullptr);
    }
}

TEST_F(VendelHudManagerTest, InitForGameplayWithoutDelayBuildsInsideTheCall) {
    hud->InitForGameplay(UIContainerType::Jointed, Boxes({box}), false, 0.0f);
    ASSERT_NE(host->ActiveCountersContainer(), nullptr);
    // One box gives one counter container, already there when the call returns.
    EXPECT_EQ(host->ActiveCountersContainer()->CountersContainers().size(), 1u);
    EXPECT_FALSE(hud->HasPendingBuild());
}

TEST_F(VendelHudManagerTest, DeinitGameplayCallsBackWhenTheCountersAreGone) {
    hud->InitForGameplay(UIContainerType::Jointed, Boxes({box}), false, 0.0f);
    Advance(1.0f);
    // The reference reads null once the container is destroyed, which a plain pointer could not
    // show.
    const engine::Ref<CountersContainerBase> first(host->ActiveCountersContainer());
    int calls = 0;
    // A stage change: the callback rebuilds for the next stage.
    hud->DeinitGameplay(0.5f, true, [&] {
        ++calls;
        // Rebuilding inside the callback works only if the old container has already been let go;
        // otherwise the new one would be lost or mixed up with it.
        hud->InitForGameplay(UIContainerType::Jointed, Boxes({box}), true, 0.0f);
    });
    // One counter hides at 0.6; the container goes 0.4 later.
    Until(0.96f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(host->ActiveCountersContainer(), first.get());
    Until(1.04f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(first.get(), nullptr);
    ASSERT_NE(host->ActiveCountersContainer(), nullptr);
}

TEST_F(VendelHudManagerTest, DeinitGameplayRestoresTheBarPosition) {
    // The bar is hidden, so the position is only remembered. Ending the part must drop it, or the
    // next show would use it.
    hud->SetProgressBarAnchoredPosition({10.0f, 20.0f});
    hud->DeinitGameplay(0.0f, false);
    hud->ShowProgressBar(0.5f);
    Advance(0.5f);
    const auto* rect = bar->RectTransform();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, BarHome.x);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, BarHome.y);
}

TEST_F(VendelHudManagerTest, RecalculateForBannerShiftsOnlyOnAChange) {
    struct Case {
        const char* name;
        std::vector<bool> calls;
        float boardY;
        float hostBottom;
    };
    // Repeating the same state must change nothing: two calls with the banner on still give 250
    // and 200, not 500 and 400. A first call without a banner must not shift anything downwards
    // either.
    const Case cases[] = {
        {"start-up without banner", {false}, 0.0f, 0.0f},
        {"banner twice", {true, true}, 250.0f, 200.0f},
        {"banner on and off", {true, false}, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool enabled : c.calls) {
            hud->RecalculateForBanner(enabled);
        }
        EXPECT_FLOAT_EQ(board->RectTransform()->anchoredPosition().y, c.boardY);
        EXPECT_FLOAT_EQ(host->RectTransform()->offsetMin().y, c.hostBottom);
        EXPECT_EQ(hud->IsBannerShifted(), c.calls.back());
        // Undoes the shift, since all rows share one HUD.
        hud->RecalculateForBanner(false);
    }
}

TEST_F(VendelHudManagerTest, SetCurrencyCountsInRealTimeOrJumps) {
    hud->SetCurrency(Currencies::Bucks, 500, 0.0f);
    EXPECT_EQ(Money(), 500);
    // At half speed the two clocks differ: 55 steps are 1.1 real seconds but only 0.55 s of game
    // time, so a count of one second finishes only if it follows real time.
    engine::Time::SetTimeScale(0.5f);
    hud->SetCurrency(Currencies::Bucks, 1000, 1.0f);
    Steps(25);  // 0.5 real seconds
    EXPECT_GT(Money(), 500);
    EXPECT_LT(Money(), 1000);
    Steps(30);
    EXPECT_EQ(Money(), 1000);
}

TEST_F(VendelHudManagerTest, MoneyRewardFliesCoinsAndCountsFromTheFirstLanding) {
    RegisterCoin();
    hud->SetCurrency(Currencies::Bucks, 100, 0.0f);
    int reads = 0;
    // The amount, 2000, is what the coins stand for, while the callback supplies the final
    // balance, 2100. It is read at the first landing and not at the call, so the counter stays at
    // 100 until then.
    hud->SetCurrencyWithFx(
        Currencies::Bucks, 2000,
        [&reads] {
            ++reads;
            return 2100;
        },
        {500.0f, -200.0f, 7.0f}, 1.5f);
    EXPECT_EQ(CoinCount(), 20);

    // The first coin lands at 0.9 s.
    Until(0.88f);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(Money(), 100);
    Until(0.94f);
    EXPECT_EQ(reads, 1);
    EXPECT_LT(CoinCount(), 20);
    EXPECT_LT(moneyRoot->localScale().x, 1.0f) << "a landing squeezes the counter";
    Until(1.5f);
    EXPECT_EQ(CoinCount(), 0);
    EXPECT_GT(Money(), 100);
    // The count starts at 0.9 s and takes 1.5 s, so it is over by 2.4 s. The balance has still
    // been read only once.
    Until(2.5f);
    EXPECT_EQ(Money(), 2100);
    EXPECT_EQ(reads, 1);
    EXPECT_FLOAT_EQ(moneyRoot->localScale().x, 1.0f);
}

TEST_F(VendelHudManagerTest, MoneyFxWithoutCoinsCountsAtOnceAndOtherCurrenciesDoNothing) {
    struct Case {
        const char* name;
        Currencies currency;
        int amount;
        bool registerCoin;
        const char* logLine;
        bool counts;
    };
    // A zero or negative amount sends no coins but still updates the counter, and so does a
    // missing coin template, which also logs one line. Another currency leaves the callback unread
    // and the money at 100.
    const Case cases[] = {
        {"another currency", static_cast<Currencies>(1), 2000, true, nullptr, false},
        {"nothing earned", Currencies::Bucks, 0, true, nullptr, true},
        {"a loss", Currencies::Bucks, -50, true, nullptr, true},
        {"coin template missing", Currencies::Bucks, 2000, false,
         "Failed to load resource at path 'MoneyParticleItem'", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.registerCoin) {
            RegisterCoin();
        }
        hud->SetCurrency(Currencies::Bucks, 100, 0.0f);
        // Capturing starts after the balance is set, so only lines from the reward and its count
        // are checked.
        const engine::LogCapture log;
        int reads = 0;
        hud->SetCurrencyWithFx(
            c.currency, c.amount,
            [&reads] {
                ++reads;
                return 2100;
            },
            {}, 1.5f);
        EXPECT_EQ(CoinCount(), 0);
        // No coin to wait for: the value is read inside the call and counted over the duration.
        EXPECT_EQ(reads, c.counts ? 1 : 0);
        EXPECT_EQ(Money(), 100);
        // Halfway through the 1.5 s the counter must lie between 100 and 2100; one more second
        // takes it past the end.
        Advance(0.75f);
        if (c.counts) {
            EXPECT_GT(Money(), 100);
            EXPECT_LT(Money(), 2100);
        }
        Advance(1.0f);
        EXPECT_EQ(Money(), c.counts ? 2100 : 100);
        EXPECT_EQ(reads, c.counts ? 1 : 0);
        if (c.logLine != nullptr) {
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_NE(log.lines()[0].text.find(c.logLine), std::string::npos);
        } else {
            EXPECT_TRUE(log.lines().empty());
        }
        // Removes the coin template, otherwise the last row would find the one registered before
        // it.
        engine::TemplateRegistry::Clear();
    }
}

TEST_F(VendelHudManagerTest, MoneyControlGoesOnTopAndBack) {
    engine::Canvas& canvas = money->gameObject().AddComponent<engine::Canvas>();
    // The canvas is added by the test, so the control must be given it before its sorting order
    // can be switched.
    money->SetChildCanvas(&canvas);
    hud->SetMoneyControlOnTop(true);
    EXPECT_EQ(canvas.sortingOrder(), money->OnTopSorting());
    hud->SetMoneyControlOnTop(false);
    EXPECT_EQ(canvas.sortingOrder(), money->DefaultSorting());
}

TEST_F(VendelHudManagerTest, ProgressBarShowsOnceAndHidesWithItsCallback) {
    PlexaTools::UI::ProgressBar* shown = hud->ShowProgressBar(0.3f);
    EXPECT_EQ(shown, bar);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_EQ(hud->ShowProgressBar(0.7f), bar);
    EXPECT_FLOAT_EQ(bar->Value(), 0.3f) << "a visible bar keeps its value";
    Advance(0.5f);
    EXPECT_FLOAT_EQ(bar->alpha(), 1.0f);

    int calls = 0;
    hud->HideProgressBar([&calls] { ++calls; });
    // Counts from the hide call, because the half second above went through Advance. The callback
    // comes between 0.2 s and 0.3 s, when the bar has been switched off and is home again.
    Until(0.2f);
    EXPECT_EQ(calls, 0);
    Until(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bar->RectTransform()->anchoredPosition().y, BarHome.y);

    // The bar is already hidden, so there is no animation to wait for and the callback runs before
    // the call returns.
    hud->HideProgressBar([&calls] { ++calls; });
    EXPECT_EQ(calls, 2) << "a hidden bar calls back at once";
}

TEST_F(VendelHudManagerTest, BarPositionSetWhileHiddenAppliesAtTheNextShow) {
    hud->SetProgressBarAnchoredPosition({10.0f, 20.0f});
    EXPECT_FLOAT_EQ(bar->RectTransform()->anchoredPosition().y, BarHome.y);
    hud->ShowProgressBar(0.5f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(bar->RectTransform()->anchoredPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(bar->RectTransform()->anchoredPosition().y, 20.0f);
    // A reset acts at once on a visible bar, unlike the position set above, which waited for the
    // next show.
    hud->ResetProgressBarAnchoredPosition();
    EXPECT_FLOAT_EQ(bar->RectTransform()->anchoredPosition().y, BarHome.y) << "a visible bar jumps";
}

TEST_F(VendelHudManagerTest, VignetteIsMadeOnFirstShowAndKeptWhenHidden) {
    const engine::LogCapture log;
    // Hiding before the first show must neither create the effect nor try to load its image, which
    // would log a line because it is not registered yet.
    hud->HideVignette();
    EXPECT_EQ(hud->Vignette(), nullptr);
    EXPECT_TRUE(log.lines().empty());

    RegisterVignette();
    hud->ShowVignette();
    ASSERT_NE(hud->Vignette(), nullptr);
    engine::Image* image = hud->Vignette()->VignetteObject();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->transform().parent(), hud->RootTransform());
    // The image becomes the first child of the HUD's root.
    EXPECT_EQ(image->transform().GetSiblingIndex(), 0);
    EXPECT_TRUE(image->gameObject().activeSelf());
    Advance(0.6f);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);

    hud->HideVignette();
    Advance(0.6f);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    EXPECT_FALSE(image->gameObject().activeSelf());
    // Hiding only deactivates the image, so a second show finds the same object and does not make
    // another.
    hud->ShowVignette();
    EXPECT_EQ(hud->Vignette()->VignetteObject(), image) << "the same image is reused";
}

TEST_F(VendelHudManagerTest, MissingVignetteImageLogsAndIsTriedAgain) {
    {
        const engine::LogCapture log;
        hud->ShowVignette();
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(
            log.lines()[0].text.find("Failed to load resource at path 'Vignette_ScreenEffect'"),
            std::string::npos);
        // After a failed load nothing is kept, so the next show starts again and succeeds once the
        // image is registered.
        EXPECT_EQ(hud->Vignette(), nullptr);
    }
    RegisterVignette();
    hud->ShowVignette();
    ASSERT_NE(hud->Vignette(), nullptr);
    EXPECT_NE(hud->Vignette()->VignetteObject(), nullptr);
}

TEST_F(VendelHudManagerTest, EmojiSeamIsTheHudsWhileItLives) {
    EmojiFeedback::ShowNegative(0.0f);
    EXPECT_EQ(emojiPool->ActiveProductCount(), 1);
    EXPECT_EQ(emoji.negative, 0) << "the HUD replaced the fixture's counting hook";

    engine::Destroy(&hud->gameObject());
    // One step lets the destruction take effect before the next call.
    Steps(1);
    EmojiFeedback::ShowNegative(0.0f);
    // The count stays at 1 because the first popup is still flying and the second call adds none.
    EXPECT_EQ(emojiPool->ActiveProductCount(), 1);
}

}  // namespace
