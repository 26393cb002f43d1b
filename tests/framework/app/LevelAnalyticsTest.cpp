/*
 * Checks the tracker that turns level and stage events into analytics SDK calls. It remembers the
 * open level, its stage number and whether the level is VIP; a recorder keeps what was sent, and
 * Reports renders it as text so that order and arguments are compared together. Level and stage
 * ends report nothing unless something is open, while items and tutorial steps need no level.
 * Ending a level first closes its open stage and then clears the state.
 */
#include "framework/app/LevelAnalytics.h"

#include "engine/core/Log.h"
#include "engine/services/Sdk.h"
#include "engine/services/SdkRecorder.h"
#include "tests/framework/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PlexaTools::test {
namespace {

using Calls = std::vector<std::string>;

class LevelAnalyticsTest : public FrameworkFixture {
protected:
    // Each reported call as "Name(arg, arg)".
    Calls Reports() const {
        Calls reports;
        for (const engine::RecordedCall& call : recorder.calls()) {
            std::string text = call.call + "(";
            for (std::size_t i = 0; i < call.arguments.size(); ++i) {
                // The separator goes before each argument but the first. Empty arguments stay
                // visible this way, as in "ItemEvent(chair, , 0, )", and a call without arguments
                // ends in "()".
                text += (i == 0 ? "" : ", ") + call.arguments[i];
            }
            reports.push_back(text + ")");
        }
        return reports;
    }

