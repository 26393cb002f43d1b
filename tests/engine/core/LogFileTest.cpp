#include "engine/core/Log.h"

#include "tests/engine/TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::test::ReadLines;

TEST(LogFileTest, AppendsEveryLevelInCallOrderAfterWhatTheFileHeld) {
    const engine::test::TempFolder folder;
    const auto path = folder / "vendel.log";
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
    EXPECT_EQ(ReadLines(path),
              (std::vector<std::string>{"info: an earlier run", "info: first", "warning: second",
                                        "error: third", "exception: frame: broke"}));
}

TEST(LogFileTest, ClosedFileTakesNoMoreLines) {
    const engine::test::TempFolder folder;
    const auto path = folder / "vendel.log";
    const engine::LogCapture capture;
    engine::LogFile::Open(path.string()).reset();
    engine::Log::Info("after the close");
    EXPECT_TRUE(ReadLines(path).empty());
    EXPECT_EQ(capture.lines().size(), 1u) << "other sinks still hear the line";
}

TEST(LogFileTest, UnopenablePathGivesNoFileAndOneError) {
    const engine::test::TempFolder folder;
    const engine::LogCapture capture;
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
        const engine::test::FileSizeLimit full(16);
        ASSERT_TRUE(full.applied());
        engine::Log::Info("a line longer than the room left on the disk");
        engine::Log::Info("and another");
    }
    EXPECT_FALSE(file->isWriting());
    EXPECT_EQ(capture.CountContaining(LogLevel::Warning, "writing to"), 1u);
    engine::Log::Info("after the disk has room again");
    for (const std::string& line : ReadLines(path)) {
        EXPECT_EQ(line.find("after the disk"), std::string::npos);
    }
}

}  // namespace
