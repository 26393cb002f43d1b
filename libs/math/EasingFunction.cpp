/*
 * Maps a progress value onto the range from start to end along a chosen easing shape, and hands
 * out a curve or its slope function by enumeration value. The curves hold no state: each scales a
 * unit shape by end - start and offsets it by start, so a range that runs downwards needs no case
 * of its own. Apart from the sine, the in-out forms double value, run the in shape up to the
 * midpoint and then continue with a shifted out shape. The in and in-out bounces are built from
 * EaseOutBounce.
 */
#include "libs/math/EasingFunction.h"

#include "libs/math/detail/EasingConstants.h"

#include "engine/core/Mathf.h"

#include <array>

namespace Tovik {

using engine::Mathf::Cos;
using engine::Mathf::Pow;
using engine::Mathf::Sin;
using engine::Mathf::Sqrt;
namespace constants = detail::easing;

namespace {

using Function = EasingFunction::Function;
using Ease = EasingFunction::Ease;

// In enumeration order, so a value indexes its own curve.
constexpr std::array<Function, 32> Curves{
    EasingFunction::EaseInQuad,     EasingFunction::EaseOutQuad,
    EasingFunction::EaseInOutQuad,  EasingFunction::EaseInCubic,
    EasingFunction::EaseOutCubic,   EasingFunction::EaseInOutCubic,
    EasingFunction::EaseInQuart,    EasingFunction::EaseOutQuart,
    EasingFunction::EaseInOutQuart, EasingFunction::EaseInQuint,
    EasingFunction::EaseOutQuint,   EasingFunction::EaseInOutQuint,
    EasingFunction::EaseInSine,     EasingFunction::EaseOutSine,
    EasingFunction::EaseInOutSine,  EasingFunction::EaseInExpo,
    EasingFunction::EaseOutExpo,    EasingFunction::EaseInOutExpo,
    EasingFunction::EaseInCirc,     EasingFunction::EaseOutCirc,
    EasingFunction::EaseInOutCirc,  EasingFunction::Linear,
    EasingFunction::Spring,         EasingFunction::EaseInBounce,
    EasingFunction::EaseOutBounce,  EasingFunction::EaseInOutBounce,
    EasingFunction::EaseInBack,     EasingFunction::EaseOutBack,
    EasingFunction::EaseInOutBack,  EasingFunction::EaseInElastic,
    EasingFunction::EaseOutElastic, EasingFunction::EaseInOutElastic,
};

// Has to keep the order of Curves, because both tables are read with the same index: swapping two
// entries here would still compile but pair a curve with another curve's slope. Leaving out an
// entry compiles as well and fills the tail with null pointers.
constexpr std::array<Function, 32> Derivatives{
    EasingFunction::EaseInQuadD,     EasingFunction::EaseOutQuadD,
    EasingFunction::EaseInOutQuadD,  EasingFunction::EaseInCubicD,
    EasingFunction::EaseOutCubicD,   EasingFunction::EaseInOutCubicD,
    EasingFunction::EaseInQuartD,    EasingFunction::EaseOutQuartD,
    EasingFunction::EaseInOutQuartD, EasingFunction::EaseInQuintD,
    EasingFunction::EaseOutQuintD,   EasingFunction::EaseInOutQuintD,
    EasingFunction::EaseInSineD,     EasingFunction::EaseOutSineD,
    EasingFunction::EaseInOutSineD,  EasingFunction::EaseInExpoD,
    EasingFunction::EaseOutExpoD,    EasingFunction::EaseInOutExpoD,
    EasingFunction::EaseInCircD,     EasingFunction::EaseOutCircD,
    EasingFunction::EaseInOutCircD,  EasingFunction::LinearD,
    EasingFunction::SpringD,         EasingFunction::EaseInBounceD,
    EasingFunction::EaseOutBounceD,  EasingFunction::EaseInOutBounceD,
    EasingFunction::EaseInBackD,     EasingFunction::EaseOutBackD,
    EasingFunction::EaseInOutBackD,  EasingFunction::EaseInElasticD,
    EasingFunction::EaseOutElasticD, EasingFunction::EaseInOutElasticD,
};

// Shared by both getters, so they accept exactly the same values. Index 31 is the last one that
// yields a function; -1 and 32 give nullptr, which the caller has to test for before calling
// through the result.
Function Lookup(const std::array<Function, 32>& table, Ease ease) {
    const int index = static_cast<int>(ease);
    // A cast can put any int into the enumeration, so both bounds are tested. The comparison is
    // done on signed ints, before the conversion to size_t that would turn -1 into a huge
    // position.
    return index >= 0 && index < static_cast<int>(table.size())
               ? table[static_cast<std::size_t>(index)]
               : nullptr;
}

}  // namespace

EasingFunction::Function EasingFunction::GetEasingFunction(Ease ease) {
    return Lookup(Curves, ease);
}

EasingFunction::Function EasingFunction::GetEasingFunctionDerivative(Ease ease) {
    return Lookup(Derivatives, ease);
}

float EasingFunction::Linear(float start, float end, float value) {
    return engine::Mathf::Lerp(start, end, value);
}

float EasingFunction::Spring(float start, float end, float value) {
    // Clamped before use because the 2.2 power below is fractional and its base, 1 - v, would turn
    // negative for a value above 1.
    const float v = engine::Mathf::Clamp01(value);
    // The angle runs from 0 to 2.7 * Pi and speeds up with the cube of v, while the power factor
    // fades the swing to nothing at v = 1.
    const float wave = Sin(v * constants::Pi * (0.2f + 2.5f * v * v * v)) * Pow(1.0f - v, 2.2f);
    // At v = 0 the middle factor is 0, which leaves start; at v = 1 the wave is gone and the last
    // factor is 1, which gives end. At v = 0.5 the product is about 0.657 * 1.6 = 1.05, already
    // past end.
    return start + (end - start) * (wave + v) * (1.0f + 1.2f * (1.0f - v));
}

float EasingFunction::EaseInQuad(float start, float end, float value) {
    return (end - start) * value * value + start;
}

float EasingFunction::EaseOutQuad(float start, float end, float value) {
    // The same as 1 - (1 - value)^2 of the range: value 0.5 gives -0.5 * -1.5 = 0.75.
    return -(end - start) * value * (value - 2.0f) + start;
}

// Value 0.25 gives w = 0.5 and 0.125 of the range; value 0.75 gives w = 1.5, reduced to 0.5, and
// 0.875 of the range.
float EasingFunction::EaseInOutQuad(float start, float end, float value) {
    const float c = end - start;
    float w = value * 2.0f;
    if (w < 1.0f) {
        return c * 0.5f * w * w + start;
    }
    // Restarts w at 0 for the second half. The bracket is then -1 at the joint, which gives half
    // the range, just as the first half does at w = 1.
    w -= 1.0f;
    return -c * 0.5f * (w * (w - 2.0f) - 1.0f) + start;
}

float EasingFunction::EaseInCubic(float start, float end, float value) {
    return (end - start) * value * value * value + start;
}

float EasingFunction::EaseOutCubic(float start, float end, float value) {
    // Runs from -1 to 0, and an odd power keeps the sign, so u^3 + 1 climbs from 0 to 1. At value
    // 0.5 it is -0.125 + 1 = 0.875.
    const float u = value - 1.0f;
    return (end - start) * (u * u * u + 1.0f) + start;
}

float EasingFunction::EaseInOutCubic(float start, float end, float value) {
    const float c = end - start;
    float w = value * 2.0f;
    if (w < 1.0f) {
        return c * 0.5f * w * w * w + start;
    }
    // Takes off 2, where the quadratic form takes off 1, so that w goes from -1 to 0 and the cube
    // vanishes at end. At the joint the result is 0.5 * (-1 + 2) = 0.5 of the range.
    w -= 2.0f;
    return c * 0.5f * (w * w * w + 2.0f) + start;
}

float EasingFunction::EaseInQuart(float start, float end, float value) {
    return (end - start) * value * value * value * value + start;
}

float EasingFunction::EaseOutQuart(float start, float end, float value) {
    const float u = value - 1.0f;
    // An even power loses the sign of u, so the shape has to be 1 - u^4; hence the negated range
    // and the -1, unlike the cubic and quintic forms.
    return -(end - start) * (u * u * u * u - 1.0f) + start;
}

float EasingFunction::EaseInOutQuart(float start, float end, float value) {
    const float c = end - start;
    float w = value * 2.0f;
    if (w < 1.0f) {
        return c * 0.5f * w * w * w * w + start;
    }
    w -= 2.0f;
    return -c * 0.5f * (w * w * w * w - 2.0f) + start;
}

float EasingFunction::EaseInQuint(float start, float end, float value) {
    return (end - start) * value * value * value * value * value + start;
}

float EasingFunction::EaseOutQuint(float start, float end, float value) {
    const float u = value - 1.0f;
    return (end - start) * (u * u * u * u * u + 1.0f) + start;
}

float EasingFunction::EaseInOutQuint(float start, float end, float value) {
    const float c = end - start;
    float w = value * 2.0f;
    if (w < 1.0f) {
        return c * 0.5f * w * w * w * w * w + start;
    }
    w -= 2.0f;
    return c * 0.5f * (w * w * w * w * w + 2.0f) + start;
}

float EasingFunction::EaseInSine(float start, float end, float value) {
    const float c = end - start;
    // The cosine falls from 1 to 0 over a quarter turn, so the range less that share climbs from 0
    // and starts out flat.
    return -c * Cos(value * constants::HalfPi) + c + start;
}

float EasingFunction::EaseOutSine(float start, float end, float value) {
    return (end - start) * Sin(value * constants::HalfPi) + start;
}

float EasingFunction::EaseInOutSine(float start, float end, float value) {
    // Half a cosine turn already eases at both ends, so there is no branch: 1 - cos goes from 0 to
    // 2 and the 0.5 scales it back to the range.
    return -(end - start) * 0.5f * (Cos(constants::Pi * value) - 1.0f) + start;
}

// The exponential curves only approach their ends, so the ends are set exactly.
float EasingFunction::EaseInExpo(float start, float end, float value) {
    // Without this, value 0 would land 2^-10, about 0.001 of the range, away from start. Value 1
    // needs no case, since 2^0 is 1.
    if (value == 0.0f) {
        return start;
    }
    return (end - start) * Pow(2.0f, 10.0f * (value - 1.0f)) + start;
}

float EasingFunction::EaseOutExpo(float start, float end, float value) {
    // Here the gap of 2^-10 is at the far end, while value 0 already gives start.
    if (value == 1.0f) {
        return end;
    }
    return (end - start) * (-Pow(2.0f, -10.0f * value) + 1.0f) + start;
}

float EasingFunction::EaseInOutExpo(float start, float end, float value) {
    // Each half misses its outer end by 1/2048 of the range, half the gap of the one-sided forms,
    // so both ends are set.
    if (value == 0.0f) {
        return start;
    }
    if (value == 1.0f) {
        return end;
    }
    const float c = end - start;
    float w = value * 2.0f;
    if (w < 1.0f) {
        return c * 0.5f * Pow(2.0f, 10.0f * (w - 1.0f)) + start;
    }
    w -= 1.0f;
    return c * 0.5f * (-Pow(2.0f, -10.0f * w) + 2.0f) + start;
}

float EasingFunction::EaseInCirc(float start, float end, float value) {
    // One minus the height of a unit quarter circle: value 0.6 gives 1 - 0.8 = 0.2 of the range.
    return -(end - start) * (Sqrt(1.0f - value * value) - 1.0f) + start;
}

float EasingFunction::EaseOutCirc(float start, float end, float value) {
    const float u = value - 1.0f;
    return (end - start) * Sqrt(1.0f - u * u) + start;
}

float EasingFunction::EaseInOutCirc(float start, float end, float value) {
    const float c = end - start;
    float w = value * 2.0f;
    if (w < 1.0f) {
        return -c * 0.5f * (Sqrt(1.0f - w * w) - 1.0f) + start;
    }
    w -= 2.0f;
    return c * 0.5f * (Sqrt(1.0f - w * w) + 1.0f) + start;
}

float EasingFunction::EaseInBounce(float start, float end, float value) {
    const float c = end - start;
    // Runs the out bounce backwards in both time and height. It is asked for the range 0 to c so
    // that start is added just once, here.
    return c - EaseOutBounce(0.0f, c, 1.0f - value) + start;
}

float EasingFunction::EaseOutBounce(float start, float end, float value) {
    const float c = end - start;
    // EaseOutBounceD selects its arc through the same call, so curve and slope change arcs at the
    // same values.
    const constants::BounceArc arc = constants::BounceArcAt(value);
    const float u = value - arc.centre;
    return c * (constants::Bounce * u * u + arc.offset) + start;
}

float EasingFunction::EaseInOutBounce(float start, float end, float value) {
    const float c = end - start;
    if (value < 0.5f) {
        return EaseInBounce(0.0f, c, value * 2.0f) * 0.5f + start;
    }
    return EaseOutBounce(0.0f, c, value * 2.0f - 1.0f) * 0.5f + c * 0.5f + start;
}

float EasingFunction::EaseInBack(float start, float end, float value) {
    const float s = constants::BackOvershoot;
    // The last bracket is 1 at value 1 for any s, so end is reached whatever the overshoot. With a
    // positive s it is negative while value is below s / (s + 1), which is the pull back behind
    // start.
    return (end - start) * value * value * ((s + 1.0f) * value - s) + start;
}

float EasingFunction::EaseOutBack(float start, float end, float value) {
    const float s = constants::BackOvershoot;
    const float u = value - 1.0f;
    // At value 0, u is -1 and the terms give -(s + 1) + s + 1 = 0, so the curve begins at start
    // for any s.
    return (end - start) * (u * u * ((s + 1.0f) * u + s) + 1.0f) + start;
}

float EasingFunction::EaseInOutBack(float start, float end, float value) {
    const float c = end - start;
    // Scaling s changes how far the curve swings out, not where the halves meet: (s + 1) - s is 1,
    // so the joint stays at half the range.
    const float s = constants::BackOvershoot * constants::BackInOutFactor;
    float w = value * 2.0f;
    if (w < 1.0f) {
        return c * 0.5f * (w * w * ((s + 1.0f) * w - s)) + start;
    }
    w -= 2.0f;
    return c * 0.5f * (w * w * ((s + 1.0f) * w + s) + 2.0f) + start;
}

float EasingFunction::EaseInElastic(float start, float end, float value) {
    const float c = end - start;
    if (value == 0.0f) {
        return start;
    }
    if (value == 1.0f) {
        return end;
    }
    const float u = value - 1.0f;
    return -(c * Pow(2.0f, 10.0f * u) *
             Sin((u - constants::ElasticShift) * constants::ElasticOmega)) +
           start;
}

float EasingFunction::EaseOutElastic(float start, float end, float value) {
    const float c = end - start;
    if (value == 0.0f) {
        return start;
    }
    if (value == 1.0f) {
        return end;
    }
    return c * Pow(2.0f, -10.0f * value) *
               Sin((value - constants::ElasticShift) * constants::ElasticOmega) +
           c + start;
}

float EasingFunction::EaseInOutElastic(float start, float end, float value) {
    const float c = end - start;
    if (value == 0.0f) {
        return start;
    }
    const float w = value * 2.0f;
    // Doubling a float is exact here, so this is the same test as value == 1.
    if (w == 2.0f) {
        return end;
    }
    const float u = w - 1.0f;
    // One sine serves both halves. They join at u = 0 only if it is -1 there, which gives 0.5 * c
    // from the first and c - 0.5 * c from the second, so ElasticShift * ElasticOmega has to amount
    // to a quarter turn.
    const float wave = Sin((u - constants::ElasticShift) * constants::ElasticOmega);
    if (w < 1.0f) {
        return -0.5f * (c * Pow(2.0f, 10.0f * u) * wave) + start;
    }
    return c * Pow(2.0f, -10.0f * u) * wave * 0.5f + c + start;
}

}  // namespace Tovik
