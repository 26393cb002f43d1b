#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace Tovik::detail {

/// One character of UTF-8 text and the bytes it takes; a malformed byte is U+FFFD over itself.
struct Utf8Char {
    char32_t codePoint = 0;
    std::size_t offset = 0;
    std::size_t length = 1;
};

std::vector<Utf8Char> SplitUtf8(std::string_view text);

}  // namespace Tovik::detail
