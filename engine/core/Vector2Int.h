/*
 * Provides an integer 2D value with component-wise arithmetic, exact comparison and a std::hash
 * specialisation, so it can key both ordered and unordered containers. Going to floats is implicit
 * through the Vector2 conversion, which the float-factor operators also use; coming back takes an
 * explicit choice of rounding, floor or ceiling. Integer operations do not check for overflow, so
 * callers keep sums and products within int.
 */
#pragma once

#include "engine/core/Vector2.h"

#include <cstddef>
#include <functional>

namespace engine {

/// An integer 2D coordinate: grid cells, pixel sizes.
struct Vector2Int {
    // Declaration order matters: the defaulted comparison looks at x first, so {1, 9} sorts before
    // {2, 0}, and the positional initialisers rely on it too.
    int x = 0;
    int y = 0;

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // Exact up to 16777216 in magnitude; beyond that float cannot hold every integer, so 16777217
    // becomes 16777216.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    constexpr int sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const;

    static float Distance(Vector2Int a, Vector2Int b);
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    // Component-wise clamp into [min, max].
    constexpr void Clamp(Vector2Int min, Vector2Int max) { *this = Max(min, Min(max, *this)); }
    // Halves to even, like Mathf::RoundToInt.
    static Vector2Int RoundToInt(Vector2 v);
    static Vector2Int FloorToInt(Vector2 v);
    static Vector2Int CeilToInt(Vector2 v);

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
        return {a.x + b.x, a.y + b.y};
    }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
        return {a.x - b.x, a.y - b.y};
    }
    friend constexpr Vector2Int operator-(Vector2Int v) { return {-v.x, -v.y}; }
    friend constexpr Vector2Int operator*(Vector2Int v, int s) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2Int operator*(int s, Vector2Int v) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) {
        return {a.x * b.x, a.y * b.y};
    }
    // Integer division, truncating toward zero.
    friend constexpr Vector2Int operator/(Vector2Int v, int s) { return {v.x / s, v.y / s}; }
    // A float factor gives a float vector, as it does in the original engine, instead of
    // silently truncating the factor.
    friend constexpr Vector2 operator*(Vector2Int v, float s) { return Vector2(v) * s; }
    friend constexpr Vector2 operator*(float s, Vector2Int v) { return Vector2(v) * s; }
    // {3, 5} / 2.0f gives (1.5, 2.5), while {3, 5} / 2 picks the integer overload and gives {1,
    // 2}.
    friend constexpr Vector2 operator/(Vector2Int v, float s) { return Vector2(v) / s; }
    friend constexpr Vector2Int& operator+=(Vector2Int& a, Vector2Int b) { return a = a + b; }
    friend constexpr Vector2Int& operator-=(Vector2Int& a, Vector2Int b) { return a = a - b; }
    friend constexpr Vector2Int& operator*=(Vector2Int& v, int s) { return v = v * s; }
    // Exact, unlike the float vectors; ordered by x then y for use as a map key.
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;
    friend constexpr auto operator<=>(Vector2Int a, Vector2Int b) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
    std::size_t operator()(engine::Vector2Int v) const noexcept {
        const std::size_t hx = std::hash<int>{}(v.x);
        // Shifting hx into the mix makes the order of the components count; a plain XOR of the two
        // hashes would give {1, 2} and {2, 1} the same value. Equal coordinates hash equally
        // because operator== is exact.
        return hx ^ (std::hash<int>{}(v.y) + 0x9e3779b97f4a7c15ULL + (hx << 6) + (hx >> 2));
    }
};
