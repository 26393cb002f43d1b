#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A 128-bit identifier. Bytes are kept in text order: bytes[0] is the first two hex digits.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    // All zeros.
    static const Guid Empty;

    // 36 characters, 8-4-4-4-12 hex digits with hyphens, either case. Anything else gives none.
    static std::optional<Guid> Parse(std::string_view text);
    // Random version-4 GUID from the engine's own generator (not the game's Random).
    static Guid NewGuid();

    // Lowercase, 36 characters.
    std::string ToString() const;
    bool isEmpty() const;

    friend constexpr bool operator==(const Guid& a, const Guid& b) = default;
    friend constexpr auto operator<=>(const Guid& a, const Guid& b) = default;
};

inline constexpr Guid Guid::Empty{};

}  // namespace engine

template <>
struct std::hash<engine::Guid> {
    std::size_t operator()(const engine::Guid& guid) const noexcept;
};
