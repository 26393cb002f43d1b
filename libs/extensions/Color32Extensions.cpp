/*
 * Packs byte colours into one 32-bit number and back, writes them as hex, and brightens or draws
 * them at random. Brightness, hue and saturation are left to the float colour helpers.
 */
#include "libs/extensions/Color32Extensions.h"

#include "libs/extensions/ColorExtensions.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace Tovik::Extensions {
namespace {

using Byte = Color32Extensions::Byte;

Byte Raised(Byte channel, Byte shift) {
    // Adding as int lets 200 + 100 reach 300 and be capped at 255, where a byte would wrap to 44.
    return static_cast<Byte>(std::min(255, int{channel} + int{shift}));
}

Byte RandomByte() {
    // The upper bound is exclusive: 255 can be drawn, while 256 would wrap to 0.
    return static_cast<Byte>(engine::Random::Range(0, 256));
}

}  // namespace

engine::Color32 Color32Extensions::Set(engine::Color32 /*c*/, Byte r, Byte g, Byte b, Byte a) {
    return {r, g, b, a};
}

std::uint32_t Color32Extensions::ToUInt(engine::Color32 c) {
    // Red 0x12, green 0x34, blue 0x56 and alpha 0xFF give 0xFF123456, whereas ToHex puts alpha
    // last: #123456FF.
    return (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) |
           std::uint32_t{c.b};
}

engine::Color32 Color32Extensions::ToColor32(std::uint32_t n) {
    return {static_cast<Byte>((n >> 16) & 0xFFu), static_cast<Byte>((n >> 8) & 0xFFu),
            static_cast<Byte>(n & 0xFFu), static_cast<Byte>((n >> 24) & 0xFFu)};
}

std::string Color32Extensions::ToHex(engine::Color32 c) {
    return engine::Format("#{0:X2}{1:X2}{2:X2}{3:X2}", c.r, c.g, c.b, c.a);
}

float Color32Extensions::GetBrightness(engine::Color32 c) {
    return ColorExtensions::GetBrightness(c);
}

float Color32Extensions::GetHue(engine::Color32 c) {
    return ColorExtensions::GetHue(c);
}

float Color32Extensions::GetSaturation(engine::Color32 c) {
    return ColorExtensions::GetSaturation(c);
}

engine::Color32 Color32Extensions::Shift(engine::Color32 c, Byte shift) {
    return {Raised(c.r, shift), Raised(c.g, shift), Raised(c.b, shift), c.a};
}

engine::Color32 Color32Extensions::RandomColor() {
    const Byte r = RandomByte();
    const Byte g = RandomByte();
    const Byte b = RandomByte();
    return {r, g, b, 255};
}

}  // namespace Tovik::Extensions
