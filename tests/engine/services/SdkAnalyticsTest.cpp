/*
 * Checks what a call to Sdk leaves behind in three places: the recorder, the analytics file and
 * the log. The fixture points the data path at a temporary folder, so the relative paths given to
 * Settings land there, and each test calls Sdk::Init itself because lines are written only after
 * it. Calls then go out, with engine steps between them where time matters, and the recorder is
 * compared with the file read back from disk. The failure tests put a folder where the file should
 * be, or cap the file size, and expect recording to carry on. The last test searches all three
 * places for the app key.
 */
#include "engine/services/Sdk.h"

#include "engine/services/SdkRecorder.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/UsageError.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/TestFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A quarter is exact in binary, so adding frames brings no rounding error and times can be
// compared with plain equality.
constexpr double AnalyticsFrame = 0.25;

class SdkAnalyticsTest : public test::EngineFixture {
protected:
    // Each engine run starts from the default paths.
    void SetUp() override {
        // The base set-up goes first, since a data path set before the run starts would be
        // replaced by the default one.
        EngineFixture::SetUp();
        Application::SetDataPath(folder.path().string());
    }

    static SdkSettings Settings(const std::string& analyticsPath) {
        SdkSettings settings;
        settings.analyticsPath = analyticsPath;
        // With no delay the Sdk is ready on the frame after Init, so these tests need not wait for
        // it.
        settings.readyDelay = 0.0;
        return settings;
    }

    test::TempFolder folder;
    // Built with the fixture, before any test body runs, so it also sees calls made ahead of
    // Sdk::Init.
    SdkRecorder recorder;
};

TEST_F(SdkAnalyticsTest, EveryCallIsOneJsonLineWithItsFieldsAndOneRecord) {
    struct Case {
        std::function<void()> call;
        const char* name;
        std::vector<std::string> arguments;
        const char* event;
        // Compared as ordered JSON, so the order of the fields counts as well as their values.
        // Calls without fields need Json::object(), because an empty brace pair would make a null,
        // which does not equal an empty object.
        Json fields;
    };
    // Row order matters: row i is matched with recorded call i, with times[i] and with file line i
    // + 1.
    const Case cases[] = {
        {[] { Sdk::LevelStart(3); }, "LevelStart", {"3"}, "level_start", {{"level", 3}}},
        {[] { Sdk::LevelComplete(3, 120); },
         "LevelComplete",
         {"3", "120"},
         "level_complete",
         {{"level", 3}, {"score", 120}}},
        {[] { Sdk::LevelFail(4, -1); },
         "LevelFail",
         {"4", "-1"},
         "level_fail",
         {{"level", 4}, {"score", -1}}},
        {[] { Sdk::ExtraLevelStart(); },
         "ExtraLevelStart",
         {},
         "extra_level_start",
         Json::object()},
        {[] { Sdk::ExtraLevelComplete(70); },
         "ExtraLevelComplete",
         {"70"},
         "extra_level_complete",
         {{"score", 70}}},
        {[] { Sdk::ExtraLevelFail(5); },
         "ExtraLevelFail",
         {"5"},
         "extra_level_fail",
         {{"score", 5}}},
        {[] { Sdk::StageStart("bottles", 2); },
         "StageStart",
         {"bottles", "2"},
         "stage_start",
         {{"stage", "bottles"}, {"number", 2}}},
        {[] { Sdk::StageComplete("bottles", 2); },
         "StageComplete",
         {"bottles", "2"},
         "stage_complete",
         {{"stage", "bottles"}, {"number", 2}}},
        {[] { Sdk::StageFail("trash", 1); },
         "StageFail",
         {"trash", "1"},
         "stage_fail",
         {{"stage", "trash"}, {"number", 1}}},
        {[] { Sdk::CustomEvent("wrong_order", 12, -1); },
         "CustomEvent",
         {"wrong_order", "12", "-1"},
         "custom",
         {{"name", "wrong_order"}, {"a", 12}, {"b", -1}}},
        {[] { Sdk::TutorialStep("first_order", "drag_apple"); },
         "TutorialStep",
         {"first_order", "drag_apple"},
         "tutorial_step",
         {{"tutorial", "first_order"}, {"step", "drag_apple"}}},
        {[] { Sdk::ItemEvent("fridge", "furniture", 1, "soft"); },
         "ItemEvent",
         {"fridge", "furniture", "1", "soft"},
         "item",
         {{"name", "fridge"}, {"category", "furniture"}, {"amount", 1}, {"currency", "soft"}}},
        {[] { Sdk::SoftCurrencyIncome(50, 100, "order"); },
         "SoftCurrencyIncome",
         {"50", "100", "order"},
         "soft_currency_income",
         {{"amount", 50}, {"balance_before", 100}, {"placement", "order"}}},
        {[] { Sdk::SoftCurrencyOutcome(30, 150, "shop \"sale\""); },
         "SoftCurrencyOutcome",
         {"30", "150", "shop \"sale\""},
         "soft_currency_outcome",
         {{"amount", 30}, {"balance_before", 150}, {"placement", "shop \"sale\""}}},
        {[] { Sdk::TrackRewardedOffer("double_reward"); },
         "TrackRewardedOffer",
         {"double_reward"},
         "rewarded_offer",
         {{"placement", "double_reward"}}},
        {[] { Sdk::RevokeConsent(); }, "RevokeConsent", {}, "consent_revoke", Json::object()},
    };
    // A line already in the file stays: lines are appended.
    fs::create_directories(folder / "logs");
    // This text is not JSON, so it is checked as plain text, and it shifts the line of each case
    // down by one.
    test::WriteText(folder / "logs/analytics.jsonl", "earlier\n");
    Sdk::Init(Settings("logs/analytics.jsonl"));
    std::vector<double> times;
    // Drops the record of Init, so that the first recorded call belongs to the first case.
    recorder.Clear();
    for (const Case& c : cases) {
        // A step before each call gives every row its own time; a stamp taken once and reused
        // would fail from the second row on.
        Engine::Step(AnalyticsFrame);
        times.push_back(Time::unscaledTimeAsDouble());
        c.call();
    }

    // The file is read while the Sdk is still running, so each line has to be on disk by the time
    // its call returns.
    const std::vector<std::string> lines = test::ReadLines(folder / "logs/analytics.jsonl");
    // With 16 rows this wants 17 lines. It asserts, because the loop below indexes by row and
    // would run past the end of a shorter list.
    ASSERT_EQ(lines.size(), std::size(cases) + 1);
    EXPECT_EQ(lines[0], "earlier");
    ASSERT_EQ(recorder.calls().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const RecordedCall& record = recorder.calls()[i];
        EXPECT_EQ(record.call, c.name);
        EXPECT_EQ(record.arguments, c.arguments);
        EXPECT_EQ(record.time, times[i]);

        // The last argument turns parse exceptions off: bad text gives a discarded value, which
        // fails the is_object check and prints the line.
        Json line = Json::parse(lines[i + 1], nullptr, false);
        ASSERT_TRUE(line.is_object()) << lines[i + 1];
        ASSERT_GE(line.size(), 2u);
        // Key order is visible only because Json is the ordered type; the default one sorts keys
        // and would put "event" before "t".
        EXPECT_EQ(line.begin().key(), "t");
        EXPECT_EQ(std::next(line.begin()).key(), "event");
        EXPECT_EQ(line["t"].get<double>(), times[i]);
        EXPECT_EQ(line["event"], c.event);
        // With the two common keys gone, what is left must equal the row's fields, so an extra
        // field fails just as a missing one does.
        line.erase("t");
        line.erase("event");
        EXPECT_EQ(line, c.fields);
    }
}

