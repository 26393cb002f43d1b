/*
 * Checks float colours and their byte counterparts, including the implicit conversions between
 * them and to Vector4. Going to bytes clamps and rounds, while blending two byte colours
 * truncates, so the same halfway value can give 128 or 127. Float sums may leave the 0 to 1 range;
 * clamping waits until the conversion to bytes.
 */
#include "engine/core/Color.h"

#include "engine/core/Vector4.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorTest, DefaultsToOpaqueBlack) {
    const Color c;
    EXPECT_EQ(c.r, 0.0f);
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_EQ(Color(1.0f, 0.5f, 0.0f).a, 1.0f);
    EXPECT_EQ(Color32{}.a, 255);
}

TEST(ColorTest, ToBytesClampsScalesAndRoundsHalfToEven) {
    struct Case {
        const char* name;
        float channel;
        int expected;
    };
    // Ties go to the even neighbour: 1.5 and 2.5 both become 2, where rounding half up would turn
    // 2.5 into 3.
    const Case cases[] = {
        {"half is 127.5, rounds to even 128", 0.5f, 128},
        {"zero", 0.0f, 0},
        {"one", 1.0f, 255},
        {"below zero clamps", -0.3f, 0},
        {"above one clamps", 2.0f, 255},
        // 1.5 / 255 * 255 lands on the tie 1.5, which goes to 2.
        {"tie just above one byte", 1.5f / 255.0f, 2},
        {"tie 2.5 goes down", 2.5f / 255.0f, 2},
        {"one byte", 1.0f / 255.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The assignment itself runs the conversion under test.
        const Color32 bytes = Color{c.channel, c.channel, c.channel, c.channel};
        EXPECT_EQ(bytes.r, c.expected);
        EXPECT_EQ(bytes.a, c.expected);
    }
}

TEST(ColorTest, FromBytesDividesBy255) {
    const Color c = Color32{255, 0, 51, 128};
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.g, 0.0f);
    EXPECT_FLOAT_EQ(c.b, 0.2f);
    EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);
    // Each byte value must survive the trip to float and back. The counter is an int because an
    // 8-bit one would wrap to 0 after 255 and the loop would not end.
    for (int byte = 0; byte < 256; ++byte) {
        const auto value = static_cast<std::uint8_t>(byte);
        const Color32 back = Color(Color32{value, value, value, value});
        ASSERT_EQ(back.g, value);
    }
}

TEST(ColorTest, ArithmeticAndLerp) {
    const Color tint{0.5f, 0.25f, 1.0f, 0.5f};
    EXPECT_EQ(Color::white() * tint, tint);
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color::gray());
    // The blend factor is clamped to 1, so 4 gives the end colour and doesn't overshoot.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 4.0f), Color::white());
    // Addition includes alpha and doesn't clamp, so two opaque colours sum to an alpha of 2.
    EXPECT_EQ(Color::red() + Color::green(), Color(1.0f, 1.0f, 0.0f, 2.0f));
    const Color32 transparent{0, 0, 0, 0};
    const Color32 opaque{255, 255, 255, 255};
    // Bytes truncate: 127.5 gives 127.
    EXPECT_EQ(Color32::Lerp(transparent, opaque, 0.5f), Color32(127, 127, 127, 127));
    const Vector4 v = Color::blue();
    EXPECT_EQ(v, Vector4(0.0f, 0.0f, 1.0f, 1.0f));
}

TEST(ColorTest, HsvRoundTrip) {
    // Gray has no hue, so its trip back rests on saturation 0 and the value alone. Alpha takes no
    // part in the conversion and isn't compared.
    const Color colours[] = {Color::red(), Color::yellow(), {0.2f, 0.4f, 0.9f}, Color::gray()};
    for (const Color c : colours) {
        SCOPED_TRACE(c.g);
        float h = 0.0f;
        float s = 0.0f;
        float v = 0.0f;
        Color::RGBToHSV(c, h, s, v);
        const Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
    }
    // Hue is a fraction of a full turn, so a third, or 120 degrees, is green.
    EXPECT_EQ(Color::HSVToRGB(1.0f / 3.0f, 1.0f, 1.0f), Color::green());
}

}  // namespace
}  // namespace engine
