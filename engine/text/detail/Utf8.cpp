/*
 * Converts between UTF-8 bytes and code points. Decoding takes the length, first bits and smallest
 * allowed value from the lead byte, folds in the continuation bytes, then checks the result.
 * Malformed input yields U+FFFD over one byte, so the whole-string loop always advances and tries
 * again at the very next byte. Encoding puts U+FFFD in place of values that UTF-8 cannot carry.
 */
#include "engine/text/detail/Utf8.h"

namespace engine::detail {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

struct LeadInfo {
    std::size_t length = 0;
    char32_t bits = 0;
    char32_t minimum = 0;  // below it the form is overlong
};

LeadInfo ReadLead(unsigned char lead) {
    if (lead < 0x80) {
        return {1, lead, 0};
    }
    if ((lead & 0xE0) == 0xC0) {
        return {2, static_cast<char32_t>(lead & 0x1F), 0x80};
    }
    if ((lead & 0xF0) == 0xE0) {
        return {3, static_cast<char32_t>(lead & 0x0F), 0x800};
    }
    if ((lead & 0xF8) == 0xF0) {
        return {4, static_cast<char32_t>(lead & 0x07), 0x10000};
    }
    // Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up cannot start a sequence; length 0
    // reports that.
    return {};
}

}  // namespace

Utf8Step DecodeUtf8At(std::string_view text, std::size_t offset) {
    const Utf8Step malformed{};
    if (offset >= text.size()) {
        return malformed;
    }
    const LeadInfo lead = ReadLead(static_cast<unsigned char>(text[offset]));
    // Checked before the loop, so a sequence cut off by the end of the text is never read past it.
    if (lead.length == 0 || offset + lead.length > text.size()) {
        return malformed;
    }
    char32_t value = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!IsContinuation(byte)) {
            return malformed;
        }
        // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (byte & 0x3F);
    }
    // C0 80 gives 0, below the two-byte minimum 0x80, so it is refused as overlong.
    if (value < lead.minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return malformed;
    }
    return {value, lead.length, true};
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    // A code point takes at least one byte, so the byte count is an upper bound.
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const Utf8Step step = DecodeUtf8At(text, offset);
        result.push_back(step.codePoint);
        offset += step.length;
    }
    return result;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = ReplacementCharacter;
    }
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

}  // namespace engine::detail
