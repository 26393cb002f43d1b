/*
 * Checks the list of recently shown elixirs that keeps random picks from repeating. The caller
 * owns the list: MarkShown appends to it and trims it, IsShown looks a type up, and NextRandom
 * picks a type that is not in it. NextRandom does not record its pick, so a caller has to mark it
 * separately.
 */
#include "game/shared/orders/ElixirTypeRotation.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using E = ElixirType;

class ElixirTypeRotationTest : public ::testing::Test {
protected:
    // A fixed seed makes the random picks the same on every run.
    void SetUp() override { engine::Random::Seed(7); }
};

}  // namespace

TEST_F(ElixirTypeRotationTest, ElixirTypesListsAllSixInOrder) {
    const std::vector<E> expected = {E::Beauty,       E::Love,         E::Strength,
                                     E::Resurrection, E::Invisibility, E::Growth};
    EXPECT_EQ(ElixirTypeRotation::ElixirTypes(), expected);
}

// The trim goes by the number of entries, not of distinct types: five Loves plus a Beauty make six
// entries, and the newest three remain, two Loves and the Beauty.
TEST_F(ElixirTypeRotationTest, MarkingTheSixthEntryKeepsTheNewestThree) {
    struct Case {
        const char* name;
        std::vector<E> before;
        E marked;
        std::vector<E> after;
    };
    const Case cases[] = {
        {"grows below six", {E::Beauty}, E::Love, {E::Beauty, E::Love}},
        {"fifth entry kept",
         {E::Beauty, E::Love, E::Strength, E::Resurrection},
         E::Growth,
         {E::Beauty, E::Love, E::Strength, E::Resurrection, E::Growth}},
        {"sixth entry trims",
         {E::Beauty, E::Love, E::Strength, E::Resurrection, E::Invisibility},
         E::Growth,
         {E::Resurrection, E::Invisibility, E::Growth}},
        {"a repeat counts as an entry",
         {E::Love, E::Love, E::Love, E::Love, E::Love},
         E::Beauty,
         {E::Love, E::Love, E::Beauty}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<E> shown = c.before;
        ElixirTypeRotation::MarkShown(shown, c.marked);
        EXPECT_EQ(shown, c.after);
        EXPECT_LE(shown.size(), 5u);
        EXPECT_TRUE(ElixirTypeRotation::IsShown(shown, c.marked));
    }
}

TEST_F(ElixirTypeRotationTest, NextRandomNeverGivesAShownElixir) {
    for (int round = 0; round < 50; ++round) {
        std::vector<E> shown = {E::Beauty, E::Strength, E::Invisibility};
        const E next = ElixirTypeRotation::NextRandom(shown);
        EXPECT_FALSE(ElixirTypeRotation::IsShown(shown, next));
        EXPECT_EQ(shown.size(), 3u);
    }
    // With five of the six types shown, one answer is left, so the result can be compared exactly.
    std::vector<E> oneLeft = {E::Beauty, E::Love, E::Strength, E::Resurrection, E::Growth};
    EXPECT_EQ(ElixirTypeRotation::NextRandom(oneLeft), E::Invisibility);
}

TEST_F(ElixirTypeRotationTest, NextRandomRestartsTheListWhenAllWereShown) {
    std::vector<E> shown = ElixirTypeRotation::ElixirTypes();
    // A seventh, repeated entry shows that the restart does not depend on the list holding exactly
    // six.
    shown.push_back(E::Love);
    ElixirTypeRotation::NextRandom(shown);
    EXPECT_TRUE(shown.empty());
}
