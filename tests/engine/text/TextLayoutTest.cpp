/*
 * Checks how TextLayout measures text, breaks it into lines and places the result in a box. The
 * measuring tests go through a Font, whose glyphs the layout requests by itself, while the anchor
 * functions work on plain numbers. With a fixed advance per glyph, a width is the glyph count
 * times 12 at size 24, and a height is the line count times 28.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// The font is made while the test object is constructed, after the base class constructor but
// before SetUp. Each test gets its own object and so a font with no glyphs requested yet.
class TextLayoutTest : public test::EngineFixture {
protected:
    // The built-in metrics: 12 pixels per glyph and 28 per line at size 24.
    Font& font = Font::CreateFixedMetric(24, 28, 12);
};

TEST_F(TextLayoutTest, PreferredSizeFollowsTheFontMetrics) {
    struct Case {
        const char* name;
        const char* text;
        TextSettings settings;
        float width;
        float height;
    };
    // With a wrap width of 100, "Day one" is 7 * 12 = 84 wide and "start" would make it 156, so it
    // moves to a second line. At 50 only four letters fit (48), so ten letters take three lines, 3
    // * 28 = 84 high. A space at the end of a line may pass the limit and is not counted in the
    // width. Line spacing multiplies every line: 2 * 28 * 1.5 = 84.
    const Case cases[] = {
        {"one line", "Start", {}, 60.0f, 28.0f},
        {"empty text keeps one line", "", {}, 0.0f, 28.0f},
        {"widest of two lines", "Day\nStart", {}, 60.0f, 56.0f},
        {"trailing break adds a line", "Day\n", {}, 36.0f, 56.0f},
        {"carriage return ignored", "Day\r\nStart", {}, 60.0f, 56.0f},
        {"double size", "Day", {.fontSize = 48}, 72.0f, 56.0f},
        {"line spacing", "a\nb", {.lineSpacing = 1.5f}, 12.0f, 84.0f},
        {"code points, not bytes",
         "\xC3\x9C"
         "ber",
         {},
         48.0f,
         28.0f},
        {"missing glyphs add nothing",
         "a\xE4\xB8\xAD"
         "b",
         {},
         24.0f,
         28.0f},
        {"wrap at the last space", "Day one start", {.wrapWidth = 100.0f}, 84.0f, 56.0f},
        {"long word broken inside", "abcdefghij", {.wrapWidth = 50.0f}, 48.0f, 84.0f},
        {"hanging space does not wrap", "abcd efgh", {.wrapWidth = 48.0f}, 48.0f, 56.0f},
        {"no wrap without a width", "Day one start", {}, 156.0f, 28.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(TextLayout::PreferredWidth(c.text, font, c.settings), c.width);
        EXPECT_FLOAT_EQ(TextLayout::PreferredHeight(c.text, font, c.settings), c.height);
    }
}

TEST_F(TextLayoutTest, LinesCoverTheirBytesWithoutTheWrappingSpace) {
    // Lines are byte ranges with an exclusive end. The wrapping space at byte 7 and the breaks at
    // 13 and 14 belong to no line, so begin can be one past the previous end, and the blank line
    // is the empty range 14 to 14.
    const std::vector<TextLine> lines =
        TextLayout::BreakLines("Day one start\n\nend", font, {.wrapWidth = 100.0f});
    // Stops here on a wrong count, as the loop below indexes the four expected lines by the same
    // number.
    ASSERT_EQ(lines.size(), 4u);
    const TextLine expected[] = {{0, 7, 84.0f}, {8, 13, 60.0f}, {14, 14, 0.0f}, {15, 18, 36.0f}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].begin, expected[i].begin);
        EXPECT_EQ(lines[i].end, expected[i].end);
        EXPECT_FLOAT_EQ(lines[i].width, expected[i].width);
    }
}

TEST_F(TextLayoutTest, AnchorPlacesLinesAndBlocksInTheBox) {
    // The free space is 100 - 40 = 60 across and 60 - 28 = 32 down. Left, center and right take
    // none, half or all of the first; upper, middle and lower do the same with the second. The top
    // offset grows downward from the top of the box.
    struct Case {
        TextAnchor anchor;
        float x;
        float top;
    };
    // A 40 x 28 block in a 100 x 60 box.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0.0f, 0.0f},      {TextAnchor::UpperCenter, 30.0f, 0.0f},
        {TextAnchor::UpperRight, 60.0f, 0.0f},    {TextAnchor::MiddleLeft, 0.0f, 16.0f},
        {TextAnchor::MiddleCenter, 30.0f, 16.0f}, {TextAnchor::MiddleRight, 60.0f, 16.0f},
        {TextAnchor::LowerLeft, 0.0f, 32.0f},     {TextAnchor::LowerCenter, 30.0f, 32.0f},
        {TextAnchor::LowerRight, 60.0f, 32.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        EXPECT_FLOAT_EQ(TextLayout::LineStartX(c.anchor, 40.0f, 100.0f), c.x);
        EXPECT_FLOAT_EQ(TextLayout::BlockTopOffset(c.anchor, 28.0f, 60.0f), c.top);
    }
}

TEST_F(TextLayoutTest, MeasuringRequestsTheGlyphs) {
    // The returned width is ignored; the call matters for its side effect. Nothing else here asks
    // for size 30, so the glyph found below can only come from measuring. Its advance is 12 * 30 /
    // 24 = 15.
    TextLayout::PreferredWidth("Go", font, {.fontSize = 30});
    CharacterInfo info;
    EXPECT_TRUE(font.GetCharacterInfo(U'G', info, 30));
    EXPECT_EQ(info.advance, 15);
}

}  // namespace
}  // namespace engine
