/*
 * Opens a log file in a temporary folder, logs through the global Log calls and reads the file
 * back. LogCapture stands beside the file as a second sink, which shows what reaches other
 * listeners and keeps output off standard error. ReadLines splits off the time prefix so tests can
 * compare game time and text while ignoring the wall-clock time, which differs from run to run.
 * The file takes lines while the object from Open lives and its writes succeed.
 */
#include "engine/core/Log.h"

#include "tests/engine/TestFiles.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;

/// A line of the file split into its game time and what follows the times.
struct FileLine {
    // Kept as text, so a comparison also checks the three decimals, as in "1.250".
    std::string gameSeconds;
    std::string text;
    bool operator==(const FileLine&) const = default;
};

// Lets GoogleTest print readable lines when a comparison of vectors fails.
std::ostream& operator<<(std::ostream& out, const FileLine& line) {
    return out << "[" << line.gameSeconds << "] " << line.text;
}

// Lines without the time prefix come back with no game time, as they stand.
std::vector<FileLine> ReadLines(const std::filesystem::path& file) {
    // Group 1 is the game time and group 2 the rest. The date and time must have the right shape
    // but are not captured.
    const std::regex prefix(R"(^\[game (\d+\.\d{3}) s, \d{4}-\d\d-\d\d \d\d:\d\d:\d\d\] (.*)$)");
    std::vector<FileLine> lines;
    for (const std::string& line : engine::test::ReadLines(file)) {
        std::smatch match;
        if (std::regex_match(line, match, prefix)) {
            // The groups point into the current line, so they are copied into strings before the
            // loop moves on.
            lines.push_back({match[1], match[2]});
        } else {
            lines.push_back({"", line});
        }
    }
    return lines;
}

TEST(LogFileTest, AppendsEveryLevelInCallOrderAfterWhatTheFileHeld) {
    const engine::test::TempFolder folder;
    const auto path = folder / "vendel.log";
    // Written before the file is opened, to show that Open appends and does not truncate.
    engine::test::WriteText(path, "info: an earlier run\n");
    {
        const engine::LogCapture capture;  // keeps the lines off standard error
        const auto file = engine::LogFile::Open(path.string());
        ASSERT_NE(file, nullptr);
        engine::Log::Info("first");
        engine::Log::Warning("second");
        engine::Log::Error("third");
        engine::Log::Exception(std::runtime_error("broke"), "frame");
        // Flushed per line: a crash right now would keep them.
        EXPECT_EQ(ReadLines(path).size(), 5u);
    }
    // With no engine started, the game time is written as 0.000.
    EXPECT_EQ(ReadLines(path), (std::vector<FileLine>{{"", "info: an earlier run"},
                                                      {"0.000", "info: first"},
                                                      {"0.000", "warning: second"},
                                                      {"0.000", "error: third"},
                                                      {"0.000", "exception: frame: broke"}}));
}

TEST(LogFileTest, LinesCarryTheGameTimeAndKeepTheLastOneAfterTheEngineStops) {
    const engine::test::TempFolder folder;
    const auto path = folder / "vendel.log";
    const engine::LogCapture capture;
    const auto file = engine::LogFile::Open(path.string());
    ASSERT_NE(file, nullptr);
    engine::Engine::Init();
    engine::Log::Info("starting");
    // Five frames of 0.25 s give 1.25 s, a sum that is exact in binary.
    for (int frame = 0; frame < 5; ++frame) {
        engine::Engine::Step(0.25);
    }
    engine::Log::Warning("a second and a quarter in");
    engine::Engine::Shutdown();
    // Logged with the engine gone, so the prefix has to repeat the last known time instead of
    // falling back to 0.000.
    engine::Log::Info("after the shutdown");
    EXPECT_EQ(ReadLines(path),
              (std::vector<FileLine>{{"0.000", "info: starting"},
                                     {"1.250", "warning: a second and a quarter in"},
                                     {"1.250", "info: after the shutdown"}}));
    // Standard error and the other sinks get the line without the times.
    EXPECT_EQ(capture.lines().back().text, "after the shutdown");
}

TEST(LogFileTest, NoteGoesToTheFileOnly) {
    const engine::test::TempFolder folder;
    const auto path = folder / "vendel.log";
    const engine::LogCapture capture;
    const auto file = engine::LogFile::Open(path.string());
    ASSERT_NE(file, nullptr);
    // Gets the time prefix and the info level like a logged line, but skips the other sinks.
    file->Note("vendel: played 5 orders");
    EXPECT_EQ(ReadLines(path), (std::vector<FileLine>{{"0.000", "info: vendel: played 5 orders"}}));
    EXPECT_TRUE(capture.lines().empty());
}

TEST(LogFileTest, ClosedFileTakesNoMoreLines) {
    const engine::test::TempFolder folder;
    const auto path = folder / "vendel.log";
    const engine::LogCapture capture;
    // Open hands over ownership, so dropping the pointer closes the file and ends its part in
    // logging.
    engine::LogFile::Open(path.string()).reset();
    engine::Log::Info("after the close");
    EXPECT_TRUE(ReadLines(path).empty());
    EXPECT_EQ(capture.lines().size(), 1u) << "other sinks still hear the line";
}

TEST(LogFileTest, UnopenablePathGivesNoFileAndOneError) {
    const engine::test::TempFolder folder;
    const engine::LogCapture capture;
    // The folder "missing" does not exist and Open does not create it.
    const auto file = engine::LogFile::Open((folder / "missing" / "vendel.log").string());
    EXPECT_EQ(file, nullptr);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot open"));
}

TEST(LogFileTest, FailedWriteWarnsOnceAndStopsTheFile) {
    const engine::test::TempFolder folder;
    const auto path = folder / "vendel.log";
    const engine::LogCapture capture;
    const auto file = engine::LogFile::Open(path.string());
    ASSERT_NE(file, nullptr);
    {
        // Sixteen bytes cannot hold even the time prefix, whose opening "[game 0.000 s, " takes
        // 15, so the first line already fails. The limit ends with this block.
        const engine::test::FileSizeLimit full(16);
        ASSERT_TRUE(full.applied());
        engine::Log::Info("a line longer than the room left on the disk");
        engine::Log::Info("and another");
    }
    EXPECT_FALSE(file->isWriting());
    // Two lines were logged during the shortage, yet there is one warning, because the first
    // failure stops the file.
    EXPECT_EQ(capture.CountContaining(LogLevel::Warning, "writing to"), 1u);
    engine::Log::Info("after the disk has room again");
    // A cut-off piece of the first line may have reached the file, so the check looks just for the
    // later text.
    for (const FileLine& line : ReadLines(path)) {
        EXPECT_EQ(line.text.find("after the disk"), std::string::npos);
    }
}

}  // namespace
