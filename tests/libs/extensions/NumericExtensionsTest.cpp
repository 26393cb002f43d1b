/*
 * Checks clamping, linear remapping, digit truncation and parity against small tables of inputs.
 * Every test loops over its own local table and opens a trace per row, so a failure names the row
 * that caused it. The tests share no state and need no order.
 */
#include "libs/extensions/NumericExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Tovik::Extensions {
namespace {

TEST(NumericExtensionsTest, ClampFollowsTheTypesOrdering) {
    struct Case {
        const char* name;
        int value;
        int min;
        int max;
        int expected;
    };
    // The reversed rows pin the order of the comparisons. With min 5 and max 1, 3 is below min and
    // gives 5, while 5 is not below min but exceeds max and gives 1.
    const Case cases[] = {
        {"above", 5, 1, 3, 3},
        {"below", 0, 1, 3, 1},
        {"inside", 2, 1, 3, 2},
        {"at max", 3, 1, 3, 3},
        {"at min", 1, 1, 3, 1},
        {"reversed, below min", 3, 5, 1, 5},
        {"reversed, at min", 5, 5, 1, 1},
        {"reversed, above min", 7, 5, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NumericExtensions::Clamp(c.value, c.min, c.max), c.expected);
        // A float value with int bounds must still compile and come back as a float.
        EXPECT_EQ(NumericExtensions::Clamp(static_cast<float>(c.value), c.min, c.max),
                  static_cast<float>(c.expected));
    }
    EXPECT_EQ(NumericExtensions::Clamp(std::string("m"), "a", "k"), "k");
}

TEST(NumericExtensionsTest, MapIsLinearAndUnclamped) {
    struct Case {
        float value;
        float sourceFrom;
        float sourceTo;
        float destFrom;
        float destTo;
        float expected;
    };
    // 30 lies two source widths past 10, so it maps to 200 and is not held at 100.
    const Case cases[] = {
        {15, 10, 20, 0, 100, 50},
        {30, 10, 20, 0, 100, 200},
        {5, 10, 20, 0, 100, -50},
        {15, 20, 10, 0, 100, 50},
        {0.5f, 0, 1, 10, -10, 0},
        // A source range of zero width has no slope; the destination's start stands in.
        {3, 4, 4, 7, 9, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(
            NumericExtensions::Map(c.value, c.sourceFrom, c.sourceTo, c.destFrom, c.destTo),
            c.expected);
    }
}

TEST(NumericExtensionsTest, CutTruncatesTowardZero) {
    struct Case {
        float value;
        int tail;
        float expected;
    };
    // A negative tail cuts digits left of the point, so 1234 at -2 gives 1200. At 60 the power of
    // ten exceeds float's range, and the value must come back unchanged.
    const Case cases[] = {
        {1.239f, 2, 1.23f}, {-1.239f, 2, -1.23f}, {1.999f, 0, 1.0f},      {-0.5f, 0, 0.0f},
        {7.25f, 1, 7.2f},   {3.0f, 3, 3.0f},      {1234.0f, -2, 1200.0f}, {1.5f, 60, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(NumericExtensions::Cut(c.value, c.tail), c.expected);
    }
}

TEST(NumericExtensionsTest, ParityReadsTheLowestBit) {
    struct Case {
        int n;
        bool even;
    };
    // The negative odd rows matter because -7 % 2 is -1 in C++, so a test for a remainder of 1
    // would call -7 even.
    const Case cases[] = {{0, true}, {1, false}, {2, true}, {-1, false}, {-2, true}, {-7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(NumericExtensions::IsEven(c.n), c.even);
        EXPECT_EQ(NumericExtensions::IsOdd(c.n), !c.even);
    }
}

}  // namespace
}  // namespace Tovik::Extensions