TEST_F(SdkAnalyticsTest, CallsBeforeInitAreRecordedButWrittenNowhere) {
    Sdk::LevelStart(1);
    Sdk::Init(Settings("analytics.jsonl"));
    Sdk::LevelStart(2);
    EXPECT_EQ(recorder.Count("LevelStart"), 2u);
    const std::vector<std::string> lines = test::ReadLines(folder / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    // The only line has level 2, so the call made before Init was not held back and written later.
    EXPECT_EQ(Json::parse(lines[0])["level"], 2);
}

TEST_F(SdkAnalyticsTest, EchoIsADebugLineThatTheLogLevelCanQuiet) {
#ifdef NDEBUG
    constexpr std::size_t DebugEcho = 0;  // debug lines exist only in debug builds
#else
    constexpr std::size_t DebugEcho = 1;
#endif
    for (const LogLevel level : {LogLevel::Debug, LogLevel::Info}) {
        SCOPED_TRACE(static_cast<int>(level));
        // Sdk::Init may run once per engine run, so each log level gets a fresh run, and the data
        // path has to be set again.
        Engine::Init(Seed);
        Application::SetDataPath(folder.path().string());
        SdkSettings settings = Settings("analytics.jsonl");
        settings.logLevel = level;
        Sdk::Init(settings);
        // Capturing starts after Init, so lines logged by Init itself are not counted.
        const LogCapture log;
        Sdk::LevelStart(7);
        EXPECT_EQ(log.CountContaining(LogLevel::Debug, "\"level\":7"),
                  level == LogLevel::Debug ? DebugEcho : 0u);
        // Every captured line is a debug line, so at Info level the log must stay empty.
        EXPECT_EQ(log.lines().size(), log.Count(LogLevel::Debug));
    }
}

TEST_F(SdkAnalyticsTest, FileThatCannotBeOpenedWarnsOnceAndDropsTheLines) {
    // A folder that already has the file's name makes opening it for writing fail.
    fs::create_directory(folder / "taken");
    Sdk::Init(Settings("taken"));
    const LogCapture log;
    Sdk::LevelStart(1);
    Sdk::LevelStart(2);
    Sdk::RevokeConsent();
    // Three calls wanted to write a line, yet only the first failure is reported.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "later lines are dropped"));
    // The recorder does not depend on the file, so both calls are still there.
    EXPECT_EQ(recorder.Count("LevelStart"), 2u);
}

TEST_F(SdkAnalyticsTest, FullDiskWarnsOnceAndLaterLinesAreDropped) {
    Sdk::Init(Settings("analytics.jsonl"));
    Sdk::LevelStart(1);
    const fs::path file = folder / "analytics.jsonl";
    // The first line is already on disk here, so its size is the base for the cap.
    const auto written = static_cast<rlim_t>(fs::file_size(file));
    const LogCapture log;
    {
        // Ten more bytes hold the start of the second line but not all of it, so the write stops
        // partway. If the first line took 40 bytes, the cap would be 50.
        const test::FileSizeLimit cap(written + 10);
        ASSERT_TRUE(cap.applied());
        Sdk::LevelStart(2);
        const std::uintmax_t atFailure = fs::file_size(file);
        Sdk::LevelStart(3);
        Sdk::LevelComplete(3, 10);
        // Neither later call may add a byte after the cut line.
        EXPECT_EQ(fs::file_size(file), atFailure);
    }
    // The cap ended with the block above, so this line would fit now. It is dropped all the same:
    // one failed write ends writing for good.
    Sdk::LevelStart(4);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(test::ReadLines(file).size(), 2u);  // the first line and a cut one
}

// Runs every call the stand-in has with a known key and searches every output for it.
TEST_F(SdkAnalyticsTest, KeyNeverReachesALogLineAnErrorTextOrAFile) {
    const std::string key = "pk-live-7f3a9c2e51d0";
    const LogCapture log;
    std::string errorTexts;
    test::WriteText(folder / "remote.json", "{\"a\": 1}");
    fs::create_directory(folder / "remote-folder");

    SdkSettings settings = Settings("analytics.jsonl");
    settings.appKey = Secret<std::string>(key);
    settings.remoteConfigPath = "remote-folder";  // a warning line too
    settings.logLevel = LogLevel::Debug;
    settings.readyDelay = AnalyticsFrame;
    Sdk::Init(settings);
    try {
        // The second Init throws a UsageError, whose text is kept for the search below.
        Sdk::Init(settings);
    } catch (const UsageError& error) {
        errorTexts += error.what();
    }
    // Formatting the secret directly shows that its printed form does not hold the key either.
    errorTexts += Format("{0}", settings.appKey);
    // Not ready yet, so this takes the path of a refused advert.
    Sdk::ShowInterstitial("early", {});
    // One frame is exactly the ready delay, so the Sdk is ready from here on.
    Engine::Step(AnalyticsFrame);
    Sdk::IsInterstitialAvailable("a");
    // The rewarded advert starts from the first one's end report, which puts the nested path under
    // test too.
    Sdk::ShowInterstitial("a", [] { Sdk::ShowRewarded("b", [](bool) {}); });
    Sdk::IsRewardedAvailable("b");
    // The interstitial is still playing, so this one is refused as busy.
    Sdk::ShowRewarded("busy", [](bool) {});
    Sdk::TrackRewardedOffer("b");
    Sdk::ShowBanner();
    Sdk::HideBanner();
    Sdk::LevelStart(1);
    Sdk::LevelComplete(1, 2);
    Sdk::LevelFail(1, 2);
    Sdk::ExtraLevelStart();
    Sdk::ExtraLevelComplete(3);
    Sdk::ExtraLevelFail(3);
    Sdk::StageStart("s", 1);
    Sdk::StageComplete("s", 1);
    Sdk::StageFail("s", 1);
    Sdk::CustomEvent("n", 1, 2);
    Sdk::TutorialStep("t", "s");
    Sdk::ItemEvent("i", "c", 1, "soft");
    Sdk::SoftCurrencyIncome(1, 2, "p");
    Sdk::SoftCurrencyOutcome(1, 2, "p");
    Sdk::ConsentApplies();
    Sdk::RevokeConsent();
    // Twelve quarter frames are three seconds, time for the refused reports and for both adverts,
    // one after the other, to end.
    Engine::RunFrames(12, AnalyticsFrame);

    // Release builds drop the debug echo, so count only the lines every build writes.
    ASSERT_GE(log.lines().size(), 2u);
    for (const LogLine& line : log.lines()) {
        EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
    }
    EXPECT_EQ(errorTexts.find(key), std::string::npos) << errorTexts;
    for (const RecordedCall& call : recorder.calls()) {
        for (const std::string& argument : call.arguments) {
            EXPECT_EQ(argument.find(key), std::string::npos) << call.call;
        }
    }
    // Sixteen of the calls above write a line. Without this check an empty file would pass the
    // search.
    EXPECT_GE(test::ReadLines(folder / "analytics.jsonl").size(), 16u);
    // Walks the whole folder rather than known names, so a file the test does not expect is
    // searched as well.
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(test::ReadText(entry.path()).find(key), std::string::npos) << entry.path();
        }
    }
}

}  // namespace
}  // namespace engine