    int completedCommonLevels = 4;
    // The tracker asks for the count through this function, so it sees the value of the field at
    // the time of the call.
    LevelAnalytics analytics{[this] { return completedCommonLevels; }};
    engine::SdkRecorder recorder;
    engine::LogCapture capture;
};

TEST_F(LevelAnalyticsTest, StagesOfALevelAreNumberedAndClosedWithIt) {
    // -1 asks for a number made from the completed levels: 4 completed makes this level 5.
    analytics.TrackLevelStarted(-1, false);
    analytics.TrackLevelStageStarted("sorting");
    // With false the numbering goes on, so the next stage is 2. With true it would start again at
    // 1.
    analytics.TrackLevelStageCompleted(false);
    analytics.TrackLevelStageStarted("sorting_second");
    // The second stage is still open here, so its completion is reported before that of the level.
    analytics.TrackLevelCompleted();

    EXPECT_EQ(Reports(), (Calls{"LevelStart(5)", "StageStart(sorting, 1)",
                                "StageComplete(sorting, 1)", "StageStart(sorting_second, 2)",
                                "StageComplete(sorting_second, 2)", "LevelComplete(5, 0)"}));
    EXPECT_EQ(analytics.Level(), LevelAnalytics::None);
    EXPECT_EQ(analytics.Stage(), LevelAnalytics::None);
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(LevelAnalyticsTest, LevelOutcomesAsReported) {
    struct Case {
        const char* name;
        int level;
        bool isVip;
        bool fails;
        Calls reports;
    };
    // A common level reports the number it is given, 7, and not the 5 that the count would yield.
    // A VIP level reports no number, whether it was started with -1 or 3.
    const Case cases[] = {
        {"common level completed",
         7,
         false,
         false,
         {"LevelStart(7)", "StageStart(stage, 1)", "StageComplete(stage, 1)",
          "LevelComplete(7, 0)"}},
        {"common level failed",
         7,
         false,
         true,
         {"LevelStart(7)", "StageStart(stage, 1)", "StageFail(stage, 1)", "LevelFail(7, 0)"}},
        {"VIP level completed",
         -1,
         true,
         false,
         {"ExtraLevelStart()", "StageStart(stage, 1)", "StageComplete(stage, 1)",
          "ExtraLevelComplete(0)"}},
        {"VIP level failed",
         3,
         true,
         true,
         {"ExtraLevelStart()", "StageStart(stage, 1)", "StageFail(stage, 1)", "ExtraLevelFail(0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tracker is shared by all rows, so a stage number of 1 in each row also shows that
        // completing or failing a level restarts the numbering.
        recorder.Clear();
        analytics.TrackLevelStarted(c.level, c.isVip);
        EXPECT_EQ(analytics.IsVipLevel(), c.isVip);
        analytics.TrackLevelStageStarted("stage");
        if (c.fails) {
            analytics.TrackLevelFailed();
        } else {
            analytics.TrackLevelCompleted();
        }
        EXPECT_EQ(Reports(), c.reports);
        EXPECT_FALSE(analytics.IsVipLevel());
        EXPECT_EQ(analytics.Level(), LevelAnalytics::None);
    }
}

TEST_F(LevelAnalyticsTest, CallsWithoutAnOpenLevelOrStageReportNothing) {
    analytics.TrackLevelCompleted();
    analytics.TrackLevelFailed();
    analytics.TrackLevelStageStarted("sorting");
    analytics.TrackLevelStageCompleted(true);
    analytics.TrackLevelStageFailed();
    analytics.TrackWrongOrder();
    analytics.TrackLevelStarted(2, false);
    // A level alone is not enough: without an open stage neither a wrong order nor a stage
    // completion is reported.
    analytics.TrackWrongOrder();
    analytics.TrackLevelStageCompleted(true);

    EXPECT_EQ(Reports(), Calls{"LevelStart(2)"});
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(LevelAnalyticsTest, NumberingAcrossResetsAndReplacedLevels) {
    analytics.TrackLevelStarted(1, false);
    analytics.TrackLevelStageStarted("a");
    // A new stage while one is open goes on counting without closing it.
    analytics.TrackLevelStageStarted("b");
    EXPECT_EQ(analytics.Stage(), 2);
    // a was 1 and b was 2. Passing true closes b and restarts the numbering, so c is 1 again.
    analytics.TrackLevelStageCompleted(true);
    analytics.TrackLevelStageStarted("c");
    EXPECT_EQ(analytics.Stage(), 1);
    // A failed stage restarts the numbering as well, which makes d stage 1.
    analytics.TrackLevelStageFailed();
    analytics.TrackLevelStageStarted("d");
    EXPECT_EQ(analytics.Stage(), 1);

    // Starting another level replaces the open one silently and leaves the numbering.
    recorder.Clear();
    analytics.TrackLevelStarted(9, false);
    analytics.TrackLevelStageStarted("e");
    // d was left open as stage 1, so e becomes 2. Level 1 gets neither a completion nor a failure.
    EXPECT_EQ(Reports(), (Calls{"LevelStart(9)", "StageStart(e, 2)"}));
    EXPECT_EQ(analytics.Level(), 9);
}

TEST_F(LevelAnalyticsTest, EmptyStageNameIsRefusedWithTheErrorLine) {
    analytics.TrackLevelStarted(1, false);
    analytics.TrackLevelStageStarted("first");
    recorder.Clear();
    analytics.TrackLevelStageStarted("");
    EXPECT_TRUE(recorder.calls().empty());
    // The refused start uses up no number and leaves the first stage open.
    EXPECT_EQ(analytics.Stage(), 1);
    // Has to stop the test on failure, because the first line is read next.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(capture.lines()[0].text, "Trying to log level chunk start without NAME!");
}

TEST_F(LevelAnalyticsTest, WrongOrderCarriesTheLevelAndStageNumbers) {
    analytics.TrackLevelStarted(12, false);
    analytics.TrackLevelStageStarted("burger");
    analytics.TrackLevelStageStarted("burger_second");
    recorder.Clear();
    analytics.TrackWrongOrder();
    // Sends the given level number 12 and the open stage: burger was 1, burger_second is 2.
    EXPECT_EQ(Reports(), Calls{"CustomEvent(wrong_order, 12, 2)"});
}

TEST_F(LevelAnalyticsTest, ItemTextJoinsPrefixAndId) {
    analytics.TrackItem("chair", "");
    analytics.TrackItem("chair", "meta");
    // An empty prefix drops the underscore too, so the text is "chair" and not "_chair".
    EXPECT_EQ(Reports(), (Calls{"ItemEvent(chair, , 0, )", "ItemEvent(meta_chair, , 0, )"}));
}

TEST_F(LevelAnalyticsTest, TutorialStepsAreReportedByName) {
    // Whether or not a level is open.
    analytics.TrackTutorialStep("drag_first_item");
    analytics.TrackLevelStarted(1, false);
    analytics.TrackTutorialStep("3");
    // The step is passed on as text, so "3" is a name like any other, and both steps go to the
    // same funnel.
    EXPECT_EQ(Reports(), (Calls{"TutorialStep(main_funnel, drag_first_item)", "LevelStart(1)",
                                "TutorialStep(main_funnel, 3)"}));
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(LevelAnalyticsTest, LogMessageSpeaksInDebugBuildsOnly) {
    // The expectation is picked when this test is compiled, so it has to be built with the same
    // NDEBUG setting as the code it checks.
    LevelAnalytics::LogMessage("level 3");
#ifdef NDEBUG
    EXPECT_TRUE(capture.lines().empty());
#else
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(capture.lines()[0].text, "[Analytics] level 3");
#endif
}

}  // namespace
}  // namespace PlexaTools::test
