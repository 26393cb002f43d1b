#pragma once

#include "engine/text/FontFace.h"

namespace engine {

/// Every glyph one advance wide and one line tall, scaled linearly with the requested size; it
/// covers Latin, Greek, Cyrillic, general punctuation and currency signs.
class FixedMetricFace final : public FontFace {
public:
    // All in pixels at `size`; a size or line height below 1 or a negative advance is a
    // programming error.
    FixedMetricFace(int size, int lineHeight, int advance);

    int fontSize() const override { return size_; }
    int lineHeight() const override { return lineHeight_; }
    // Four fifths of the line height, rounded: the rest is the descent.
    int ascent() const override { return ascent_; }
    int advance() const { return advance_; }
    bool HasGlyph(char32_t ch) const override;
    // Whitespace has an advance and an empty box.
    GlyphMetrics Measure(char32_t ch, int size, FontStyle style) const override;

private:
    int Scale(int value, int size) const;

    int size_;
    int lineHeight_;
    int advance_;
    int ascent_;
};

}  // namespace engine
