/*
 * Checks the saved progress record: a step number plus two maps, one with the chosen state of each
 * map object and one with the purchase flag of each stage. Callers reach entries through lookups
 * that return a pointer, and the second argument decides whether a missing entry is created or
 * reported as null. The last test sends a filled record through JSON and back.
 */
#include "game/metagame/data/MetaGameData.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace Quorvi::MetaGame::V2 {
namespace {

TEST(MetaGameDataTest, FreshRecordWritesStepZeroAndTwoEmptyMaps) {
    const MetaGameData data;
    EXPECT_EQ(engine::Json::Write(data),
              R"({"ProgressionStep":0,"_objectsData":{},"_stagesData":{}})");
    EXPECT_FALSE(data.HasPurchasedStages());
}

// Lookups that pass false must leave the maps untouched, or merely asking about an object would
// add it to the save. Once an entry exists, both forms return the same pointer, so asking with
// true does not replace it.
TEST(MetaGameDataTest, LookupsMakeEntriesOnlyWhenAsked) {
    MetaGameData data;
    EXPECT_EQ(data.GetObjectData("house", false), nullptr);
    EXPECT_EQ(data.GetObjectStageData("house_1", false), nullptr);
    EXPECT_TRUE(data.ObjectsData().empty());

    MapObjectData* object = data.GetObjectData("house", true);
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->SelectedStateId().has_value());
    EXPECT_EQ(data.GetObjectData("house", false), object);
    EXPECT_EQ(data.GetObjectData("house", true), object);

    MapObjectStageData* stage = data.GetObjectStageData("house_1", true);
    ASSERT_NE(stage, nullptr);
    EXPECT_FALSE(stage->IsPurchased());
    EXPECT_EQ(data.StagesData().size(), 1u);
}

// An entry alone is not a purchase: stage "a" exists with its flag unset and the record still
// reports none.
TEST(MetaGameDataTest, PurchasedStageMarksTheRecord) {
    MetaGameData data;
    data.GetObjectStageData("a", true);
    EXPECT_FALSE(data.HasPurchasedStages());
    data.GetObjectStageData("b", true)->SetIsPurchased(true);
    EXPECT_TRUE(data.HasPurchasedStages());

    data.SetProgressionStep(2);
    data.Clear();
    EXPECT_EQ(data.ProgressionStep(), 0);
    EXPECT_FALSE(data.HasPurchasedStages());
    EXPECT_TRUE(data.ObjectsData().empty());
}

TEST(MetaGameDataTest, ChoiceAndPurchaseSurviveTheText) {
    MetaGameData data;
    data.GetObjectData("fountain", true)->SetSelectedStateId("fountain_gold");
    data.GetObjectStageData("fountain_gold", true)->SetIsPurchased(true);
    // The tree gets an entry but no choice, which is written as null and must come back as an
    // empty optional, not as an empty string.
    data.GetObjectData("tree", true);
    const std::string text = engine::Json::Write(data);
    EXPECT_EQ(text, R"({"ProgressionStep":0,"_objectsData":{"fountain":{"SelectedStateId":)"
                    R"("fountain_gold"},"tree":{"SelectedStateId":null}},"_stagesData":)"
                    R"({"fountain_gold":{"IsPurchased":true}}})");

    engine::Result<MetaGameData> read = engine::Json::Read<MetaGameData>(text);
    ASSERT_TRUE(read.ok());
    MetaGameData& back = read.value();
    EXPECT_EQ(back.GetObjectData("fountain", false)->SelectedStateId(), "fountain_gold");
    EXPECT_FALSE(back.GetObjectData("tree", false)->SelectedStateId().has_value());
    EXPECT_TRUE(back.GetObjectStageData("fountain_gold", false)->IsPurchased());
    EXPECT_TRUE(back.HasPurchasedStages());
}

}  // namespace
}  // namespace Quorvi::MetaGame::V2
