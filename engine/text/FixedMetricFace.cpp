/*
 * Computes glyph boxes from three numbers instead of a font file: the values given for one base
 * size are scaled to the requested size, and a fixed table of code point ranges decides which
 * glyphs exist.
 */
#include "engine/text/FixedMetricFace.h"

#include "engine/core/UsageError.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

constexpr std::array<Range, 7> Covered{{
    {0x0020, 0x007E},  // Basic Latin, printable
    {0x00A0, 0x024F},  // Latin-1 Supplement, Latin Extended-A and -B
    {0x0370, 0x03FF},  // Greek
    {0x0400, 0x04FF},  // Cyrillic
    {0x2000, 0x206F},  // general punctuation (dashes, quotes, ellipsis)
    {0x20A0, 0x20CF},  // currency signs
    {0x2122, 0x2122},  // trade mark
}};

bool IsBlank(char32_t ch) {
    return ch == 0x0020 || ch == 0x00A0 || (ch >= 0x2000 && ch <= 0x200B) || ch == 0x202F ||
           ch == 0x205F;
}

}  // namespace

// Adding 2 before dividing by 5 rounds to the nearest pixel: a line height of 28 gives 114 / 5 =
// 22.
FixedMetricFace::FixedMetricFace(int size, int lineHeight, int advance)
    : size_(size), lineHeight_(lineHeight), advance_(advance), ascent_((lineHeight * 4 + 2) / 5) {
    if (size < 1 || lineHeight < 1 || advance < 0) {
        throw UsageError("FixedMetricFace: size and line height must be at least 1, advance >= 0");
    }
}

bool FixedMetricFace::HasGlyph(char32_t ch) const {
    for (const Range& range : Covered) {
        if (ch >= range.first && ch <= range.last) {
            return true;
        }
    }
    return false;
}

GlyphMetrics FixedMetricFace::Measure(char32_t ch, int size, FontStyle) const {
    GlyphMetrics metrics;
    metrics.advance = Scale(advance_, size);
    if (IsBlank(ch)) {
        return metrics;
    }
    metrics.maxX = metrics.advance;
    metrics.maxY = Scale(ascent_, size);
    // Subtracting the scaled height keeps the box exactly one scaled line tall. With line height
    // 28 and ascent 22 at size 24, size 30 gives maxY 28 (from 27.5), height 35 and minY -7;
    // rounding the descent of 6 by itself would give 8 and a box of 36.
    metrics.minY = metrics.maxY - Scale(lineHeight_, size);
    return metrics;
}

int FixedMetricFace::Scale(int value, int size) const {
    return static_cast<int>(std::lround(static_cast<double>(value) * size / size_));
}

}  // namespace engine
