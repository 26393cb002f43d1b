/*
 * Matches a key from JSON text to its position in a field table, ignoring the case of ASCII
 * letters when no key is spelled identically.
 */
#include "engine/json/detail/Fields.h"

namespace engine::Json::detail {
namespace {

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::size_t> FindField(std::span<const std::string_view> keys,
                                     std::string_view textKey) {
    // The exact pass must finish before the loose one: with keys "ID" and "id", the text "id"
    // gives 1, not 0.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == textKey) {
            return i;
        }
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (EqualsIgnoringAsciiCase(keys[i], textKey)) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace engine::Json::detail
