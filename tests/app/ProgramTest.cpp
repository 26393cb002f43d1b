/*
 * Runs the whole program without a window and checks what it leaves behind: exit code, printed
 * lines, log, saves and analytics. Most tests go through RunProgram, which starts and stops the
 * game itself; the remote configuration test calls StartGame and StopGame so that it can ask the
 * Sdk while the game is up. Every test works in a temporary folder, and output goes to string
 * streams so that it can be compared exactly. Log captures are often closed before the checks,
 * while tests that count log lines keep them open.
 */
#include "app/Program.h"

#include "tests/engine/TestFiles.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Sdk.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Sets no limit on time or orders, so a caller has to add one, ask for a stop or expect a refusal;
// otherwise the run would not end. The fixed seed makes runs repeatable.
app::Options Headless(const fs::path& dataDir) {
    app::Options options;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.seed = 1;
    return options;
}

// A final newline does not add an empty line: "a\n" gives one entry, so the number of entries is
// the number of lines printed.
std::vector<std::string> Lines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Moves on by one character after each match, so overlapping matches are counted as well.
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// The files a run leaves in `folder`, the lock file aside.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    // With the error code a folder that cannot be opened yields an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().filename() != engine::DataFolderLock::FileName) {
            names.push_back(entry.path().filename().string());
        }
    }
    // Directory entries come in no fixed order, so they are sorted to be compared with a literal
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

// Follows one message through its outputs: the closing line must be printed once, be absent from
// the captured log lines and stand last in the log file. At the end the store and the engine must
// both be closed, as later tests in the same process start them again.
TEST(ProgramTest, TimedRunKeepsItsSavesAndLogInTheDataFolder) {
    const engine::test::TempFolder folder;
    const fs::path dataDir = folder / "saves";  // made by the run
    app::Options options = Headless(dataDir);
    options.seconds = 2.0;
    std::ostringstream out;
    std::ostringstream err;
    {
        const engine::LogCapture capture;
        EXPECT_EQ(app::RunProgram(options, out, err), app::ExitOk);
        // Printed once, on the program's output; standard error does not echo it.
        EXPECT_FALSE(capture.AnyContaining("stopped after"));
    }
    const std::vector<std::string> printed = Lines(out.str());
    ASSERT_EQ(printed.size(), 1u) << out.str();
    EXPECT_TRUE(std::regex_match(
        printed[0], std::regex(R"(vendel: stopped after \d+ frames \(2\.0 s of game time\))")))
        << printed[0];
    EXPECT_TRUE(err.str().empty());
    EXPECT_TRUE(fs::is_regular_file(dataDir / "prefs.sqlite"));
    const std::vector<std::string> log = engine::test::ReadLines(dataDir / "vendel.log");
    ASSERT_GE(log.size(), 2u);
    // Every line of the log begins with the game time to the millisecond and then the wall-clock
    // date and time, so a message printed without its stamp would fail here.
    const std::regex times(R"(^\[game \d+\.\d{3} s, \d{4}-\d\d-\d\d \d\d:\d\d:\d\d\] .*)");
    for (const std::string& line : log) {
        EXPECT_TRUE(std::regex_match(line, times)) << line;
    }
    // The first line records what is needed to repeat the run: version, seed and options. Seconds
    // of 2.0 are written as "--seconds 2".
    EXPECT_NE(log.front().find("] info: vendel " + engine::Application::version() +
                               " starts: seed 1, options --headless --seconds 2 --data-dir " +
                               dataDir.string()),
              std::string::npos)
        << log.front();
    // The file ends with the printed line, at the game time the run stopped.
    std::smatch last;
    // The first group takes the game time and the second the message. The time must be at least
    // 2.0, because the run stops on a whole frame at or after the limit.
    ASSERT_TRUE(
        std::regex_match(log.back(), last, std::regex(R"(^\[game (\S+) s, [^\]]+\] info: (.*)$)")));
    EXPECT_GE(std::stod(last[1]), 2.0);
    EXPECT_EQ(last[2], printed[0]);
    EXPECT_FALSE(engine::Prefs::IsOpen());
    EXPECT_FALSE(engine::Engine::IsInitialized());
}

