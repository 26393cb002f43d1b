#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::detail {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// One step through UTF-8 text: the code point and how many bytes it took.
struct Utf8Step {
    char32_t codePoint = ReplacementCharacter;
    std::size_t length = 1;
    bool valid = false;  // false: a malformed byte, read as U+FFFD over one byte
};

// Overlong forms, surrogates and values past U+10FFFF are malformed.
Utf8Step DecodeUtf8At(std::string_view text, std::size_t offset);
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace engine::detail
