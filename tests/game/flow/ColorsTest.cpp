/*
 * Pins single colour channels: transparent white keeps red at one while alpha is zero.
 */
#include "game/flow/Colors.h"

#include <gtest/gtest.h>

TEST(ColorsTest, TransparentColoursKeepTheirHue) {
    EXPECT_EQ(Colors::TransparentWhite.r, 1.0f);
    EXPECT_EQ(Colors::TransparentWhite.a, 0.0f);
    EXPECT_EQ(Colors::TransparentBlack.g, 0.0f);
    EXPECT_EQ(Colors::TransparentBlack.a, 0.0f);
}
