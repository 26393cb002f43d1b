#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

/// Single-precision scalar helpers. Every function takes and returns float (or int) so no
/// expression is silently widened to double: FloorToInt(0.57f * 100.0f) is 57, not 56.
namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive denormal, not FLT_EPSILON; Approximately scales it by 8.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

constexpr float Abs(float v) {
    return v < 0.0f ? -v : v;
}
constexpr int Abs(int v) {
    return v < 0 ? -v : v;
}
constexpr float Min(float a, float b) {
    return a < b ? a : b;
}
constexpr float Max(float a, float b) {
    return a > b ? a : b;
}
constexpr int Min(int a, int b) {
    return a < b ? a : b;
}
constexpr int Max(int a, int b) {
    return a > b ? a : b;
}

constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// 0 when a and b coincide, rather than a division by zero.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

inline float Sqrt(float f) {
    return std::sqrt(f);
}
inline float Pow(float f, float p) {
    return std::pow(f, p);
}
inline float Exp(float f) {
    return std::exp(f);
}
inline float Log(float f) {
    return std::log(f);
}
inline float Log10(float f) {
    return std::log10(f);
}
inline float Sin(float f) {
    return std::sin(f);
}
inline float Cos(float f) {
    return std::cos(f);
}
inline float Tan(float f) {
    return std::tan(f);
}
inline float Asin(float f) {
    return std::asin(f);
}
inline float Acos(float f) {
    return std::acos(f);
}
inline float Atan(float f) {
    return std::atan(f);
}
inline float Atan2(float y, float x) {
    return std::atan2(y, x);
}
inline float Floor(float f) {
    return std::floor(f);
}
inline float Ceil(float f) {
    return std::ceil(f);
}

// Halves go to even: 2.5 -> 2, 3.5 -> 4.
float Round(float f);
// Truncating conversions through std::trunc: NaN gives 0, out-of-range values saturate.
int RoundToInt(float f);
int FloorToInt(float f);
int CeilToInt(float f);
int TruncToInt(float f);

// |a - b| < max(1e-6 * max(|a|, |b|), 8 * Epsilon).
bool Approximately(float a, float b);

// Wraps t into [0, length).
float Repeat(float t, float length);
float PingPong(float t, float length);
// Shortest signed difference in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
// Critically damped spring; the caller passes the frame's delta time.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime);

}  // namespace engine::Mathf
