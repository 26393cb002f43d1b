/*
 * Checks the life of Sdk from Init through ready to adverts, banner, consent and remote text. Time
 * moves only when a test steps the engine, so a duration is checked as a number of frames: nothing
 * may happen one frame early, and it must happen on the next. Sdk::Init works once per engine run,
 * so the table tests call Restart for each row before they set up and call Init. Adverts report
 * through callbacks, which the tests count to prove that each report comes once and never from
 * inside the call that asked for it.
 */
#include "engine/services/Sdk.h"

#include "engine/services/SdkRecorder.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/UsageError.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Four of these make one second, and a quarter is exact in binary, so frame counts come out even.
constexpr double SdkFrame = 0.25;
// The largest remote file that is accepted; one byte more is refused.
constexpr std::size_t OneMiB = 1024 * 1024;

class SdkTest : public test::EngineFixture {
protected:
    // Each engine run starts from the default paths.
    void SetUp() override {
        EngineFixture::SetUp();
        Application::SetDataPath(folder.path().string());
    }

    // A fresh engine run inside one test, for table rows.
    void Restart() {
        // Starts the engine and the Sdk over but keeps the folder, so files written by earlier
        // rows are still there.
        Engine::Init(Seed);
        Application::SetDataPath(folder.path().string());
    }

    // Booted and ready one frame later.
    static void InitReady(SdkSettings settings = {}) {
        // Overrides the caller's delay, since only a zero delay is sure to be over after the
        // single step below.
        settings.readyDelay = 0.0;
        Sdk::Init(settings);
        Engine::Step(SdkFrame);
        // A fatal check leaves only this helper; the calling test still goes on after a failure
        // here.
        ASSERT_TRUE(Sdk::IsInitialized());
    }

    test::TempFolder folder;
    SdkRecorder recorder;
};

