#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tovik::Extensions {

/// Number parsing with a fallback, path trimming and reversal of texts.
class StringExtensions {
public:
    // The number the text holds, or `defaultValue` when it holds none. Culture-invariant: '.'
    // is the decimal point; surrounding white space and a leading sign are allowed.
    static float ParseFloat(std::string_view text, float defaultValue);
    static int ParseInt(std::string_view text, int defaultValue);
    static std::uint16_t ParseUShort(std::string_view text, std::uint16_t defaultValue);

    // The text before the last '/' that is not its final character; empty when that slash is
    // the first character or there is none: "a/b/c" -> "a/b", "a/b/" -> "a".
    static std::string RemoveLastPathComponent(std::string_view text);

    // Characters in reverse order. A UTF-8 sequence is one character and keeps its byte order.
    static std::string Reverse(std::string_view text);
};

}  // namespace Tovik::Extensions
