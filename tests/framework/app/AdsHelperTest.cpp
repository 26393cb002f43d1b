/*
 * Checks how AdsHelper shows adverts: it turns touch off while one plays, restores it, and reports
 * the end exactly once, including when nothing can be shown. Touch is watched through a real
 * EventSystem driven by the installed touch manager, and SDK calls through a recorder. Time moves
 * only when a test steps the engine, so adverts end on a known frame. The manager and filters last
 * for one engine run, so tests that loop over cases relaunch, install again and clear the recorder
 * before each case.
 */
#include "framework/app/AdsHelper.h"

#include "framework/app/EventSystemAdsTouchManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/services/Sdk.h"
#include "engine/services/SdkRecorder.h"
#include "engine/services/SdkSettings.h"
#include "engine/time/Time.h"
#include "tests/framework/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace PlexaTools::test {
namespace {

constexpr double Frame = 0.25;  // real seconds; adverts play 1 s, so four frames

/// A filter that answers as told and counts how often it was asked.
class Filter final : public IAdsHelperInterstitialFilter,
                     public IAdsHelperRewardedVideoFilter,
                     public IAdsHelperBannerFilter {
public:
    Filter(bool allows, int& asked) : allows_(allows), asked_(&asked) {}

    bool IsInterstitialAllowed(std::string_view) const override { return Ask(); }
    bool IsRewardedVideoAllowed(std::string_view) const override { return Ask(); }
    bool IsBannerAllowed() const override { return Ask(); }

private:
    // Const because the filter interfaces are. The count can still change since it lives outside
    // the object, and the test can read it after handing the filter over.
    bool Ask() const {
        ++*asked_;
        return allows_;
    }

    bool allows_;
    int* asked_;  // owned by the test, which outlives the engine run
};

class AdsHelperTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Install();
    }

    // The game's set-up: touch through the UI event system.
    void Install() {
        // The pointer is replaced on each call: after a Relaunch the previous event system belongs
        // to an engine run that has ended.
        eventSystem =
            &engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        AdsHelper::SetTouchManager(std::make_unique<EventSystemAdsTouchManager>(eventSystem));
    }

    // Booted and ready one frame later.
    static void StartSdk(engine::SdkSettings settings = {}) {
        // Overrides the caller's delay, so one step is enough to make the SDK ready. That step is
        // over before a test shows its advert and does not count towards the advert's four frames.
        settings.readyDelay = 0.0;
        engine::Sdk::Init(settings);
        engine::Engine::Step(Frame);
        ASSERT_TRUE(engine::Sdk::IsInitialized());
    }

    static void StepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Step(Frame);
        }
    }

    engine::EventSystem* eventSystem = nullptr;
    engine::SdkRecorder recorder;
    // Keeps the SDK's own lines off the test output.
    engine::LogCapture capture;
};

