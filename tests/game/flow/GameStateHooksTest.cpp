/*
 * Checks that game code follows the saved progress and the settings: two advert filters, the level
 * analytics and the camera shift for the banner. A test first registers settings made from JSON,
 * then changes the GameSaveData singleton or the settings and looks at the answer of the code that
 * reads them. The analytics keep their state in static members, so one test relaunches to see that
 * state go. The camera test flips one switch on a live settings object and follows the camera out
 * and back.
 */
#include "game/flow/AdsHelperInterstitialFilter.h"
#include "game/flow/AdsHelperRewardedVideoFilter.h"
#include "game/flow/AnalyticsHelper.h"
#include "game/flow/CameraBannerHotfix.h"
#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettings.h"

#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/services/SdkRecorder.h"
#include "tests/engine/EngineFixture.h"
#include "tests/framework/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The advert filters, the level analytics and the banner shift read the saved progress and the
// settings; each test installs settings of its own.
class GameStateHooksTest : public PlexaTools::test::FrameworkFixture {
protected:
    // The returned reference is to the registered object, so a later setter call through it
    // reaches the code under test. The check is EXPECT_TRUE because ASSERT_TRUE can't be used in a
    // function that returns a value.
    GameSettings& InstallSettings(const std::string& remote) {
        auto made = std::make_unique<GameSettings>();
        EXPECT_TRUE(engine::Json::Populate(*made, remote, engine::Json::Mode::Remote).ok());
        return engine::Resources::Register<GameSettings>("GameSettings", std::move(made));
    }
};

TEST_F(GameStateHooksTest, InterstitialsWaitForTheRateUsLevelAndStopWhenAdvertsAreOff) {
    InstallSettings(R"({"_showRateUsAfterLevel": 2})");
    // With the threshold at 2, level 1 is refused and level 2 allowed, so the bound is inclusive.
    // Level 7 with adverts off is refused: the switch wins over the level.
    const struct {
        int level;
        bool disableAll;
        bool allowed;
    } cases[] = {{0, false, false}, {1, false, false}, {2, false, true},
                 {7, false, true},  {7, true, false},  {0, true, false}};
    // One filter serves all cases, so it has to read the progress at each call and not when it is
    // built.
    const AdsHelperInterstitialFilter filter;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " off " << c.disableAll);
        GameSaveData& progress = GameSaveData::Instance();
        progress.SetCurrentLevel(c.level);
        progress.SetDisableAllAds(c.disableAll);
        EXPECT_EQ(filter.IsInterstitialAllowed("ad_interstitial_shop"), c.allowed);
    }
}

TEST_F(GameStateHooksTest, RewardedAdvertsStopOnlyWhenAdvertsAreOff) {
    InstallSettings("{}");
    const AdsHelperRewardedVideoFilter filter;
    // Level 0 shows that no level threshold holds back rewarded adverts.
    GameSaveData::Instance().SetCurrentLevel(0);
    EXPECT_TRUE(filter.IsRewardedVideoAllowed("ad_rewarded_vip_level"));
    GameSaveData::Instance().SetDisableAllAds(true);
    EXPECT_FALSE(filter.IsRewardedVideoAllowed("ad_rewarded_vip_level"));
}

TEST_F(GameStateHooksTest, ALevelWithoutNumberFollowsTheCompletedCommonLevels) {
    InstallSettings("{}");
    engine::SdkRecorder recorder;
    // Four completed levels make the next one number 5, which is what -1 must resolve to below.
    GameSaveData::Instance().SetCompletedCommonLevels(4);

    AnalyticsHelper::TrackLevelStarted(-1, false);
    AnalyticsHelper::TrackLevelStageStarted("sorting");
    EXPECT_EQ(AnalyticsHelper::Level(), 5);
    EXPECT_EQ(AnalyticsHelper::Stage(), 1);

    AnalyticsHelper::TrackLevelCompleted();
    // Stops the test before front() is called on an empty list, which would be undefined
    // behaviour.
    ASSERT_FALSE(recorder.calls().empty());
    EXPECT_EQ(recorder.calls().front().call, "LevelStart");
    EXPECT_EQ(recorder.calls().front().arguments, std::vector<std::string>{"5"});
    EXPECT_EQ(AnalyticsHelper::Level(), -1);
    EXPECT_EQ(AnalyticsHelper::Stage(), -1);
}

TEST_F(GameStateHooksTest, ANewRunStartsWithNoLevelOpen) {
    InstallSettings("{}");
    AnalyticsHelper::TrackLevelStarted(3, true);
    // Without this check the -1 after the relaunch could just mean that no level was ever opened.
    ASSERT_EQ(AnalyticsHelper::Level(), 3);
    Relaunch();
    EXPECT_EQ(AnalyticsHelper::Level(), -1);
    EXPECT_FALSE(AnalyticsHelper::IsVipLevel());
}

TEST_F(GameStateHooksTest, BannerShiftMovesAlongTheCameraAxesAndBack) {
    GameSettings& settings = InstallSettings(R"({"_bannerEnabled": false})");
    engine::GameObject& cameraObject = *engine::GameObject::Create("Camera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    cameraObject.transform().SetPosition({1.0f, 2.0f, 3.0f});
    // Looking down +x: forward is (1, 0, 0), up stays (0, 1, 0).
    cameraObject.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});

    engine::GameObject& holder = *engine::GameObject::Create("Hotfix");
    // The holder stays inactive until _camera is set, so the component doesn't start work without
    // its camera.
    holder.SetActive(false);
    CameraBannerHotfix& hotfix = holder.AddComponent<CameraBannerHotfix>();
    hotfix._camera = &camera;
    holder.SetActive(true);
    EXPECT_FALSE(hotfix.IsFixed());
    EXPECT_TRUE(engine::test::Near(cameraObject.transform().position(), {1.0f, 2.0f, 3.0f}));

    settings.SetIsBannerEnabled(true);
    hotfix.FixCamera();
    EXPECT_TRUE(hotfix.IsFixed());
    // The shift is -1.2 along forward and -0.3 along up: x goes from 1.0 to -0.2, y from 2.0 to
    // 1.7, and z stays.
    EXPECT_TRUE(engine::test::Near(cameraObject.transform().position(), {-0.2f, 1.7f, 3.0f}));

    // A second call with the same switch changes nothing.
    hotfix.FixCamera();
    EXPECT_TRUE(engine::test::Near(cameraObject.transform().position(), {-0.2f, 1.7f, 3.0f}));

    settings.SetIsBannerEnabled(false);
    hotfix.FixCamera();
    EXPECT_FALSE(hotfix.IsFixed());
    EXPECT_TRUE(engine::test::Near(cameraObject.transform().position(), {1.0f, 2.0f, 3.0f}));
}

}  // namespace
