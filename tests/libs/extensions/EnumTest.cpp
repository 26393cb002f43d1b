/*
 * Checks that listing an enum's values follows its EnumTable entries and drops repeated values.
 */
#include "libs/extensions/Enum.h"

#include "engine/core/EnumTraits.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace Tovik {
namespace {

// Classic repeats Vanilla's value 3, so four entries give three values. Mint is 1 but listed
// second, which tells table order from numeric order.
enum class Flavour { Vanilla = 3, Mint = 1, Berry = 7, Classic = 3 };

}  // namespace
}  // namespace Tovik

template <>
struct engine::EnumTable<Tovik::Flavour> {
    static constexpr std::array<EnumEntry<Tovik::Flavour>, 4> entries{{
        {Tovik::Flavour::Vanilla, "Vanilla"},
        {Tovik::Flavour::Mint, "Mint"},
        {Tovik::Flavour::Berry, "Berry"},
        {Tovik::Flavour::Classic, "Classic"},
    }};
};

namespace Tovik {
namespace {

TEST(EnumTest, GetValuesListsEachValueOnceInTableOrder) {
    EXPECT_EQ(Enum::GetValues<Flavour>(),
              (std::vector<Flavour>{Flavour::Vanilla, Flavour::Mint, Flavour::Berry}));
}

}  // namespace
}  // namespace Tovik
