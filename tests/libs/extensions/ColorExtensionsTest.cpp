/*
 * Checks float colours: channel edits, hue, saturation and brightness, shifts, hex text and random
 * colours. Edits return a new colour and leave their argument alone. The random test scripts its
 * draws before the call and then checks that none are left.
 */
#include "libs/extensions/ColorExtensions.h"

#include "engine/core/Color.h"
#include "tests/libs/RandomScript.h"

#include <gtest/gtest.h>

namespace Tovik::Extensions {
namespace {

using engine::Color;

TEST(ColorExtensionsTest, ChannelEditsKeepTheOtherChannels) {
    const Color c{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(ColorExtensions::SetA(c, 0.0f), (Color{0.1f, 0.2f, 0.3f, 0.0f}));
    EXPECT_EQ(ColorExtensions::SetR(c, 1.0f), (Color{1.0f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(ColorExtensions::Set(c, 0.5f, 0.6f, 0.7f, 0.8f), (Color{0.5f, 0.6f, 0.7f, 0.8f}));
    EXPECT_EQ(c, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST(ColorExtensionsTest, HueSaturationAndBrightnessTable) {
    struct Case {
        const char* name;
        Color c;
        float hue;
        float saturation;
        float brightness;
    };
    // Brightness is the midpoint of the largest and smallest channel. Saturation divides their
    // difference by their sum up to brightness 0.5, and by 2 minus their sum above it. Light pink
    // has 0.9 and 0.7, so brightness is 0.8 and saturation 0.2 / 0.4 = 0.5. Its hue is 60 * (0.7 -
    // 0.8) / 0.2 = -30, which wraps to 330. Greys have no difference to divide, so hue and
    // saturation are 0.
    const Case cases[] = {
        {"red", {1.0f, 0.0f, 0.0f, 1.0f}, 0.0f, 1.0f, 0.5f},
        {"green", {0.0f, 1.0f, 0.0f, 1.0f}, 120.0f, 1.0f, 0.5f},
        {"blue", {0.0f, 0.0f, 1.0f, 1.0f}, 240.0f, 1.0f, 0.5f},
        {"magenta wraps below zero", {1.0f, 0.0f, 0.5f, 1.0f}, 330.0f, 1.0f, 0.5f},
        {"grey", {0.5f, 0.5f, 0.5f, 1.0f}, 0.0f, 0.0f, 0.5f},
        {"black", {0.0f, 0.0f, 0.0f, 1.0f}, 0.0f, 0.0f, 0.0f},
        {"white", {1.0f, 1.0f, 1.0f, 1.0f}, 0.0f, 0.0f, 1.0f},
        {"dark teal, light half", {0.2f, 0.6f, 0.6f, 1.0f}, 180.0f, 0.5f, 0.4f},
        {"pale orange, bright half", {1.0f, 0.75f, 0.5f, 1.0f}, 30.0f, 1.0f, 0.75f},
        {"light pink", {0.9f, 0.7f, 0.8f, 1.0f}, 330.0f, 0.5f, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(ColorExtensions::GetHue(c.c), c.hue, 1e-3f);
        EXPECT_NEAR(ColorExtensions::GetSaturation(c.c), c.saturation, 1e-5f);
        EXPECT_NEAR(ColorExtensions::GetBrightness(c.c), c.brightness, 1e-6f);
    }
}

TEST(ColorExtensionsTest, ShiftClampsTheColourChannelsAndKeepsAlpha) {
    EXPECT_EQ(ColorExtensions::Shift(Color{0.5f, 0.9f, 0.0f, 0.3f}, 0.25f),
              (Color{0.75f, 1.0f, 0.25f, 0.3f}));
    // A negative shift clamps at the other end: 0.1 - 0.25 becomes 0, not -0.15.
    EXPECT_EQ(ColorExtensions::Shift(Color{0.5f, 0.1f, 1.0f, 0.3f}, -0.25f),
              (Color{0.25f, 0.0f, 0.75f, 0.3f}));
}

TEST(ColorExtensionsTest, ToHexGoesThroughTheEngineByteConversion) {
    EXPECT_EQ(ColorExtensions::ToHex(Color::red()), "#FF0000FF");
    // 0.5 rounds to 128, halves to even.
    EXPECT_EQ(ColorExtensions::ToHex(Color{0.5f, 1.5f, -1.0f, 0.0f}), "#80FF0000");
}

TEST(ColorExtensionsTest, RandomColorDrawsRedGreenBlueInOrder) {
    test::RandomScript script;
    // Three values for three channels; alpha is 1 without a draw.
    script.Value(0.25f).Value(1.0f).Value(0.0f);
    const Color c = ColorExtensions::RandomColor();
    EXPECT_NEAR(c.r, 0.25f, 1e-6f);
    EXPECT_EQ(c.g, 1.0f);
    EXPECT_EQ(c.b, 0.0f);
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_EQ(script.drawsLeft(), 0u);
}

}  // namespace
}  // namespace Tovik::Extensions
