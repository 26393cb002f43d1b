/*
 * Defines a 3D integer value for exact grid arithmetic, usable as a key through its defaulted
 * comparisons and the std::hash specialisation at the end. An int factor or divisor keeps the
 * result integral, while a float one first converts to Vector3 and yields a Vector3. The compound
 * operators reuse the plain ones and assign the result back.
 */
#pragma once

#include "engine/core/Vector3.h"

#include <cstddef>
#include <functional>

namespace engine {

/// An integer 3D coordinate: grid cells.
struct Vector3Int {
    // The order x, y, z drives the defaulted <=>, so {0, 5, 9} sorts before {1, 0, 0}; reordering
    // the fields would also break the positional initialisers.
    int x = 0;
    int y = 0;
    int z = 0;

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    // Implicit, so a cell can be passed where a Vector3 is expected. Components beyond 16777216 in
    // magnitude may round to a neighbouring value.
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    // The sum must fit in int: with all three components equal, 26754 is the largest that does.
    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const;

    static float Distance(Vector3Int a, Vector3Int b);
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    // Clamp applies Min with the upper bound and then this with the lower one: 7 in [0, 5] becomes
    // 5, and where the bounds cross the lower one wins.
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    // Component-wise clamp into [min, max].
    constexpr void Clamp(Vector3Int min, Vector3Int max) { *this = Max(min, Min(max, *this)); }
    // Halves to even, like Mathf::RoundToInt.
    static Vector3Int RoundToInt(Vector3 v);
    static Vector3Int FloorToInt(Vector3 v);
    static Vector3Int CeilToInt(Vector3 v);

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3Int operator-(Vector3Int v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3Int operator*(Vector3Int v, int s) {
        return {v.x * s, v.y * s, v.z * s};
    }
    friend constexpr Vector3Int operator*(int s, Vector3Int v) {
        return {v.x * s, v.y * s, v.z * s};
    }
    friend constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) { return Scale(a, b); }
    // Integer division, truncating toward zero.
    friend constexpr Vector3Int operator/(Vector3Int v, int s) {
        return {v.x / s, v.y / s, v.z / s};
    }
    // A float factor gives a float vector, as it does in the original engine, instead of
    // silently truncating the factor.
    friend constexpr Vector3 operator*(Vector3Int v, float s) { return Vector3(v) * s; }
    friend constexpr Vector3 operator*(float s, Vector3Int v) { return Vector3(v) * s; }
    // {3, 5, 7} / 2.0f gives (1.5, 2.5, 3.5), against {1, 2, 3} for the int divisor 2, which must
    // not be zero.
    friend constexpr Vector3 operator/(Vector3Int v, float s) { return Vector3(v) / s; }
    friend constexpr Vector3Int& operator+=(Vector3Int& a, Vector3Int b) { return a = a + b; }
    friend constexpr Vector3Int& operator-=(Vector3Int& a, Vector3Int b) { return a = a - b; }
    friend constexpr Vector3Int& operator*=(Vector3Int& v, int s) { return v = v * s; }
    // Exact, unlike the float vectors; ordered by x, y, z for use as a map key.
    friend constexpr bool operator==(Vector3Int a, Vector3Int b) = default;
    friend constexpr auto operator<=>(Vector3Int a, Vector3Int b) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::Vector3Int> {
    std::size_t operator()(engine::Vector3Int v) const noexcept {
        std::size_t seed = std::hash<int>{}(v.x);
        for (const int part : {v.y, v.z}) {
            // Each round feeds the running seed back in through the shifts, so the order of the
            // components counts; plain XOR would give {1, 2, 3} and {3, 2, 1} the same value.
            // std::hash<int> differs between library implementations, so the result suits tables
            // in memory, not saved data.
            seed ^= std::hash<int>{}(part) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        }
        return seed;
    }
};
