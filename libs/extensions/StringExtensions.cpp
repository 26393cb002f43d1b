#include "libs/extensions/StringExtensions.h"

#include <charconv>
#include <cstddef>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

namespace Tovik::Extensions {
namespace {

bool IsWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Trimmed, and without a leading '+', which from_chars does not take. Empty when nothing is
// left to parse, or when the sign stands alone or is doubled.
std::string_view Prepared(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhite(text.back())) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            return {};
        }
    }
    return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    const std::string_view number = Prepared(text);
    if (number.empty()) {
        return std::nullopt;
    }
    T value{};
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// Bytes of the UTF-8 character that starts with `lead`; 1 for a stray byte.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    if (lead >= 0xE0) {
        return lead <= 0xEF ? 3 : 1;
    }
    if (lead >= 0xC2) {
        return 2;
    }
    return 1;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

float StringExtensions::ParseFloat(std::string_view text, float defaultValue) {
    return ParseWhole<float>(text).value_or(defaultValue);
}

int StringExtensions::ParseInt(std::string_view text, int defaultValue) {
    return ParseWhole<int>(text).value_or(defaultValue);
}

std::uint16_t StringExtensions::ParseUShort(std::string_view text, std::uint16_t defaultValue) {
    // Through int so that "-0" reads as 0 while other negatives fail, as unsigned parsing does.
    const std::optional<int> value = ParseWhole<int>(text);
    if (!value || *value < 0 || *value > std::numeric_limits<std::uint16_t>::max()) {
        return defaultValue;
    }
    return static_cast<std::uint16_t>(*value);
}

std::string StringExtensions::RemoveLastPathComponent(std::string_view text) {
    if (text.size() <= 1) {
        return {};
    }
    // Searching from the second-to-last character skips a trailing slash.
    const std::size_t slash = text.rfind('/', text.size() - 2);
    if (slash == std::string_view::npos || slash == 0) {
        return {};
    }
    return std::string(text.substr(0, slash));
}

std::string StringExtensions::Reverse(std::string_view text) {
    std::vector<std::string_view> characters;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
        // A cut-off or malformed sequence gives its bytes one by one.
        for (std::size_t i = 1; i < length; ++i) {
            if (at + i >= text.size() ||
                !IsContinuation(static_cast<unsigned char>(text[at + i]))) {
                length = 1;
                break;
            }
        }
        characters.push_back(text.substr(at, length));
        at += length;
    }
    std::string reversed;
    reversed.reserve(text.size());
    for (auto it = characters.rbegin(); it != characters.rend(); ++it) {
        reversed.append(*it);
    }
    return reversed;
}

}  // namespace Tovik::Extensions
