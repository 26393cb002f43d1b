/*
 * Works out brightness, saturation and hue from the largest and smallest of r, g and b, ignoring
 * alpha, and makes shifted, random and hex forms of a float colour. Hex text goes through the byte
 * colour, so finer differences between channels are lost there.
 */
#include "libs/extensions/ColorExtensions.h"

#include "libs/extensions/Color32Extensions.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace Tovik::Extensions {
namespace {

float MaxChannel(engine::Color c) {
    return std::max({c.r, c.g, c.b});
}

float MinChannel(engine::Color c) {
    return std::min({c.r, c.g, c.b});
}

}  // namespace

engine::Color ColorExtensions::Set(engine::Color /*c*/, float r, float g, float b, float a) {
    return {r, g, b, a};
}

float ColorExtensions::GetBrightness(engine::Color c) {
    return (MaxChannel(c) + MinChannel(c)) / 2.0f;
}

float ColorExtensions::GetSaturation(engine::Color c) {
    const float max = MaxChannel(c);
    const float min = MinChannel(c);
    // Greys must leave here: black would divide by zero in the first formula below and white in
    // the second.
    if (engine::Mathf::Approximately(max, min)) {
        return 0.0f;
    }
    if ((max + min) / 2.0f <= 0.5f) {
        return (max - min) / (max + min);
    }
    return (max - min) / (2.0f - max - min);
}

float ColorExtensions::GetHue(engine::Color c) {
    using engine::Mathf::Approximately;
    if (Approximately(c.r, c.g) && Approximately(c.g, c.b)) {
        return 0.0f;
    }
    const float max = MaxChannel(c);
    const float delta = max - MinChannel(c);
    float h = 0.0f;
    // Red is tested first, so it wins ties: yellow (1, 1, 0) gives h = 1, or 60 degrees.
    if (Approximately(c.r, max)) {
        h = (c.g - c.b) / delta;
    } else if (Approximately(c.g, max)) {
        h = (c.b - c.r) / delta + 2.0f;
    } else if (Approximately(c.b, max)) {
        h = (c.r - c.g) / delta + 4.0f;
    }
    const float degrees = h * 60.0f;
    // Red with more blue than green comes out negative: (1, 0, 0.5) gives h = -0.5, so -30 degrees
    // becomes 330.
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

engine::Color ColorExtensions::Shift(engine::Color c, float shift) {
    using engine::Mathf::Clamp01;
    return {Clamp01(c.r + shift), Clamp01(c.g + shift), Clamp01(c.b + shift), c.a};
}

std::string ColorExtensions::ToHex(engine::Color c) {
    return Color32Extensions::ToHex(static_cast<engine::Color32>(c));
}

engine::Color ColorExtensions::RandomColor() {
    const float r = engine::Random::value();
    const float g = engine::Random::value();
    const float b = engine::Random::value();
    return {r, g, b, 1.0f};
}

}  // namespace Tovik::Extensions
