/*
 * Checks the elixir helper against the list of shown elixirs in the save data: what counts as
 * shown, what is drawn next and how marking changes the list.
 */
#include "game/customers/ElixirTypeHelper.h"

#include "game/flow/GameSaveData.h"
#include "tests/framework/FrameworkFixture.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using E = ElixirType;

class ElixirTypeHelperTest : public PlexaTools::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::Random::Seed(3);
    }
};

}  // namespace

TEST_F(ElixirTypeHelperTest, WorksOnTheSavedShownList) {
    std::vector<E>& shown = GameSaveData::Instance().ShownElixirs();
    shown = {E::Beauty, E::Love, E::Strength, E::Resurrection, E::Invisibility};
    EXPECT_TRUE(ElixirTypeHelper::IsElixirShown(E::Love));
    EXPECT_FALSE(ElixirTypeHelper::IsElixirShown(E::Growth));
    // Five of the six types are shown, so the random draw has one possible result.
    EXPECT_EQ(ElixirTypeHelper::GetNextRandomElixir(), E::Growth);

    ElixirTypeHelper::MarkElixirShown(E::Growth);
    // Marking the last unshown type drops the three oldest entries and keeps the newest three in
    // order, with Growth at the end.
    EXPECT_EQ(GameSaveData::Instance().ShownElixirs(),
              (std::vector<E>{E::Resurrection, E::Invisibility, E::Growth}));
    EXPECT_EQ(ElixirTypeHelper::ElixirTypes().size(), 6u);
}
