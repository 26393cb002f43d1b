#include "app/Program.h"

#include "tests/engine/TestFiles.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Sdk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

app::Options Headless(const fs::path& dataDir) {
    app::Options options;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.seed = 1;
    return options;
}

TEST(ProgramTest, TimedRunKeepsItsSavesAndLogInTheDataFolder) {
    const engine::test::TempFolder folder;
    const fs::path dataDir = folder / "saves";  // made by the run
    app::Options options = Headless(dataDir);
    options.seconds = 2.0;
    std::ostringstream out;
    {
        const engine::LogCapture capture;
        EXPECT_EQ(app::RunProgram(options, out), app::ExitOk);
    }
    EXPECT_NE(out.str().find("vendel: stopped after"), std::string::npos) << out.str();
    EXPECT_TRUE(fs::is_regular_file(dataDir / "prefs.sqlite"));
    const std::string log = engine::test::ReadText(dataDir / "vendel.log");
    EXPECT_NE(log.find("info: vendel: stopped after"), std::string::npos) << log;
    EXPECT_FALSE(engine::Prefs::IsOpen());
    EXPECT_FALSE(engine::Engine::IsInitialized());
}

TEST(ProgramTest, RemoteConfigFileReachesTheSdk) {
    const engine::test::TempFolder folder;
    const fs::path config = folder / "remote.json";
    engine::test::WriteText(config, R"({"_startingMoney": 5})");
    struct Case {
        const char* name;
        std::string path;
        std::string expected;
        bool warns;
    };
    const Case cases[] = {
        {"a readable file", config.string(), R"({"_startingMoney": 5})", false},
        {"a missing file", (folder / "none.json").string(), "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::LogCapture capture;
        app::Options options = Headless(folder / "saves");
        options.remoteConfigPath = c.path;
        app::StartGame(options, app::PrepareDataFolder(options));
        engine::Engine::Step(1.0 / 60.0);
        EXPECT_EQ(engine::Sdk::RemoteConfigJson(), c.expected);
        EXPECT_EQ(capture.Contains(engine::LogLevel::Warning, "remote config"), c.warns);
        app::StopGame();
    }
}

TEST(ProgramTest, UnusableDataFolderStillRunsWithoutSaves) {
    const engine::test::TempFolder folder;
    engine::test::WriteText(folder / "taken", "a file where the folder should be");
    app::Options options = Headless(folder / "taken");
    options.seconds = 0.5;
    std::ostringstream out;
    const engine::LogCapture capture;
    EXPECT_EQ(app::RunProgram(options, out), app::ExitOk);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "cannot make the data folder"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "saves are off"));
}

TEST(ProgramTest, AutoplayPlaysTheOrdersAndPrintsALineForEach) {
    const engine::test::TempFolder folder;
    app::Options options = Headless(folder / "saves");
    options.autoplayOrders = 2;
    std::ostringstream out;
    int code = -1;
    {
        const engine::LogCapture capture;
        code = app::RunProgram(options, out);
    }
    EXPECT_EQ(code, app::ExitOk) << out.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("order 1: day "), std::string::npos) << text;
    EXPECT_NE(text.find("order 2: day "), std::string::npos) << text;
    EXPECT_NE(text.find("vendel: autoplay: played 2 orders"), std::string::npos) << text;
    // The side roads taken are summed up before the closing line.
    EXPECT_LT(text.find("autoplay: restarts "), text.find("vendel: autoplay: played"));
    // Every analytics call is one JSON object per line beside the saves.
    const auto lines = engine::test::ReadLines(folder / "saves" / "analytics.jsonl");
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        EXPECT_EQ(line.front(), '{');
        EXPECT_NE(line.find("\"event\""), std::string::npos) << line;
    }
}

}  // namespace
