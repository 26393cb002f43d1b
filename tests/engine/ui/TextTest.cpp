/*
 * Checks that a label's preferred size, glyph quads and dirty flag follow from its font, with
 * metrics fixed so that the expected numbers can be worked out by hand. SetUp makes a new font for
 * each test, and Label puts it at size 24 on a new Text under the fixture's canvas. Preferred
 * sizes are read straight from the label, while the mesh is read after a Frame.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestKit.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

/// Labels set in the fixed-metric font: at size 24 an advance of 12, a line of 28 and glyphs
/// from 6 below the baseline to 22 above it.
class TextTest : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        font = &Font::CreateFixedMetric(24, 28, 12);
    }

    Text& Label(const std::string& text, Vector2 size,
                TextAnchor alignment = TextAnchor::UpperLeft) {
        Text& label = Make<Text>("Label", size);
        label.SetFont(font);
        label.SetFontSize(24);
        label.SetAlignment(alignment);
        label.SetText(text);
        return label;
    }

    Font* font = nullptr;
};

struct PreferredCase {
    const char* name;
    std::string text;
    int fontSize;
    float rectWidth;
    float width;
    float height;
};

TEST_F(TextTest, PreferredSizesComeFromTheFontMetrics) {
    // Advance and line height scale with fontSize / 24. In "ab cd" the width ignores wrapping but
    // the height does not: 5 * 12 = 60 wide, yet a 40-wide rect breaks it into 2 * 28 = 56. Empty
    // text still counts as one line.
    const PreferredCase cases[] = {
        {"one line", "abcd", 24, 500, 48, 28},
        {"two lines", "ab\ncd", 24, 500, 24, 56},
        {"wrapped to the rect", "ab cd", 24, 40, 60, 56},
        {"half size", "abcd", 12, 500, 24, 14},
        {"empty", "", 24, 500, 0, 28},
    };
    for (const PreferredCase& c : cases) {
        SCOPED_TRACE(c.name);
        Text& label = Label(c.text, {c.rectWidth, 100});
        label.SetFontSize(c.fontSize);
        EXPECT_FLOAT_EQ(label.preferredWidth(), c.width);
        EXPECT_FLOAT_EQ(label.preferredHeight(), c.height);
    }
}

TEST_F(TextTest, GlyphsAreSetFromTheAlignedCorner) {
    // The rect spans -100..100 by -50..50; "ab c" is 48 wide and one 28-high line.
    const struct {
        const char* name;
        TextAnchor alignment;
        // Lower right, for example, is 100 - 48 = 52 across and -50 + 28 = -22 up.
        Vector2 firstGlyphTopLeft;
    } cases[] = {
        {"upper left", TextAnchor::UpperLeft, {-100, 50}},
        {"middle centre", TextAnchor::MiddleCenter, {-24, 14}},
        {"lower right", TextAnchor::LowerRight, {52, -22}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Text& label = Label("ab c", {200, 100}, c.alignment);
        Frame();
        // Three glyph quads: the space has no box.
        ASSERT_EQ(label.mesh().currentVertCount(), 12);
        const UIVertex topLeft = label.mesh().vertices()[1];
        EXPECT_TRUE(
            test::Near(Vector2{topLeft.position.x, topLeft.position.y}, c.firstGlyphTopLeft));
        // Vertex 8 starts the third quad, the "c". The space has no quad but still takes its
        // advance, so "c" sits 3 * 12 = 36 further right.
        EXPECT_FLOAT_EQ(label.mesh().vertices()[8].position.x, c.firstGlyphTopLeft.x + 36.0f);
        Destroy(&label.gameObject());
    }
}

TEST_F(TextTest, ALabelRebuildsWhenItsFontAtlasIsRebuilt) {
    Text& label = Label("abc", {200, 100});
    Text& other = Label("abc", {200, 100});
    // A font of its own, so an event for the first font must leave this label alone.
    other.SetFont(&Font::CreateFixedMetric(24, 28, 12));
    // The frame clears the dirty flags, so a flag seen later comes from the event.
    Frame();
    ASSERT_FALSE(label.verticesDirty());

    Font::textureRebuilt().Raise(*font);

    EXPECT_TRUE(label.verticesDirty());
    EXPECT_FALSE(other.verticesDirty());
    EXPECT_EQ(label.mainTexture(), static_cast<Texture*>(font->texture()));
    EXPECT_EQ(label.material(), font->material());
}

}  // namespace
}  // namespace engine