// With a limit of 0 seconds the run ends at once, yet the starting line must already be in the
// log. The drawn number changes from run to run, so only its form is checked.
TEST(ProgramTest, SeedDrawnFromTheClockIsNamedInTheLog) {
    const engine::test::TempFolder folder;
    app::Options options = Headless(folder / "saves");
    options.seed.reset();
    options.seconds = 0.0;
    std::ostringstream out;
    std::ostringstream err;
    {
        const engine::LogCapture capture;
        EXPECT_EQ(app::RunProgram(options, out, err), app::ExitOk);
    }
    const std::string log = engine::test::ReadText(folder / "saves" / "vendel.log");
    EXPECT_TRUE(std::regex_search(log, std::regex(R"(starts: seed \d+ \(drawn from the clock\))")))
        << log;
}

// The options set no limit, so the early stop request is what ends this run. It has to survive the
// start of the game: if starting cleared it, RunProgram would not return. The time of 0.0 s shows
// that no game time went by.
TEST(ProgramTest, RunWithoutALimitSaysItPlaysUntilStopped) {
    const engine::test::TempFolder folder;
    std::ostringstream out;
    std::ostringstream err;
    const engine::LogCapture capture;
    // As a signal would, before the first frame.
    app::RequestStop();
    EXPECT_EQ(app::RunProgram(Headless(folder / "saves"), out, err), app::ExitOk);
    EXPECT_EQ(
        Lines(out.str()),
        (std::vector<std::string>{"vendel: playing until stopped (Ctrl-C or SIGTERM ends the run)",
                                  "vendel: stopped by a signal after 0.0 s of game time"}));
}

TEST(ProgramTest, RemoteConfigFileReachesTheSdkAndAFaultIsReportedOnce) {
    const engine::test::TempFolder folder;
    const fs::path config = folder / "remote.json";
    engine::test::WriteText(config, R"({"_startingMoney": 5})");
    fs::create_directory(folder / "a-folder");
    struct Case {
        const char* name;
        std::string path;
        std::string expected;
        std::size_t warnings;
    };
    // A path that cannot be read gives the Sdk an empty text and one warning, and the game still
    // starts. A folder is listed apart from a missing file because it exists and yet has no text
    // to read.
    const Case cases[] = {
        {"a readable file", config.string(), R"({"_startingMoney": 5})", 0},
        {"a missing file", (folder / "none.json").string(), "", 1},
        {"a folder", (folder / "a-folder").string(), "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::LogCapture capture;
        app::Options options = Headless(folder / "saves");
        options.remoteConfigPath = c.path;
        // The data folder is prepared first, since StartGame takes the result. Each pass must
        // reach StopGame, as the next one starts a game again on the same folder.
        app::StartGame(options, app::PrepareDataFolder(options));
        engine::Engine::Step(1.0 / 60.0);
        EXPECT_EQ(engine::Sdk::RemoteConfigJson(), c.expected);
        EXPECT_EQ(capture.CountContaining(engine::LogLevel::Warning, "remote config"), c.warnings);
        app::StopGame();
    }
}

// A folder the player named is never replaced by another: the run ends with a usage error before
// anything starts. The cases separate a folder that cannot be made from one that exists but cannot
// be written.
TEST(ProgramTest, NamedDataFolderThatCannotHoldSavesIsAUsageError) {
    const engine::test::TempFolder folder;
    engine::test::WriteText(folder / "taken", "a file where the folder should be");
    const fs::path readOnly = folder / "read-only";
    fs::create_directory(readOnly);
    // 0555 leaves reading and entering but takes writing away from everybody, the owner included.
    chmod(readOnly.c_str(), 0555);
    struct Case {
        const char* name;
        fs::path dataDir;
        std::string fault;
        bool skipAsRoot;
    };
    const Case cases[] = {
        {"a file", folder / "taken", " cannot be made: ", false},
        {"the null device", "/dev/null", " cannot be made: ", false},
        {"a folder under a file", folder / "taken" / "saves", " cannot be made: ", false},
        {"a read-only folder", readOnly, " cannot be written: ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.skipAsRoot && engine::test::RunningAsRoot()) {
            continue;  // root writes through the permission bits
        }
        std::ostringstream out;
        std::ostringstream err;
        const engine::LogCapture capture;
        EXPECT_EQ(app::RunProgram(Headless(c.dataDir), out, err), app::ExitUsage);
        const std::vector<std::string> lines = Lines(err.str());
        ASSERT_EQ(lines.size(), 1u) << err.str();
        // rfind with position 0 checks only how the line begins. What follows the fault is the
        // system's own wording, which may differ between machines.
        EXPECT_EQ(lines[0].rfind("vendel: --data-dir " + c.dataDir.string() + c.fault, 0), 0u)
            << lines[0];
        // Nothing played, logged or written.
        EXPECT_TRUE(out.str().empty());
        EXPECT_TRUE(capture.lines().empty());
        EXPECT_FALSE(engine::Engine::IsInitialized());
    }
    // Only the two entries the test made itself may be there, so a refused run leaves no half-made
    // folder behind.
    EXPECT_EQ(FilesIn(folder.path()), (std::vector<std::string>{"read-only", "taken"}));
    EXPECT_TRUE(FilesIn(readOnly).empty());
    // Writing is allowed again before the temporary folder goes out of scope.
    chmod(readOnly.c_str(), 0755);
}

// Differs from a named folder on purpose: when the default place cannot be used the game plays on
// without saves and still exits with ExitOk. The data home points at a plain file, so no folder
// can be made below it. The fault goes to the log as one error that names the path, and standard
// error stays empty.
TEST(ProgramTest, DefaultDataFolderThatCannotBeMadePlaysWithoutSaves) {
    const engine::test::TempFolder folder;
    engine::test::WriteText(folder / "taken", "a file where the data home should be");
    // The guard is taken before the variable is changed and lives to the end of the test.
    const engine::test::EnvironmentGuard environment;
    engine::test::EnvironmentGuard::Set("XDG_DATA_HOME", (folder / "taken").c_str());
    app::Options options = Headless("");
    options.seconds = 0.5;
    std::ostringstream out;
    std::ostringstream err;
    const engine::LogCapture capture;
    EXPECT_EQ(app::RunProgram(options, out, err), app::ExitOk);
    EXPECT_EQ(capture.CountContaining(engine::LogLevel::Error, "saves are off for this run"), 1u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, (folder / "taken").string()));
    EXPECT_NE(out.str().find("vendel: stopped after"), std::string::npos);
    EXPECT_TRUE(err.str().empty());
}

