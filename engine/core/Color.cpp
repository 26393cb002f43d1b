/*
 * Converts colours between floats, bytes, linear and gamma values, and HSV, and blends them. The
 * clamped Lerp forms limit t and then pass it to the unclamped ones, so each blend has one
 * formula. Conversion to bytes clamps and rounds, while byte blending clamps and truncates.
 */
#include "engine/core/Color.h"

#include "engine/core/Mathf.h"
#include "engine/core/Vector4.h"

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

float ToLinear(float channel) {
    // The straight part near black also takes negative channels, for which the power below would
    // give NaN. Values above 1 stay on the power curve and are not clamped.
    if (channel <= 0.04045f) {
        return channel / 12.92f;
    }
    return std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float ToGamma(float channel) {
    if (channel <= 0.0031308f) {
        return channel * 12.92f;
    }
    return 1.055f * std::pow(channel, 1.0f / 2.4f) - 0.055f;
}

std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
    // Blending 0 and 255 at 0.5 gives 127.5, stored as 127, whereas ToByte turns 0.5 into 128.
    const float value = static_cast<float>(a) + (static_cast<float>(b) - a) * t;
    // Truncate like the original engine's byte cast, but clamp first for unclamped t.
    return static_cast<std::uint8_t>(Mathf::TruncToInt(Mathf::Clamp(value, 0.0f, 255.0f)));
}

}  // namespace

Color32::operator Color() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Color32 Color32::Lerp(Color32 a, Color32 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(Color32 a, Color32 b, float t) {
    return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t),
            LerpByte(a.a, b.a, t)};
}

Color::operator Color32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

Color::operator Vector4() const {
    return {r, g, b, a};
}

Color Color::FromVector4(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}

float Color::maxColorComponent() const {
    return Mathf::Max(Mathf::Max(r, g), b);
}

Color Color::linear() const {
    return {ToLinear(r), ToLinear(g), ToLinear(b), a};
}

Color Color::gamma() const {
    return {ToGamma(r), ToGamma(g), ToGamma(b), a};
}

Color Color::Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) {
        return {v, v, v, 1.0f};
    }
    const float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    // The clamp keeps the index in 0..5 even if rounding brings sector up to 6.
    const int index = Mathf::Clamp(Mathf::FloorToInt(sector), 0, 5);
    // The fraction within the sector drives the one channel that changes there: q falls and t
    // rises. Hue 0.5 with s and v at 1 gives sector 3, f 0, p 0 and q 1, which is cyan.
    const float f = sector - static_cast<float>(index);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (index) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    const float max = rgb.maxColorComponent();
    const float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float range = max - min;
    v = max;
    s = max > 0.0f ? range / max : 0.0f;
    // Greys have no hue, so 0 is reported and the divisions by range are skipped.
    if (range <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector = 0.0f;
    if (max == rgb.r) {
        sector = (rgb.g - rgb.b) / range;
    } else if (max == rgb.g) {
        sector = 2.0f + (rgb.b - rgb.r) / range;
    } else {
        sector = 4.0f + (rgb.r - rgb.g) / range;
    }
    // Red as the largest channel can give a negative sector: magenta gives -1, which wraps from
    // -1/6 to 5/6.
    h = Mathf::Repeat(sector / 6.0f, 1.0f);
}

}  // namespace engine
