/*
 * Checks the tutorial flags, where true means the hint is still to be shown.
 */
#include "game/ui/data/TutorialData.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace {

TEST(TutorialDataTest, NewFlagsAreAllStillToShowAndWrittenByName) {
    const TutorialData flags;
    EXPECT_EQ(engine::Json::Write(flags),
              R"({"FirstTapInput":true,"FirstDragInput":true,"FirstIceCreamSlide":true,)"
              R"("MetaGameTapToPin":true,"MetaGameSelectStage":true})");
}

// A flag absent from the text keeps its default of true, so a record written before a flag existed
// still shows that hint.
TEST(TutorialDataTest, ClearedFlagsReadBackAndOmittedOnesStaySet) {
    engine::Result<TutorialData> read =
        engine::Json::Read<TutorialData>(R"({"FirstDragInput":false,"MetaGameTapToPin":false})");
    ASSERT_TRUE(read.ok());
    TutorialData expected;
    expected.FirstDragInput = false;
    expected.MetaGameTapToPin = false;
    EXPECT_EQ(read.value(), expected);
}

}  // namespace
