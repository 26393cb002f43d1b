#pragma once

#include <cstdint>

namespace engine {

struct Color;
struct Vector4;

/// A colour as four bytes, 0..255 per channel. Alpha defaults to opaque, as Color does.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    // Each channel / 255.
    operator Color() const;

    static Color32 Lerp(Color32 a, Color32 b, float t);  // t clamped to 0..1
    static Color32 LerpUnclamped(Color32 a, Color32 b, float t);

    friend constexpr bool operator==(Color32 a, Color32 b) = default;
};

/// A colour as four floats, nominally 0..1 (HDR values may exceed 1). Alpha defaults to opaque.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The original engine's yellow is slightly warm, not (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }

    // Each channel clamped to 0..1, times 255, rounded half to even (0.5 gives 128).
    operator Color32() const;
    operator Vector4() const;
    static Color FromVector4(Vector4 v);

    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const;
    // sRGB transfer function on r, g, b; alpha untouched.
    Color linear() const;
    Color gamma() const;

    static Color Lerp(Color a, Color b, float t);  // t clamped to 0..1
    static constexpr Color LerpUnclamped(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    // Hue, saturation and value each in 0..1; alpha 1.
    static Color HSVToRGB(float h, float s, float v);
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);

    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // Component-wise tint.
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color c, float s) {
        return {c.r * s, c.g * s, c.b * s, c.a * s};
    }
    friend constexpr Color operator*(float s, Color c) { return c * s; }
    friend constexpr Color operator/(Color c, float s) {
        return {c.r / s, c.g / s, c.b / s, c.a / s};
    }
    friend constexpr Color& operator+=(Color& x, Color y) { return x = x + y; }
    friend constexpr Color& operator*=(Color& x, Color y) { return x = x * y; }
    friend constexpr Color& operator*=(Color& c, float s) { return c = c * s; }
    // Approximate, like Vector4: a squared distance below 1e-10 counts as equal.
    friend constexpr bool operator==(Color x, Color y) {
        const Color d = x - y;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
    }
};

}  // namespace engine