// The test holds the lock itself, standing in for the first game, and `first` has to live until
// the run has returned. Fifty orders are asked for, so a run that did not leave at once would
// print order lines. FilesIn passes over the lock file, which is there in any case.
TEST(ProgramTest, SecondGameOnTheDataFolderLeavesAtOnceHavingWrittenNothing) {
    const engine::test::TempFolder folder;
    const fs::path dataDir = folder / "saves";
    fs::create_directory(dataDir);
    const auto first = engine::DataFolderLock::Acquire(dataDir.string());
    ASSERT_EQ(first.status, engine::DataFolderLock::Status::Held);
    app::Options options = Headless(dataDir);
    options.autoplayOrders = 50;
    std::ostringstream out;
    std::ostringstream err;
    const engine::LogCapture capture;
    EXPECT_EQ(app::RunProgram(options, out, err), app::ExitBusy);
    EXPECT_EQ(err.str(), "vendel: another vendel is using " + dataDir.string() + "\n");
    EXPECT_TRUE(out.str().empty());
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_TRUE(FilesIn(dataDir).empty()) << "no log, store or analytics";
    EXPECT_FALSE(engine::Engine::IsInitialized());
}

// Ends by the number of orders instead of by time, so the line about playing until stopped must
// not appear.
TEST(ProgramTest, AutoplayPlaysTheOrdersAndPrintsALineForEach) {
    const engine::test::TempFolder folder;
    app::Options options = Headless(folder / "saves");
    options.autoplayOrders = 2;
    std::ostringstream out;
    std::ostringstream err;
    int code = -1;
    {
        const engine::LogCapture capture;
        code = app::RunProgram(options, out, err);
    }
    EXPECT_EQ(code, app::ExitOk) << out.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("order 1: day "), std::string::npos) << text;
    EXPECT_NE(text.find("order 2: day "), std::string::npos) << text;
    EXPECT_EQ(text.find("playing until stopped"), std::string::npos) << text;
    // The side roads taken are summed up before the closing line, which is the last.
    EXPECT_LT(text.find("autoplay: restarts "), text.find("vendel: autoplay: played"));
    EXPECT_TRUE(std::regex_match(
        Lines(text).back(),
        std::regex(R"(vendel: autoplay: played 2 orders in \d+\.\d s of game time)")))
        << text;
    EXPECT_EQ(Occurrences(text, "vendel: autoplay: played"), 1u);
    // Every analytics call is one JSON object per line beside the saves.
    const auto lines = engine::test::ReadLines(folder / "saves" / "analytics.jsonl");
    // Stops on an empty file, because the loop below would pass without having looked at anything
    // and front() needs a line with at least one character.
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        EXPECT_EQ(line.front(), '{');
        EXPECT_NE(line.find("\"event\""), std::string::npos) << line;
    }
}

}  // namespace
