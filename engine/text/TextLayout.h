#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/text/FontFace.h"

namespace engine {

class Font;

/// Where a label's text sits in its rect.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// How a string is set with a font.
struct TextSettings {
    int fontSize = 0;  // 0 or less: the font's own size
    FontStyle style = FontStyle::Normal;
    float lineSpacing = 1.0f;
    float wrapWidth = 0.0f;  // 0 or less: lines break only at '\n'
};

/// One line of set text: the bytes it covers in the source and its width in pixels.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;
};

/// Line breaking and measuring for labels. The glyphs are requested from the font, as drawing
/// them will need them anyway.
namespace TextLayout {

// The font's line height scaled to a size.
float LineHeight(const Font& font, int fontSize);

// At least one line, even for empty text. Wrapping breaks after a space where it can and inside
// a word only when the word alone is wider than the wrap width. A line that ends at a wrap leaves
// the space out; '\r' is ignored.
std::vector<TextLine> BreakLines(std::string_view text, Font& font, const TextSettings& settings);

// The widest line.
float PreferredWidth(std::string_view text, Font& font, const TextSettings& settings = {});
// Lines times the scaled line height times the line spacing.
float PreferredHeight(std::string_view text, Font& font, const TextSettings& settings = {});

// Left edge of a line of `lineWidth` in a box of `boxWidth` whose left edge is 0.
float LineStartX(TextAnchor anchor, float lineWidth, float boxWidth);
// Distance from the box top down to the top of a text block of `textHeight`.
float BlockTopOffset(TextAnchor anchor, float textHeight, float boxHeight);

}  // namespace TextLayout
}  // namespace engine
