/*
 * Computes the slope of each easing curve in closed form, as the derivative of the curve's own
 * expression. Only end - start enters, so moving both ends by the same amount changes nothing. The
 * back, bounce and elastic slopes read the same constants as their curves, while the spring's
 * numbers are written out again here and have to be changed together with Spring. The elastic
 * forms share two helpers, and the other bounce slopes are reduced to EaseOutBounceD.
 */
#include "libs/math/EasingFunction.h"

#include "libs/math/detail/EasingConstants.h"

#include "engine/core/Mathf.h"

namespace Tovik {

using engine::Mathf::Cos;
using engine::Mathf::Pow;
using engine::Mathf::Sin;
using engine::Mathf::Sqrt;
namespace constants = detail::easing;

namespace {

// Appears with a factor of 10 because the exponents run at 10 times the progress: 10 * Ln2 is
// about 6.93.
constexpr float Ln2 = EasingFunction::NaturalLogOf2;

// d/du of -c * 2^(10u) * sin((u - shift) * omega), the rising elastic wave.
float RisingElasticSlope(float c, float u) {
    const float growth = Pow(2.0f, 10.0f * u);
    const float phase = (u - constants::ElasticShift) * constants::ElasticOmega;
    // Product rule: differentiating the power contributes 10 * Ln2 times the sine, differentiating
    // the sine contributes ElasticOmega times the cosine.
    return -c * growth * (10.0f * Ln2 * Sin(phase) + constants::ElasticOmega * Cos(phase));
}

// d/du of c * 2^(-10u) * sin((u - shift) * omega), the decaying elastic wave.
float DecayingElasticSlope(float c, float u) {
    const float decay = Pow(2.0f, -10.0f * u);
    const float phase = (u - constants::ElasticShift) * constants::ElasticOmega;
    // The exponent is negative here, so its term changes sign and the sine part is subtracted.
    return c * decay * (constants::ElasticOmega * Cos(phase) - 10.0f * Ln2 * Sin(phase));
}

// The bounds count as inside, so a clamped curve still reports its inner slope at exactly 0 and 1.
// A NaN fails both comparisons and counts as inside too.
bool OutsideUnit(float value) {
    return value < 0.0f || value > 1.0f;
}

}  // namespace

// The in-out forms run their halves on w = 2 * value, so each half's slope is doubled.

float EasingFunction::LinearD(float start, float end, float value) {
    return OutsideUnit(value) ? 0.0f : end - start;
}

// Treats the spring as c * g * h, with g the wave plus v and h the scale that falls from 2.2 to 1,
// and applies the product rule. The early return also keeps the base of the fractional powers from
// going negative.
float EasingFunction::SpringD(float start, float end, float value) {
    if (OutsideUnit(value)) {
        return 0.0f;
    }
    const float c = end - start;
    const float v = value;
    const float theta = constants::Pi * v * (0.2f + 2.5f * v * v * v);
    // The angle is Pi * (0.2 * v + 2.5 * v^4), so the 10 is 4 * 2.5.
    const float thetaSlope = constants::Pi * (0.2f + 10.0f * v * v * v);
    const float rest = 1.0f - v;
    const float g = Sin(theta) * Pow(rest, 2.2f) + v;
    const float gSlope =
        Cos(theta) * thetaSlope * Pow(rest, 2.2f) - 2.2f * Pow(rest, 1.2f) * Sin(theta) + 1.0f;
    const float h = 1.0f + 1.2f * rest;
    // h drops by 1.2 per unit of v, hence the -1.2 * g. At v = 1, gSlope, h and g are all 1 and
    // the slope is -0.2 * c: the curve comes back to end from beyond it.
    return c * (gSlope * h - 1.2f * g);
}

float EasingFunction::EaseInQuadD(float start, float end, float value) {
    return 2.0f * (end - start) * value;
}

float EasingFunction::EaseOutQuadD(float start, float end, float value) {
    return -2.0f * (end - start) * (value - 1.0f);
}

float EasingFunction::EaseInOutQuadD(float start, float end, float value) {
    const float c = end - start;
    const float w = value * 2.0f;
    if (w < 1.0f) {
        return 2.0f * c * w;
    }
    // Both halves give 2 * c at w = 1, the steepest point; from there the slope falls to 0 at w =
    // 2.
    return 2.0f * c * (2.0f - w);
}

float EasingFunction::EaseInCubicD(float start, float end, float value) {
    return 3.0f * (end - start) * value * value;
}

float EasingFunction::EaseOutCubicD(float start, float end, float value) {
    const float u = value - 1.0f;
    return 3.0f * (end - start) * u * u;
}

float EasingFunction::EaseInOutCubicD(float start, float end, float value) {
    const float c = end - start;
    float w = value * 2.0f;
    // The square drops the sign of w - 2, so one formula serves both halves once w is shifted.
    // Value 0.75 gives w = -0.5 and a slope of 0.75 * c.
    if (w >= 1.0f) {
        w -= 2.0f;
    }
    return 3.0f * c * w * w;
}

float EasingFunction::EaseInQuartD(float start, float end, float value) {
    return 4.0f * (end - start) * value * value * value;
}

float EasingFunction::EaseOutQuartD(float start, float end, float value) {
    const float u = value - 1.0f;
    // u is negative before value 1 and stays so when cubed; the leading minus gives the slope the
    // sign of the range.
    return -4.0f * (end - start) * u * u * u;
}

float EasingFunction::EaseInOutQuartD(float start, float end, float value) {
    const float c = end - start;
    const float w = value * 2.0f;
    if (w < 1.0f) {
        return 4.0f * c * w * w * w;
    }
    const float u = w - 2.0f;
    return -4.0f * c * u * u * u;
}

float EasingFunction::EaseInQuintD(float start, float end, float value) {
    return 5.0f * (end - start) * value * value * value * value;
}

float EasingFunction::EaseOutQuintD(float start, float end, float value) {
    const float u = value - 1.0f;
    return 5.0f * (end - start) * u * u * u * u;
}

float EasingFunction::EaseInOutQuintD(float start, float end, float value) {
    const float c = end - start;
    float w = value * 2.0f;
    // Works as in the cubic form, since the fourth power is even as well.
    if (w >= 1.0f) {
        w -= 2.0f;
    }
    return 5.0f * c * w * w * w * w;
}

float EasingFunction::EaseInSineD(float start, float end, float value) {
    return (end - start) * constants::HalfPi * Sin(value * constants::HalfPi);
}

float EasingFunction::EaseOutSineD(float start, float end, float value) {
    return (end - start) * constants::HalfPi * Cos(value * constants::HalfPi);
}

float EasingFunction::EaseInOutSineD(float start, float end, float value) {
    return (end - start) * 0.5f * constants::Pi * Sin(constants::Pi * value);
}

float EasingFunction::EaseInExpoD(float start, float end, float value) {
    // Has no case for value 0: the slope there is about 6.93 / 1024, or 0.007 of the range,
    // although the curve itself returns start.
    return (end - start) * 10.0f * Ln2 * Pow(2.0f, 10.0f * (value - 1.0f));
}

float EasingFunction::EaseOutExpoD(float start, float end, float value) {
    return (end - start) * 10.0f * Ln2 * Pow(2.0f, -10.0f * value);
}

float EasingFunction::EaseInOutExpoD(float start, float end, float value) {
    const float c = end - start;
    const float w = value * 2.0f;
    if (w < 1.0f) {
        return c * 10.0f * Ln2 * Pow(2.0f, 10.0f * (w - 1.0f));
    }
    return c * 10.0f * Ln2 * Pow(2.0f, -10.0f * (w - 1.0f));
}

float EasingFunction::EaseInCircD(float start, float end, float value) {
    // Value 0.6 gives 0.6 / 0.8 = 0.75 times the range.
    return (end - start) * value / Sqrt(1.0f - value * value);
}

float EasingFunction::EaseOutCircD(float start, float end, float value) {
    const float u = value - 1.0f;
    return -(end - start) * u / Sqrt(1.0f - u * u);
}

float EasingFunction::EaseInOutCircD(float start, float end, float value) {
    const float c = end - start;
    float w = value * 2.0f;
    if (w < 1.0f) {
        return c * w / Sqrt(1.0f - w * w);
    }
    w -= 2.0f;
    return -c * w / Sqrt(1.0f - w * w);
}

float EasingFunction::EaseInBounceD(float start, float end, float value) {
    // The curve is c minus the out bounce read at 1 - value. Those two minus signs cancel, which
    // leaves the plain out slope at the mirrored value.
    return EaseOutBounceD(0.0f, end - start, 1.0f - value);
}

float EasingFunction::EaseOutBounceD(float start, float end, float value) {
    const constants::BounceArc arc = constants::BounceArcAt(value);
    // The arc's offset is constant and drops out. The slope is zero at the arc's centre and
    // changes sign there.
    return 2.0f * constants::Bounce * (end - start) * (value - arc.centre);
}

float EasingFunction::EaseInOutBounceD(float start, float end, float value) {
    const float c = end - start;
    if (value < 0.5f) {
        // The curve halves the height and doubles value, so the two factors cancel and none is
        // applied in either branch.
        return EaseInBounceD(0.0f, c, value * 2.0f);
    }
    return EaseOutBounceD(0.0f, c, value * 2.0f - 1.0f);
}

float EasingFunction::EaseInBackD(float start, float end, float value) {
    const float s = constants::BackOvershoot;
    // Derivative of (s + 1) * value^3 - s * value^2. It is zero at value 0 and at 2s / (3 * (s +
    // 1)), where a positive s puts the far point of the pull back.
    return (end - start) * (3.0f * (s + 1.0f) * value * value - 2.0f * s * value);
}

float EasingFunction::EaseOutBackD(float start, float end, float value) {
    const float s = constants::BackOvershoot;
    const float u = value - 1.0f;
    return (end - start) * (3.0f * (s + 1.0f) * u * u + 2.0f * s * u);
}

float EasingFunction::EaseInOutBackD(float start, float end, float value) {
    const float c = end - start;
    const float s = constants::BackOvershoot * constants::BackInOutFactor;
    const float w = value * 2.0f;
    if (w < 1.0f) {
        return c * (3.0f * (s + 1.0f) * w * w - 2.0f * s * w);
    }
    const float u = w - 2.0f;
    // At the joint u is -1 and this gives c * (s + 3), the same as the first half at w = 1, so the
    // speed does not jump.
    return c * (3.0f * (s + 1.0f) * u * u + 2.0f * s * u);
}

float EasingFunction::EaseInElasticD(float start, float end, float value) {
    return RisingElasticSlope(end - start, value - 1.0f);
}

float EasingFunction::EaseOutElasticD(float start, float end, float value) {
    return DecayingElasticSlope(end - start, value);
}

float EasingFunction::EaseInOutElasticD(float start, float end, float value) {
    const float c = end - start;
    const float u = value * 2.0f - 1.0f;
    // Each half is half a wave of the full height run at double speed: the two factors cancel.
    if (u < 0.0f) {
        return RisingElasticSlope(c, u);
    }
    // Also takes u = 0. The helpers' sine terms agree there but their cosine terms have opposite
    // signs, so the slope is continuous only if that cosine is zero.
    return DecayingElasticSlope(c, u);
}

}  // namespace Tovik
