#include "engine/json/detail/Numbers.h"

#include <charconv>
#include <cstdio>

namespace engine::Json::detail {

std::string DescribeType(const Tree& value) {
    if (value.is_number()) {
        return value.dump();
    }
    return value.type_name();
}

Tree FloatToTree(float value) {
    if (!std::isfinite(value)) {
        return nullptr;
    }
    // Readers parse numbers as doubles and then round to float. Rarely that double rounding moves
    // the shortest text off its float, and then nine digits are used, which always land.
    char text[32];
    const auto shortest = std::to_chars(text, text + sizeof text, value);
    double widened = 0;
    std::from_chars(text, shortest.ptr, widened);
    if (static_cast<float>(widened) != value) {
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
        widened = std::strtod(text, nullptr);
    }
    return widened;
}

Tree DoubleToTree(double value) {
    if (!std::isfinite(value)) {
        return nullptr;
    }
    return value;
}

Result<double> ToDouble(const Tree& value) {
    if (!value.is_number()) {
        return Failure{"expected a number, got " + DescribeType(value)};
    }
    return value.get<double>();
}

Result<float> ToFloat(const Tree& value) {
    Result<double> number = ToDouble(value);
    if (!number.ok()) {
        return Failure{number.error()};
    }
    const double wide = number.value();
    constexpr double Largest = std::numeric_limits<float>::max();
    // Halfway between the largest float and 2^128: anything below it rounds to the largest float.
    const double roundsToInfinity = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    if (std::abs(wide) >= roundsToInfinity) {
        return Failure{DescribeType(value) + " is out of range"};
    }
    if (std::abs(wide) > Largest) {
        return wide > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    }
    return static_cast<float>(wide);
}

}  // namespace engine::Json::detail
