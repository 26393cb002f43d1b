#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <string>

namespace Tovik::Extensions {

/// Copies of byte colours with channels changed, their packing into 32 bits and hex text.
class Color32Extensions {
public:
    using Byte = std::uint8_t;

    // The given channels; `c` only names the type.
    static engine::Color32 Set(engine::Color32 c, Byte r, Byte g, Byte b, Byte a);
    static engine::Color32 SetR(engine::Color32 c, Byte r) { return {r, c.g, c.b, c.a}; }
    static engine::Color32 SetG(engine::Color32 c, Byte g) { return {c.r, g, c.b, c.a}; }
    static engine::Color32 SetB(engine::Color32 c, Byte b) { return {c.r, c.g, b, c.a}; }
    static engine::Color32 SetA(engine::Color32 c, Byte a) { return {c.r, c.g, c.b, a}; }

    // Alpha in the top byte, then red, green and blue.
    static std::uint32_t ToUInt(engine::Color32 c);
    static engine::Color32 ToColor32(std::uint32_t n);
    // "#RRGGBBAA", upper-case digits.
    static std::string ToHex(engine::Color32 c);

    // Those of the float colour.
    static float GetBrightness(engine::Color32 c);
    static float GetHue(engine::Color32 c);
    static float GetSaturation(engine::Color32 c);

    // r, g and b raised by `shift` and clamped to 255; alpha kept.
    static engine::Color32 Shift(engine::Color32 c, Byte shift);

    // r, g, b drawn in that order from [0, 256); alpha 255.
    static engine::Color32 RandomColor();
};

}  // namespace Tovik::Extensions
