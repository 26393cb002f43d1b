/*
 * Converts version numbers between text and four integers. Parsing cuts the text at its dots and
 * passes each piece to a strict digit reader; a bad piece, a fifth piece or a lone number fails
 * the whole text. Parts not given stay -1, which also tells the text form where to stop.
 */
#include "libs/extensions/BaseClassesExtensions.h"

#include "engine/core/Format.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <system_error>

namespace Tovik::Extensions {
namespace {

// Digits only: no sign, no white space, and nothing beyond the int range.
std::optional<int> ParsePart(std::string_view part) {
    if (part.empty()) {
        return std::nullopt;
    }
    // std::from_chars accepts a leading minus, so "-1" must be turned away here or it would pass
    // for a missing part.
    for (const char c : part) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    int value = 0;
    const char* end = part.data() + part.size();
    const auto [stop, error] = std::from_chars(part.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string BaseClassesExtensions::Version::ToString() const {
    std::string text = engine::Format("{0}.{1}", major, minor);
    if (build >= 0) {
        text += engine::Format(".{0}", build);
        if (revision >= 0) {
            text += engine::Format(".{0}", revision);
        }
    }
    return text;
}

engine::Result<BaseClassesExtensions::Version> BaseClassesExtensions::ToVersion(
    std::string_view text) {
    std::array<int, 4> parts{0, 0, -1, -1};
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(
            start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        const std::optional<int> value = ParsePart(part);
        // Testing the count before the write below keeps a fifth part from landing past the array.
        if (!value || count == parts.size()) {
            return engine::Failure{engine::Format("'{0}' is not a version number", text)};
        }
        parts[count++] = *value;
        if (dot == std::string_view::npos) {
            break;
        }
        // After a trailing dot the next part is empty, so "1.2." fails.
        start = dot + 1;
    }
    if (count < 2) {
        return engine::Failure{engine::Format("'{0}' is not a version number", text)};
    }
    return Version{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace Tovik::Extensions
