#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

#include <type_traits>

namespace Tovik::Extensions {

/// Clamping, range mapping, truncation and parity of plain numbers.
class NumericExtensions {
public:
    // By the type's own ordering: below min gives min, not above max gives the value, else max.
    // With min above max every value not below min gives max.
    template <class T>
    static T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
        if (value < min) {
            return min;
        }
        if (!(max < value)) {
            return value;
        }
        return max;
    }

    // Linear and unclamped. A source range of zero width maps everything to destFrom.
    static float Map(float value, float sourceFrom, float sourceTo, float destFrom, float destTo);
    // Truncated toward zero to `tail` decimals.
    static float Cut(float value, int tail);

    // By the lowest bit, negative numbers included.
    static bool IsEven(int n) { return (n & 1) == 0; }
    static bool IsOdd(int n) { return (n & 1) == 1; }

    static engine::Vector2 ToVector2(float v) { return {v, v}; }
    static engine::Vector3 ToVector3(float v) { return {v, v, v}; }
    static engine::Vector4 ToVector4(float v) { return {v, v, v, v}; }
};

}  // namespace Tovik::Extensions
