/*
 * Cuts UTF-8 text into characters that together cover each byte once. SplitUtf8 walks the text
 * while DecodeAt reads one character and tells how far to step; a malformed byte counts as one
 * step, so decoding resumes at the next byte.
 */
#include "libs/text_mesh/detail/Utf8Chars.h"

namespace Tovik::detail {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The character starting at `offset`; overlong forms, surrogates and values past U+10FFFF count
// as malformed.
Utf8Char DecodeAt(std::string_view text, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    Utf8Char result{Replacement, offset, 1};
    if (lead < 0x80) {
        result.codePoint = lead;
        return result;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;
    // Stray continuation bytes, C0, C1 and anything above F4 match no range and stay malformed.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        least = 0x10000;
    } else {
        return result;
    }
    if (offset + length > text.size()) {
        return result;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!IsContinuation(byte)) {
            return result;
        }
        // Each byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
        value = (value << 6) | (byte & 0x3F);
    }
    // E0 80 AF decodes to 0x2F, below 0x800, so it is rejected as overlong.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return result;
    }
    result.codePoint = value;
    result.length = length;
    return result;
}

}  // namespace

std::vector<Utf8Char> SplitUtf8(std::string_view text) {
    std::vector<Utf8Char> chars;
    // The byte count is an upper bound, reached by pure ASCII.
    chars.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const Utf8Char ch = DecodeAt(text, offset);
        chars.push_back(ch);
        offset += ch.length;
    }
    return chars;
}

}  // namespace Tovik::detail
