/*
 * Checks a button module that polls for a rewarded advert, switches between a ready and a loading
 * view, and plays the advert on a click. Make() wakes the module, which polls at once, so whether
 * StartSdk() and a frame come before or after it decides if the first poll finds an advert. Later
 * steps carry the poll or the running advert forward, and the fixture records the start and
 * completion events. Availability is the result of the last poll, not the SDK's current state.
 */
#include "framework/ui/RewardedVideoPlexaButtonModule.h"

#include "tests/framework/ui/PlexaControlsFixture.h"

#include "framework/ui/PlexaButton.h"

#include "engine/services/Sdk.h"
#include "engine/services/SdkSettings.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace PlexaTools::UI {
namespace {

using engine::GameObject;

// Quarter-second frames keep real time exact in binary.
constexpr double Frame = 0.25;

class RewardedVideoPlexaButtonModuleTest : public test::PlexaControlsFixture {
protected:
    RewardedVideoPlexaButtonModule& Make(const std::string& placement) {
        GameObject& go = *GameObject::Create("Watch");
        // Views, placement and subscriptions are set while the object is inactive, because waking
        // it runs the first poll with whatever is set by then.
        go.SetActive(false);
        button = &go.AddComponent<PlexaButton>();
        auto& module = go.AddComponent<RewardedVideoPlexaButtonModule>();
        ready = GameObject::Create("Ready").get();
        loading = GameObject::Create("Loading").get();
        module.SetAdsReadyView(ready);
        module.SetAdsLoadingView(loading);
        module.SetAdsPlacement(placement);
        module.AdsImpressionStarting.Subscribe(
            [this](RewardedVideoPlexaButtonModule&) { ++starts; });
        module.AdImpressionComplete.Subscribe(
            [this](RewardedVideoPlexaButtonModule&, bool watched) {
                completions.push_back(watched);
            });
        go.SetActive(true);
        return module;
    }

    // Ready at the next frame.
    static void StartSdk(engine::RewardedOutcome outcome = engine::RewardedOutcome::Watched) {
        engine::SdkSettings settings;
        settings.readyDelay = 0.0;
        settings.rewardedOutcome = outcome;
        engine::Sdk::Init(settings);
    }

    static void StepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Step(Frame);
        }
    }

    // Both views are looked at, so showing the two together or neither counts as wrong.
    bool ShowsReady() const { return ready->activeSelf() && !loading->activeSelf(); }
    bool ShowsLoading() const { return !ready->activeSelf() && loading->activeSelf(); }

    PlexaButton* button = nullptr;
    GameObject* ready = nullptr;
    GameObject* loading = nullptr;
    int starts = 0;
    std::vector<bool> completions;
    // Keeps the SDK's own lines off the test output.
    engine::LogCapture capture;
};

TEST_F(RewardedVideoPlexaButtonModuleTest, PollChecksAtOnceThenEveryRealSecond) {
    RewardedVideoPlexaButtonModule& module = Make("ad_rewarded_shop_item");
    EXPECT_FALSE(module.IsAdsAvailable());
    EXPECT_TRUE(ShowsLoading());
    StartSdk();
    // With game time stopped, only a poll that runs on real time can come due. Four frames of 0.25
    // s make the full second.
    engine::Time::SetTimeScale(0.0f);
    StepFrames(3);  // 0.75 s: the SDK is ready, the poll has not looked again
    EXPECT_FALSE(module.IsAdsAvailable());
    StepFrames(1);
    EXPECT_TRUE(module.IsAdsAvailable());
    EXPECT_TRUE(ShowsReady());
}

