/*
 * Checks byte colours: packing to an integer and back, hex text, channel shifts, hue figures and
 * random colours. The random test queues its draws in a RandomScript first, so the call's result
 * is known exactly.
 */
#include "libs/extensions/Color32Extensions.h"

#include "engine/core/Color.h"
#include "tests/libs/RandomScript.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Tovik::Extensions {
namespace {

using engine::Color32;

TEST(Color32ExtensionsTest, PacksAlphaHighThenRedGreenBlue) {
    struct Case {
        Color32 c;
        std::uint32_t packed;
        const char* hex;
    };
    // The integer holds alpha in its top byte, while the hex text puts alpha last: {0x12, 0x34,
    // 0x56, 0x78} packs to 0x78123456 but prints as #12345678.
    const Case cases[] = {
        {{255, 0, 0, 255}, 0xFFFF0000u, "#FF0000FF"},
        {{0x12, 0x34, 0x56, 0x78}, 0x78123456u, "#12345678"},
        {{0, 0, 0, 0}, 0u, "#00000000"},
        {{0xAB, 0xCD, 0xEF, 0x01}, 0x01ABCDEFu, "#ABCDEF01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(Color32Extensions::ToUInt(c.c), c.packed);
        EXPECT_EQ(Color32Extensions::ToColor32(c.packed), c.c);
        EXPECT_EQ(Color32Extensions::ToColor32(Color32Extensions::ToUInt(c.c)), c.c);
        EXPECT_EQ(Color32Extensions::ToHex(c.c), c.hex);
    }
}

TEST(Color32ExtensionsTest, ShiftClampsAt255AndKeepsAlpha) {
    EXPECT_EQ(Color32Extensions::Shift(Color32{10, 200, 250, 7}, 50), (Color32{60, 250, 255, 7}));
    EXPECT_EQ(Color32Extensions::Shift(Color32{255, 0, 1, 0}, 255), (Color32{255, 255, 255, 0}));
    EXPECT_EQ(Color32Extensions::SetA(Color32{1, 2, 3, 4}, 9), (Color32{1, 2, 3, 9}));
}

TEST(Color32ExtensionsTest, HueSaturationBrightnessOfTheFloatColour) {
    const Color32 orange{255, 128, 0, 255};
    // Green is 128/255 = 0.50196 as a float, and 60 times that is 30.1176 degrees, not an even 30.
    EXPECT_NEAR(Color32Extensions::GetHue(orange), 30.117647f, 1e-3f);
    EXPECT_NEAR(Color32Extensions::GetSaturation(orange), 1.0f, 1e-6f);
    EXPECT_NEAR(Color32Extensions::GetBrightness(orange), 0.5f, 1e-6f);
}

TEST(Color32ExtensionsTest, RandomColorDrawsBytesFromZeroTo255) {
    test::RandomScript script;
    // Red, green and blue take one draw each, in this order. Alpha takes none and is 255.
    script.Raw(0).Raw(0xFFFFFFFFu).Index(128, 256);
    EXPECT_EQ(Color32Extensions::RandomColor(), (Color32{0, 255, 128, 255}));
    EXPECT_EQ(script.drawsLeft(), 0u);
}

}  // namespace
}  // namespace Tovik::Extensions