TEST_F(SdkTest, ReadyComesAfterTheDelayInRealTimeAtAFrameBoundary) {
    struct Case {
        const char* name;
        double delay;
        double frame;
        float timeScale;
        int frames;
    };
    // The frame count is the delay divided by the frame, rounded up, and at least one: 0.5 / 0.125
    // gives 4, 0.5 / 2.0 gives 1, and no delay gives 1.
    const Case cases[] = {
        {"half a second in quarter frames", 0.5, 0.25, 1.0f, 2},
        {"no delay means the next frame", 0.0, 0.25, 1.0f, 1},
        {"eighth frames", 0.5, 0.125, 1.0f, 4},
        {"time scale 0 keeps real time", 0.5, 0.25, 0.0f, 2},
        {"a long frame overshoots", 0.5, 2.0, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Set before Init, so the whole delay passes under this scale.
        Time::SetTimeScale(c.timeScale);
        SdkSettings settings;
        settings.readyDelay = c.delay;
        Sdk::Init(settings);
        // Steps one frame fewer than needed. For rows of one frame the loop does not run, and the
        // check after it covers the moment right after Init.
        for (int i = 1; i < c.frames; ++i) {
            Engine::Step(c.frame);
            EXPECT_FALSE(Sdk::IsInitialized()) << "frame " << i;
        }
        EXPECT_FALSE(Sdk::IsInitialized());
        Engine::Step(c.frame);
        EXPECT_TRUE(Sdk::IsInitialized());
    }
}

TEST_F(SdkTest, BootBeforeTheFirstSceneIsReadyOnTheFollowingFrame) {
    Application::BeforeFirstScene([] {
        SdkSettings settings;
        settings.readyDelay = 0.0;
        Sdk::Init(settings);
    });
    // The hook runs Init inside this step, and even a zero delay must not make the Sdk ready in
    // the frame that started it.
    Engine::Step(SdkFrame);
    EXPECT_FALSE(Sdk::IsInitialized());
    Engine::Step(SdkFrame);
    EXPECT_TRUE(Sdk::IsInitialized());
}

TEST_F(SdkTest, InitTwiceOrBeforeTheEngineIsAProgrammingError) {
    Sdk::Init({});
    EXPECT_THROW(Sdk::Init({}), UsageError);
    // Without a running engine Init is refused as well, whatever was set up before.
    Engine::Shutdown();
    EXPECT_THROW(Sdk::Init({}), UsageError);
}

TEST_F(SdkTest, RemoteTextComesFromTheFileAsItWasAtInit) {
    struct Case {
        const char* name;
        std::function<std::string(const fs::path&)> prepare;  // gives the configured path
        std::string expected;
        std::size_t warnings;
    };
    const std::string small = "{\"ordersPerDay\": 12}";
    // Not valid JSON on purpose: the text is handed over as it is, so only its size matters here.
    const std::string full(OneMiB, 'x');
    // A missing file or no path is a normal state and gives empty text quietly. A file that is
    // there but cannot be used, too big or a folder, gives empty text and one warning.
    const Case cases[] = {
        {"relative, under the data folder",
         [&](const fs::path& dir) {
             test::WriteText(dir / "remote.json", small);
             return std::string("remote.json");
         },
         small, 0},
        {"absolute",
         [&](const fs::path& dir) {
             test::WriteText(dir / "abs.json", small);
             return (dir / "abs.json").string();
         },
         small, 0},
        {"exactly 1 MiB",
         [&](const fs::path& dir) {
             test::WriteText(dir / "full.json", full);
             return std::string("full.json");
         },
         full, 0},
        {"missing file", [](const fs::path&) { return std::string("none.json"); }, "", 0},
        {"no path", [](const fs::path&) { return std::string(); }, "", 0},
        {"over 1 MiB",
         [&](const fs::path& dir) {
             // One byte over the limit, 1,048,577 in all, to pin the edge from the other side.
             test::WriteText(dir / "big.json", full + "x");
             return std::string("big.json");
         },
         "", 1},
        {"a folder",
         [](const fs::path& dir) {
             fs::create_directory(dir / "folder.json");
             return std::string("folder.json");
         },
         "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        SdkSettings settings;
        // The file has to exist before Init, which is when it is read.
        settings.remoteConfigPath = c.prepare(folder.path());
        const LogCapture log;
        Sdk::Init(settings);
        // Compared whole but reported by size: a mebibyte of text is no help on failure.
        EXPECT_TRUE(Sdk::RemoteConfigJson() == c.expected)
            << Sdk::RemoteConfigJson().size() << " bytes, not " << c.expected.size();
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
    }

    Restart();
    SdkSettings settings;
    // The first row wrote this file with the small text, and Restart left it in place.
    settings.remoteConfigPath = "remote.json";
    Sdk::Init(settings);
    // Changed after Init, so the old text below proves that the file is not read again.
    test::WriteText(folder / "remote.json", "{}");
    Engine::RunFrames(4, SdkFrame);
    EXPECT_EQ(Sdk::RemoteConfigJson(), small);
}

TEST_F(SdkTest, AdvertEndsAfterItsDurationInRealTime) {
    struct Case {
        const char* name;
        float timeScale;
        bool paused;
    };
    const Case cases[] = {
        {"running", 1.0f, false},
        {"time scale 0", 0.0f, false},
        {"paused while playing", 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        InitReady();
        int ends = 0;
        Sdk::ShowInterstitial("level_end", [&] { ++ends; });
        // The end must not be reported from inside the call that shows the advert.
        EXPECT_EQ(ends, 0);
        EXPECT_TRUE(Sdk::IsAdvertPlaying());
        // Changed while the advert is already playing, so neither a time scale of 0 nor a pause
        // may stretch it.
        Time::SetTimeScale(c.timeScale);
        if (c.paused) {
            Application::SendPause(true);
        }
        // Three frames are 0.75 seconds of the default one second; the fourth frame ends it.
        Engine::RunFrames(3, SdkFrame);
        EXPECT_EQ(ends, 0);
        Engine::Step(SdkFrame);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(Sdk::IsAdvertPlaying());
        // Runs another full duration to show that the end is not reported again.
        Engine::RunFrames(4, SdkFrame);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(SdkTest, RewardedAdvertReportsItsOutcome) {
    struct Case {
        RewardedOutcome outcome;
        bool watched;
    };
    for (const Case c :
         {Case{RewardedOutcome::Watched, true}, Case{RewardedOutcome::Skipped, false}}) {
        SCOPED_TRACE(c.watched);
        Restart();
        SdkSettings settings;
        // Two seconds are eight quarter frames, hence the seven silent ones and one more below.
        settings.adDuration = 2.0;
        settings.rewardedOutcome = c.outcome;
        InitReady(settings);
        EXPECT_TRUE(Sdk::IsRewardedAvailable("double_reward"));
        std::vector<bool> reports;
        Sdk::ShowRewarded("double_reward", [&](bool watched) { reports.push_back(watched); });
        Engine::RunFrames(7, SdkFrame);
        EXPECT_TRUE(reports.empty());
        Engine::Step(SdkFrame);
        // Comparing the whole list checks the value and also that there was just one report.
        EXPECT_EQ(reports, std::vector<bool>{c.watched});
    }
}

TEST_F(SdkTest, NothingToPlayEndsOnTheNextFrameUnwatched) {
    struct Case {
        const char* name;
        bool ready;
        bool interstitialAvailable;
        bool rewardedAvailable;
        bool busy;
        bool rewarded;
    };
    // Each row gives one reason to refuse: not ready, nothing available, or another advert
    // playing, for both kinds of advert.
    const Case cases[] = {
        {"interstitial before ready", false, true, true, false, false},
        {"rewarded before ready", false, true, true, false, true},
        {"no interstitial", true, false, true, false, false},
        {"no rewarded", true, true, false, false, true},
        {"interstitial while another plays", true, true, true, true, false},
        {"rewarded while another plays", true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        SdkSettings settings;
        settings.interstitialAvailable = c.interstitialAvailable;
        settings.rewardedAvailable = c.rewardedAvailable;
        if (c.ready) {
            InitReady(settings);
        } else {
            // Far longer than the single step below, so the row stays not ready throughout.
            settings.readyDelay = 10.0;
            Sdk::Init(settings);
        }
        if (c.busy) {
            // Still playing after the one step below, and an empty callback is allowed.
            Sdk::ShowInterstitial("first", {});
        }
        int ends = 0;
        // Starts as true, so that the false expected below can only come from the report.
        bool watched = true;
        if (c.rewarded) {
            // Busy does not count here: with another advert playing this still answers true,
            // although the show call that follows is refused.
            EXPECT_EQ(Sdk::IsRewardedAvailable("p"), c.ready && c.rewardedAvailable);
            Sdk::ShowRewarded("p", [&](bool result) {
                ++ends;
                watched = result;
            });
        } else {
            EXPECT_EQ(Sdk::IsInterstitialAvailable("p"), c.ready && c.interstitialAvailable);
            Sdk::ShowInterstitial("p", [&] { ++ends; });
        }
        // A refusal is also reported on a later frame, so callers get the same order of events as
        // with a real advert.
        EXPECT_EQ(ends, 0);
        Engine::Step(SdkFrame);
        EXPECT_EQ(ends, 1);
        if (c.rewarded) {
            EXPECT_FALSE(watched);
        }
    }
}

TEST_F(SdkTest, RefusalEarlyInAFrameStillWaitsForTheNextFrame) {
    // Hooks before the first scene run ahead of the frame's reports.
    int ends = 0;
    Application::BeforeFirstScene([&] {
        Sdk::Init({});
        Sdk::ShowInterstitial("splash", [&] { ++ends; });
    });
    Engine::Step(SdkFrame);
    // The refusal was made before this frame gave out its reports, so one that was simply queued
    // would have come already. It has to wait for the next frame.
    EXPECT_EQ(ends, 0);
    Engine::Step(SdkFrame);
    EXPECT_EQ(ends, 1);
}

TEST_F(SdkTest, AdvertShownFromAnEndReportPlaysInFull) {
    InitReady();
    int secondEnds = 0;
    // The first ends on frame 4 and starts the second there, so the second runs through frames 5
    // to 7 and ends on frame 8. Its time counts from its own start.
    Sdk::ShowInterstitial("first", [&] { Sdk::ShowInterstitial("second", [&] { ++secondEnds; }); });
    Engine::RunFrames(4, SdkFrame);
    EXPECT_TRUE(Sdk::IsAdvertPlaying());
    Engine::RunFrames(3, SdkFrame);
    EXPECT_EQ(secondEnds, 0);
    Engine::Step(SdkFrame);
    EXPECT_EQ(secondEnds, 1);
}

TEST_F(SdkTest, ReportThatThrowsIsLoggedAndTheOthersStillCome) {
    // No step follows before the adverts are asked for, so both are refused and their reports fall
    // due in the same frame.
    Sdk::Init({});
    bool later = false;
    Sdk::ShowInterstitial("a", [] { throw UsageError("bad handler"); });
    Sdk::ShowRewarded("b", [&](bool) { later = true; });
    const LogCapture log;
    // The exception must not leave Step, nor stop the second report.
    Engine::Step(SdkFrame);
    EXPECT_TRUE(later);
    EXPECT_EQ(log.CountContaining(LogLevel::Exception, "bad handler"), 1u);
}

TEST_F(SdkTest, BannerShowsWhenRequestedAvailableAndReady) {
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available);
        Restart();
        // A recorder per row, so that the list of names below holds this row's calls only.
        const SdkRecorder calls;
        SdkSettings settings;
        settings.bannerAvailable = available;
        settings.readyDelay = SdkFrame;
        Sdk::Init(settings);
        // Asked for before the Sdk is ready: the request is remembered, and the banner appears
        // once the delay is over.
        Sdk::ShowBanner();
        EXPECT_FALSE(Sdk::IsBannerVisible());
        Engine::Step(SdkFrame);
        EXPECT_EQ(Sdk::IsBannerVisible(), available);
        Sdk::HideBanner();
        EXPECT_FALSE(Sdk::IsBannerVisible());
        // The exact list also shows that asking for visibility is not recorded as a call.
        EXPECT_EQ(calls.Names(), (std::vector<std::string>{"Init", "ShowBanner", "HideBanner"}));
    }
}

TEST_F(SdkTest, ConsentHasThreeStates) {
    // Before Init the answer is unknown, the same as for Consent::Unknown.
    EXPECT_EQ(Sdk::ConsentApplies(), std::nullopt);
    struct Case {
        Consent consent;
        std::optional<bool> applies;
    };
    const Case cases[] = {
        {Consent::Yes, true}, {Consent::No, false}, {Consent::Unknown, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.consent));
        Restart();
        SdkSettings settings;
        settings.consent = c.consent;
        Sdk::Init(settings);
        EXPECT_EQ(Sdk::ConsentApplies(), c.applies);
        // Revoking does not change whether consent applies; the configured answer stays.
        Sdk::RevokeConsent();
        EXPECT_EQ(Sdk::ConsentApplies(), c.applies);
    }
}

TEST_F(SdkTest, EmptyKeyGivesOneInfoLine) {
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty);
        Restart();
        SdkSettings settings;
        settings.appKey = Secret<std::string>(empty ? "" : "k-123");
        // In place before Init, since that is the call expected to log the line.
        const LogCapture log;
        Sdk::Init(settings);
        EXPECT_EQ(log.CountContaining(LogLevel::Info, "no publisher app key set"), empty ? 1u : 0u);
    }
}

}  // namespace
}  // namespace engine
