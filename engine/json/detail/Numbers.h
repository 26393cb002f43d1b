#pragma once

#include "engine/json/ValueForm.h"
#include "engine/core/Result.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace engine::Json::detail {

// What a failure says it found: the type name, or the number itself.
std::string DescribeType(const Tree& value);

// The float as the double of its shortest text, so the written text is that short text (0.1f
// gives 0.1, not 0.10000000149011612); null when not finite.
Tree FloatToTree(float value);
Tree DoubleToTree(double value);

Result<double> ToDouble(const Tree& value);
// Any number that rounds to a finite float.
Result<float> ToFloat(const Tree& value);

template <std::integral T>
bool IntegralDoubleFits(double value) {
    // Both bounds are powers of two (or zero), so they are exact as doubles.
    const double lowest = static_cast<double>(std::numeric_limits<T>::min());
    const double pastHighest = std::ldexp(1.0, std::numeric_limits<T>::digits);
    return value >= lowest && value < pastHighest;
}

// An integral number within T's range; 2.0 counts as integral.
template <std::integral T>
Result<T> ToInteger(const Tree& value) {
    const auto outOfRange = [&] { return Failure{DescribeType(value) + " is out of range"}; };
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return std::in_range<T>(number) ? Result<T>(static_cast<T>(number)) : outOfRange();
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return std::in_range<T>(number) ? Result<T>(static_cast<T>(number)) : outOfRange();
    }
    if (value.is_number_float()) {
        const auto number = value.get<double>();
        if (std::trunc(number) != number) {
            return Failure{"expected an integer, got " + DescribeType(value)};
        }
        return IntegralDoubleFits<T>(number) ? Result<T>(static_cast<T>(number)) : outOfRange();
    }
    return Failure{"expected an integer, got " + DescribeType(value)};
}

}  // namespace engine::Json::detail
