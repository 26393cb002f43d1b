#pragma once

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// A glyph's advance and box in pixels at one size, with the baseline at y = 0.
struct GlyphMetrics {
    int advance = 0;
    int minX = 0;
    int maxX = 0;
    int minY = 0;  // below the baseline when negative
    int maxY = 0;
};

/// Where a font's glyph metrics come from: built-in fixed metrics headless, a font file in the
/// window backend.
class FontFace {
public:
    virtual ~FontFace() = default;

    // The size the face's own line height and ascent are given at.
    virtual int fontSize() const = 0;
    virtual int lineHeight() const = 0;
    virtual int ascent() const = 0;
    virtual bool HasGlyph(char32_t ch) const = 0;
    // Asked only for glyphs the face has, with size > 0.
    virtual GlyphMetrics Measure(char32_t ch, int size, FontStyle style) const = 0;
};

}  // namespace engine
