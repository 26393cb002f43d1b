/*
 * Checks how EnumTraits turns a hand-written EnumTable into names, values and a parser, using an
 * enum with two names for the value 1.
 */
#include "engine/core/EnumTraits.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A target setting whose value 1 has a later alias.
enum class Target { None = 0, Blender = 1, Mixer = 1, Oven = 2 };
enum class Untabled { A };

}  // namespace

// The specialisation has to stand in namespace engine, so the unnamed one is closed here and
// reopened below. It must also come before the first use of the table.
template <>
struct EnumTable<Target> {
    static constexpr std::array<EnumEntry<Target>, 4> entries{{
        {Target::None, "None"},
        {Target::Blender, "Blender"},
        {Target::Mixer, "Mixer"},
        {Target::Oven, "Oven"},
    }};
};

namespace {

static_assert(HasEnumTable<Target>);
static_assert(!HasEnumTable<Untabled>);
static_assert(!HasEnumTable<int>);

TEST(EnumTraitsTest, AliasPrintsItsFirstDeclaredName) {
    // Mixer and Blender are the same value, so the name comes from the first entry that holds 1. A
    // value outside the table gives an empty name.
    EXPECT_EQ(EnumTraits<Target>::name(Target::Mixer), "Blender");
    EXPECT_EQ(EnumTraits<Target>::name(static_cast<Target>(1)), "Blender");
    EXPECT_EQ(EnumTraits<Target>::name(Target::Oven), "Oven");
    EXPECT_EQ(EnumTraits<Target>::name(static_cast<Target>(9)), "");
}

TEST(EnumTraitsTest, ValuesAreDistinctInTableOrder) {
    const std::vector<Target> expected{Target::None, Target::Blender, Target::Oven};
    EXPECT_EQ(EnumTraits<Target>::values(), expected);
}

TEST(EnumTraitsTest, ParseMatchesEveryNameExactly) {
    struct Case {
        const char* text;
        std::optional<Target> expected;
    };
    // Aliases are searched too, so Mixer gives value 1, but case and spaces have to match.
    const Case cases[] = {
        {"Blender", Target::Blender}, {"Mixer", Target::Blender}, {"Oven", Target::Oven},
        {"oven", std::nullopt},       {"", std::nullopt},         {"Oven ", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EnumTraits<Target>::parse(c.text), c.expected);
    }
    static_assert(EnumTraits<Target>::parse("Oven") == Target::Oven);
}

}  // namespace
}  // namespace engine
