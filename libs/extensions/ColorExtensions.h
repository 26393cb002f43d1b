#pragma once

#include "engine/core/Color.h"

#include <string>

namespace Tovik::Extensions {

/// Copies of float colours with channels changed, and their brightness, saturation and hue.
class ColorExtensions {
public:
    // The given channels; `c` only names the type.
    static engine::Color Set(engine::Color c, float r, float g, float b, float a);
    static engine::Color SetR(engine::Color c, float r) { return {r, c.g, c.b, c.a}; }
    static engine::Color SetG(engine::Color c, float g) { return {c.r, g, c.b, c.a}; }
    static engine::Color SetB(engine::Color c, float b) { return {c.r, c.g, b, c.a}; }
    // How graphics fade.
    static engine::Color SetA(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }

    // (max + min) / 2 of r, g and b.
    static float GetBrightness(engine::Color c);
    static float GetSaturation(engine::Color c);
    // Degrees in [0, 360); 0 for greys.
    static float GetHue(engine::Color c);

    // r, g and b raised by `shift` and clamped to 0..1; alpha kept.
    static engine::Color Shift(engine::Color c, float shift);
    // "#RRGGBBAA" of the 32-bit colour the engine converts to.
    static std::string ToHex(engine::Color c);

    // r, g, b drawn in that order from [0, 1]; alpha 1.
    static engine::Color RandomColor();
};

}  // namespace Tovik::Extensions