// An advert of 1 s ends on the fourth frame of 0.25 s: the test steps 2, then 1, and finds touch
// still off, then 1 more and finds it on. Time scale 0 and a pause over the first two frames must
// not move that point.
TEST_F(AdsHelperTest, InterstitialBlocksTouchUntilItsEndReport) {
    struct Case {
        const char* name;
        float timeScale;
        bool pauseMidway;
    };
    const Case cases[] = {
        {"normal time", 1.0f, false},
        {"time scale 0", 0.0f, false},
        {"paused and resumed while it plays", 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new engine run. That run drops the touch manager, so Install has to
        // follow, and the recorder belongs to the fixture, so its old calls are cleared by hand.
        Relaunch();
        Install();
        recorder.Clear();
        StartSdk();
        engine::Time::SetTimeScale(c.timeScale);
        int ends = 0;
        AdsHelper::ShowInterstitial("ad_interstitial_shop", [&] {
            // Touch is already back when the game hears of the end.
            EXPECT_TRUE(eventSystem->enabled());
            ++ends;
        });
        EXPECT_EQ(ends, 0);
        // Touch goes off inside the show call, before any frame is stepped.
        EXPECT_FALSE(AdsHelper::IsTouchActive());
        EXPECT_FALSE(eventSystem->enabled());

        if (c.pauseMidway) {
            engine::Application::SendPause(true);
        }
        StepFrames(2);
        if (c.pauseMidway) {
            engine::Application::SendPause(false);
        }
        StepFrames(1);
        EXPECT_EQ(ends, 0);
        EXPECT_FALSE(eventSystem->enabled());

        StepFrames(1);
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(eventSystem->enabled());
        // Another full advert length, to catch an end reported twice.
        StepFrames(4);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(recorder.Count("ShowInterstitial"), 1u);
        ASSERT_NE(recorder.Last("ShowInterstitial"), nullptr);
        EXPECT_EQ(recorder.Last("ShowInterstitial")->arguments.front(), "ad_interstitial_shop");
    }
}

// In every case here the callback must run inside the show call, since no frame is stepped before
// the checks. The filters would allow the advert in the first three cases, so zero asks proves
// that the earlier conditions had already decided.
TEST_F(AdsHelperTest, NothingShownCallsBackAtOnceAndLeavesTouchAlone) {
    struct Case {
        const char* name;
        std::string placement;
        bool sdkReady;
        bool available;
        std::optional<bool> filterAllows;
        int filterAsks;  // the filter is asked only about an available advert
    };
    const Case cases[] = {
        {"empty placement", "", true, true, true, 0},
        {"SDK not ready", "ad_rewarded_vip_level", false, true, true, 0},
        {"no advert available", "ad_rewarded_vip_level", true, false, true, 0},
        {"filter refuses", "ad_rewarded_vip_level", true, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool rewarded : {false, true}) {
            SCOPED_TRACE(rewarded ? "rewarded" : "interstitial");
            Relaunch();
            Install();
            recorder.Clear();
            engine::SdkSettings settings;
            settings.interstitialAvailable = c.available;
            settings.rewardedAvailable = c.available;
            if (c.sdkReady) {
                StartSdk(settings);
            } else {
                // The steps below add up to 2 s, so the SDK stays unready for the whole case.
                settings.readyDelay = 10.0;
                engine::Sdk::Init(settings);
            }
            // Both filters add to this one counter, so it would also show the wrong filter being
            // asked.
            int asks = 0;
            if (c.filterAllows) {
                AdsHelper::SetInterstitialFilter(std::make_unique<Filter>(*c.filterAllows, asks));
                AdsHelper::SetRewardedVideoFilter(std::make_unique<Filter>(*c.filterAllows, asks));
            }

            int ends = 0;
            // Stays empty for an interstitial, which reports no result. A rewarded advert that was
            // not shown must report false.
            std::optional<bool> watched;
            if (rewarded) {
                AdsHelper::ShowRewardedVideo(c.placement, [&](bool w) {
                    ++ends;
                    watched = w;
                });
            } else {
                AdsHelper::ShowInterstitial(c.placement, [&] { ++ends; });
            }

            EXPECT_EQ(ends, 1);
            EXPECT_EQ(watched, rewarded ? std::optional<bool>(false) : std::nullopt);
            EXPECT_TRUE(eventSystem->enabled());
            EXPECT_EQ(asks, c.filterAsks);
            EXPECT_EQ(recorder.Count("ShowInterstitial") + recorder.Count("ShowRewarded"), 0u);
            // Twice an advert's length: the end already reported must not come again later.
            StepFrames(8);
            EXPECT_EQ(ends, 1);
        }
    }
}

TEST_F(AdsHelperTest, RewardedReportsWatchedOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        engine::RewardedOutcome outcome;
        bool watched;
    };
    const Case cases[] = {
        {"watched", engine::RewardedOutcome::Watched, true},
        {"closed early", engine::RewardedOutcome::Skipped, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        Install();
        engine::SdkSettings settings;
        settings.rewardedOutcome = c.outcome;
        StartSdk(settings);
        // Empty means not reported yet, which a plain false could not tell from an advert closed
        // early.
        std::optional<bool> watched;
        bool touchAtEnd = false;
        AdsHelper::ShowRewardedVideo("ad_rewarded_vip_level", [&](bool w) {
            watched = w;
            // Noted inside the callback, because a look after the step could not tell whether
            // touch came back before or after the report.
            touchAtEnd = eventSystem->enabled();
        });
        EXPECT_FALSE(eventSystem->enabled());
        // Both outcomes report on the fourth frame, so closing early changes the result and not
        // the moment.
        StepFrames(3);
        EXPECT_EQ(watched, std::nullopt);
        StepFrames(1);
        EXPECT_EQ(watched, c.watched);
        EXPECT_TRUE(touchAtEnd);
    }
}

// The helper must put back the touch state it found instead of turning touch on. Here it finds
// touch off, so touch is still off when the advert has ended.
TEST_F(AdsHelperTest, InputTheGameBlockedStaysBlockedAfterTheAdvert) {
    StartSdk();
    eventSystem->SetEnabled(false);
    bool ended = false;
    AdsHelper::ShowInterstitial("ad_interstitial_level", [&] { ended = true; });
    StepFrames(4);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(eventSystem->enabled());
    EXPECT_FALSE(AdsHelper::IsTouchActive());
}

TEST_F(AdsHelperTest, AdvertEndingAfterTheSdkTurnsItDownStillRestoresTouch) {
    // A second advert while one plays: the SDK refuses it and reports its end a frame later.
    StartSdk();
    int ends = 0;
    AdsHelper::ShowInterstitial("ad_interstitial_stage", [&] { ++ends; });
    // Starts while touch is already off, so off is the state this call has to restore. Turning
    // touch on at its end would open the game's input under the first advert.
    AdsHelper::ShowRewardedVideo("ad_rewarded_vip_level", [&](bool watched) {
        EXPECT_FALSE(watched);
        ++ends;
    });
    StepFrames(1);
    EXPECT_EQ(ends, 1);
    // The refused one restored what it found: touch off, as the first advert had left it.
    EXPECT_FALSE(eventSystem->enabled());
    // One frame has passed already, so these three complete the first advert's four. It found
    // touch on, and its end brings it back.
    StepFrames(3);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(eventSystem->enabled());
}

TEST_F(AdsHelperTest, WithoutTouchManagerTouchCountsAsOnAndShowsStillEnd) {
    // Takes away the manager that SetUp installed. The event system itself stays and stays
    // enabled, which shows that writes no longer reach it.
    AdsHelper::SetTouchManager(nullptr);
    StartSdk();
    EXPECT_TRUE(AdsHelper::IsTouchActive());
    AdsHelper::SetIsTouchActive(false);
    EXPECT_TRUE(AdsHelper::IsTouchActive());
    EXPECT_TRUE(eventSystem->enabled());

    bool ended = false;
    AdsHelper::ShowInterstitial("ad_interstitial_shop", [&] { ended = true; });
    StepFrames(4);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(eventSystem->enabled());
}

// Covers both ways to an end: the empty placement ends inside the call, and the shop advert ends
// after playing. Neither may fail for lack of a callback, and the played one must still give touch
// back.
TEST_F(AdsHelperTest, EmptyCallbackIsAllowed) {
    StartSdk();
    AdsHelper::ShowInterstitial("", {});
    AdsHelper::ShowRewardedVideo("", {});
    AdsHelper::ShowInterstitial("ad_interstitial_shop", {});
    StepFrames(4);
    EXPECT_TRUE(eventSystem->enabled());
}

TEST_F(AdsHelperTest, AvailabilityNeedsAPlacementAndTheSdk) {
    // Asked before the SDK is started, a valid placement is still unavailable.
    EXPECT_FALSE(AdsHelper::IsInterstitialAvailable("ad_interstitial_shop"));
    StartSdk();
    EXPECT_TRUE(AdsHelper::IsInterstitialAvailable("ad_interstitial_shop"));
    EXPECT_TRUE(AdsHelper::IsRewardedVideoAvailable("ad_rewarded_vip_level"));
    EXPECT_FALSE(AdsHelper::IsInterstitialAvailable(""));
    EXPECT_FALSE(AdsHelper::IsRewardedVideoAvailable(""));
}

TEST_F(AdsHelperTest, BannerObeysItsFilterAndNeverTouchesInput) {
    StartSdk();
    int asks = 0;
    AdsHelper::SetBannerFilter(std::make_unique<Filter>(false, asks));
    AdsHelper::ShowBanner();
    EXPECT_EQ(asks, 1);
    EXPECT_EQ(recorder.Count("ShowBanner"), 0u);

    // A null filter removes the refusing one, so the same call now reaches the SDK.
    AdsHelper::SetBannerFilter(nullptr);
    AdsHelper::ShowBanner();
    EXPECT_EQ(recorder.Count("ShowBanner"), 1u);
    EXPECT_TRUE(engine::Sdk::IsBannerVisible());

    AdsHelper::HideBanner();
    EXPECT_EQ(recorder.Count("HideBanner"), 1u);
    EXPECT_FALSE(engine::Sdk::IsBannerVisible());
    EXPECT_TRUE(eventSystem->enabled());
}

TEST_F(AdsHelperTest, RewardedOfferIsReportedOnlyForAPlacement) {
    StartSdk();
    // The empty placement must be dropped before the SDK call, so the count of 1 below belongs to
    // the named one alone.
    AdsHelper::TrackRewardedVideoOffer("");
    EXPECT_EQ(recorder.Count("TrackRewardedOffer"), 0u);
    AdsHelper::TrackRewardedVideoOffer("ad_rewarded_shop_item");
    ASSERT_EQ(recorder.Count("TrackRewardedOffer"), 1u);
    EXPECT_EQ(recorder.Last("TrackRewardedOffer")->arguments.front(), "ad_rewarded_shop_item");
}

TEST_F(AdsHelperTest, InstalledManagerAndFiltersEndWithTheEngineRun) {
    int asks = 0;
    AdsHelper::SetInterstitialFilter(std::make_unique<Filter>(false, asks));
    // Proves there was a manager to lose, otherwise the null check after the relaunch would show
    // nothing.
    ASSERT_NE(AdsHelper::TouchManager(), nullptr);
    Relaunch();
    EXPECT_EQ(AdsHelper::TouchManager(), nullptr);
    EXPECT_EQ(AdsHelper::InterstitialFilter(), nullptr);
}

// Runs without the fixture, so it starts and stops the engine itself.
TEST(EventSystemAdsTouchManagerTest, MissingOrDestroyedEventSystemReadsOnAndIgnoresWrites) {
    engine::Engine::Init();
    EventSystemAdsTouchManager none(nullptr);
    none.SetIsTouchEnabled(false);
    EXPECT_TRUE(none.IsTouchEnabled());

    engine::Ref<engine::GameObject> object = engine::GameObject::Create("EventSystem");
    EventSystemAdsTouchManager manager(&object->AddComponent<engine::EventSystem>());
    // Touch is turned off first, so that reading true after the destruction can come only from the
    // missing event system and not from its last state.
    manager.SetIsTouchEnabled(false);
    EXPECT_FALSE(manager.IsTouchEnabled());
    engine::Destroy(object);
    EXPECT_TRUE(manager.IsTouchEnabled());
    manager.SetIsTouchEnabled(false);
    EXPECT_TRUE(manager.IsTouchEnabled());
    engine::Engine::Shutdown();
}

}  // namespace
}  // namespace PlexaTools::test
