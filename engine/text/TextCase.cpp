/*
 * Maps small letters to capitals by arithmetic on the layout of Unicode blocks, with no locale
 * involved. The code point overload picks a helper by upper bound, and the text overload applies
 * it to each decoded step.
 */
#include "engine/text/TextCase.h"

#include "engine/text/detail/Utf8.h"

namespace engine {
namespace {

bool In(char32_t ch, char32_t first, char32_t last) {
    return ch >= first && ch <= last;
}

// Blocks where capital and small letters alternate; `lowerIsOdd` tells which of a pair is small.
char32_t AlternatingPair(char32_t ch, bool lowerIsOdd) {
    const bool isOdd = (ch & 1U) != 0;
    // With lowerIsOdd true, 0x0101 is odd and becomes 0x0100, while 0x0100 stays.
    return isOdd == lowerIsOdd ? ch - 1 : ch;
}

char32_t UpperLatin(char32_t ch) {
    if (ch == 0x00B5) {
        return 0x039C;  // micro sign to capital mu
    }
    // 0x00F7 is the division sign; taking 0x20 from it would give the multiplication sign.
    if (In(ch, 0x00E0, 0x00FE) && ch != 0x00F7) {
        return ch - 0x20;
    }
    if (ch == 0x00FF) {
        return 0x0178;
    }
    // Must come before the paired range below, which would turn 0x0131 into the dotted capital
    // 0x0130.
    if (ch == 0x0131) {
        return U'I';  // dotless i
    }
    if (ch == 0x017F) {
        return U'S';  // long s
    }
    if (In(ch, 0x0100, 0x0137) || In(ch, 0x014A, 0x0177)) {
        return AlternatingPair(ch, true);
    }
    if (In(ch, 0x0139, 0x0148) || In(ch, 0x0179, 0x017E)) {
        return AlternatingPair(ch, false);
    }
    return ch;
}

char32_t UpperGreek(char32_t ch) {
    // Tested before the range below, since 0x03C2 - 0x20 is 0x03A2, which is no letter.
    if (ch == 0x03C2) {
        return 0x03A3;  // final sigma
    }
    if (In(ch, 0x03B1, 0x03CB)) {
        return ch - 0x20;
    }
    if (ch == 0x03AC) {
        return 0x0386;
    }
    if (In(ch, 0x03AD, 0x03AF)) {
        return ch - 0x25;
    }
    if (ch == 0x03CC) {
        return 0x038C;
    }
    if (In(ch, 0x03CD, 0x03CE)) {
        return ch - 0x3F;
    }
    return ch;
}

char32_t UpperCyrillicArmenian(char32_t ch) {
    if (In(ch, 0x0430, 0x044F)) {
        return ch - 0x20;
    }
    if (In(ch, 0x0450, 0x045F)) {
        return ch - 0x50;
    }
    if (In(ch, 0x0460, 0x0481) || In(ch, 0x048A, 0x04BF) || In(ch, 0x04D0, 0x04FF)) {
        return AlternatingPair(ch, true);
    }
    // Here the capitals are odd: 0x04C2 becomes 0x04C1. 0x04C0 pairs with 0x04CF instead, hence
    // the separate case.
    if (In(ch, 0x04C1, 0x04CE)) {
        return AlternatingPair(ch, false);
    }
    if (ch == 0x04CF) {
        return 0x04C0;
    }
    if (In(ch, 0x0561, 0x0586)) {
        return ch - 0x30;
    }
    return ch;
}

}  // namespace

char32_t ToUpperInvariant(char32_t ch) {
    if (ch < 0x80) {
        return In(ch, U'a', U'z') ? ch - 0x20 : ch;
    }
    if (ch < 0x0180) {
        return UpperLatin(ch);
    }
    if (ch < 0x0400) {
        return UpperGreek(ch);
    }
    if (ch < 0x0590) {
        return UpperCyrillicArmenian(ch);
    }
    return ch;
}

std::string ToUpperInvariant(std::string_view text) {
    std::string result;
    // Enough for any input: no mapping needs more UTF-8 bytes than the letter it replaces, and
    // dotless i shrinks from two to one.
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const detail::Utf8Step step = detail::DecodeUtf8At(text, offset);
        if (step.valid) {
            detail::AppendUtf8(result, ToUpperInvariant(step.codePoint));
        } else {
            result.push_back(text[offset]);
        }
        offset += step.length;
    }
    return result;
}

}  // namespace engine