TEST_F(RewardedVideoPlexaButtonModuleTest, NewPlacementIsCheckedAtOnceAnEqualOneChangesNothing) {
    RewardedVideoPlexaButtonModule& module = Make("ad_rewarded_shop_item");
    StartSdk();
    // After this frame the SDK is ready but the next poll is not due. An equal placement must
    // leave the old answer in place, while a different one triggers a check without a further
    // frame.
    StepFrames(1);
    module.SetAdsPlacement("ad_rewarded_shop_item");
    EXPECT_FALSE(module.IsAdsAvailable());
    module.SetAdsPlacement("ad_rewarded_vip_level");
    EXPECT_TRUE(module.IsAdsAvailable());
    EXPECT_TRUE(ShowsReady());

    // While disabled the value is only stored; enabling polls it at once.
    module.SetEnabled(false);
    module.SetAdsPlacement("");
    // The empty placement has no advert, so the value still being true shows that no check took
    // place.
    EXPECT_TRUE(module.IsAdsAvailable());
    module.SetEnabled(true);
    EXPECT_FALSE(module.IsAdsAvailable());
    EXPECT_TRUE(ShowsLoading());
}

TEST_F(RewardedVideoPlexaButtonModuleTest, ClickBeforeTheAdvertIsSeenDoesNothing) {
    Make("ad_rewarded_shop_item");
    StartSdk();
    // The SDK has an advert by now, but the module last looked before it was started and still
    // counts it as missing.
    StepFrames(1);
    Click(button->gameObject());
    // Two seconds are enough for a poll to find the advert, so a click kept for later would show
    // up as a start.
    StepFrames(8);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(completions.empty());
}

TEST_F(RewardedVideoPlexaButtonModuleTest, AdvertOutcomeDecidesWhetherThePollResumes) {
    struct Case {
        const char* name;
        engine::RewardedOutcome outcome;
        bool watched;
    };
    const Case cases[] = {{"watched", engine::RewardedOutcome::Watched, true},
                          {"skipped", engine::RewardedOutcome::Skipped, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        // These belong to the fixture and outlive the relaunch, so they would carry over from the
        // previous case.
        starts = 0;
        completions.clear();
        StartSdk(c.outcome);
        // The SDK has to be ready before Make(), so that the module's first poll already finds the
        // advert and the click is accepted.
        StepFrames(1);
        RewardedVideoPlexaButtonModule& module = Make("ad_rewarded_shop_item");
        ASSERT_TRUE(module.IsAdsAvailable());
        Click(button->gameObject());
        // The start is reported during the click itself; completion comes in the frames that
        // follow.
        EXPECT_EQ(starts, 1);
        StepFrames(8);
        EXPECT_EQ(completions, std::vector<bool>{c.watched});
        // A running poll restarts on a new placement and sees nothing for an empty one; a
        // stopped one only stores it, so the ready view stays after a watched advert.
        module.SetAdsPlacement("");
        EXPECT_EQ(module.IsAdsAvailable(), c.watched);
        EXPECT_EQ(ShowsReady(), c.watched);
    }
}

TEST_F(RewardedVideoPlexaButtonModuleTest, ModuleDisabledDuringTheAdvertDoesNotPollAfterIt) {
    StartSdk(engine::RewardedOutcome::Skipped);
    StepFrames(1);
    RewardedVideoPlexaButtonModule& module = Make("ad_rewarded_shop_item");
    Click(button->gameObject());
    // Disabling does not cancel the advert: its completion is still reported. A skipped advert
    // would normally resume the poll, so this outcome is the one that can show a poll running
    // while disabled.
    module.SetEnabled(false);
    StepFrames(8);
    EXPECT_EQ(completions, std::vector<bool>{false});
    // No poll runs while disabled, so a new placement is only stored.
    module.SetAdsPlacement("");
    EXPECT_TRUE(module.IsAdsAvailable());
    // Enabling polls at once and now sees the empty placement stored above.
    module.SetEnabled(true);
    EXPECT_FALSE(module.IsAdsAvailable());
}

TEST_F(RewardedVideoPlexaButtonModuleTest, ModuleDestroyedDuringTheAdvertIsNotCalledBack) {
    StartSdk(engine::RewardedOutcome::Skipped);
    StepFrames(1);
    RewardedVideoPlexaButtonModule& module = Make("ad_rewarded_shop_item");
    Click(button->gameObject());
    // The advert is still running when its module goes. Its end, which falls within the next 2 s,
    // must not reach the subscribers.
    engine::Destroy(&module.gameObject());
    StepFrames(8);
    EXPECT_TRUE(completions.empty());
}

}  // namespace
}  // namespace PlexaTools::UI
