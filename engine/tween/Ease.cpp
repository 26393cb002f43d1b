/*
 * Maps tween progress to eased progress with one formula per curve. EvaluateEase settles the end
 * points itself and passes only values strictly between 0 and 1 to EaseInside, which picks the
 * formula. Out curves are mostly the In curve turned around the midpoint, and the InOut curves
 * join an In half and an Out half that meet at 0.5. Nothing is stored between calls.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Mathf.h"

namespace engine {
namespace {

constexpr float HalfPi = Mathf::PI * 0.5f;
constexpr float TwoPi = Mathf::PI * 2.0f;

// The power families (Quad .. Quint) share one shape with a different exponent.
float InPower(float t, int power) {
    float result = 1.0f;
    for (int i = 0; i < power; ++i) {
        result *= t;
    }
    return result;
}

// The In curve run backwards and flipped: t = 0.25 with power 2 gives 1 - 0.75 * 0.75 = 0.4375.
float OutPower(float t, int power) {
    return 1.0f - InPower(1.0f - t, power);
}

// Each half runs the full curve at double speed and half height. With power 2, t = 0.75 gives 1 -
// 0.25 * 0.5 = 0.875.
float InOutPower(float t, int power) {
    if (t < 0.5f) {
        return InPower(2.0f * t, power) * 0.5f;
    }
    return 1.0f - InPower(2.0f - 2.0f * t, power) * 0.5f;
}

// Near t = 0 this is still about 2^-10, roughly 0.001, and not 0; the exact start comes from
// EvaluateEase.
float InExpo(float t) {
    return Mathf::Pow(2.0f, 10.0f * (t - 1.0f));
}

float OutExpo(float t) {
    return 1.0f - Mathf::Pow(2.0f, -10.0f * t);
}

float InOutExpo(float t) {
    if (t < 0.5f) {
        return 0.5f * Mathf::Pow(2.0f, 20.0f * t - 10.0f);
    }
    return 0.5f * (2.0f - Mathf::Pow(2.0f, -20.0f * t + 10.0f));
}

// Two quarter circles. In both halves u stays within 0..1, which keeps the root's argument from
// going negative, and at t = 0.5 both give 0.5.
float InOutCirc(float t) {
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * (1.0f - Mathf::Sqrt(1.0f - u * u));
    }
    const float u = 2.0f - 2.0f * t;
    return 0.5f * (Mathf::Sqrt(1.0f - u * u) + 1.0f);
}

// Negative until t reaches about 0.63, with the lowest point near -0.1 at t = 0.42.
float InBack(float t) {
    return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot);
}

float OutBack(float t) {
    // Moves the end of the curve to u = 0, where the cubic term vanishes and exactly 1 is left.
    const float u = t - 1.0f;
    return u * u * ((BackOvershoot + 1.0f) * u + BackOvershoot) + 1.0f;
}

float InOutBack(float t) {
    // The in-out form stretches the overshoot so each half still overshoots by 10 %.
    constexpr float s = BackOvershoot * 1.525f;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * (u * u * ((s + 1.0f) * u - s));
    }
    // Here u runs from -1 to 0; at -1 the bracket comes to 1, so this half starts at 0.5, where
    // the first one ends.
    const float u = 2.0f * t - 2.0f;
    return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

// Amplitude 1, so the phase shift is a quarter period.
constexpr float ElasticPeriod = 0.3f;
// Measured in u, which runs twice as fast as t, so one wave takes 0.225 of the tween.
constexpr float InOutElasticPeriod = ElasticPeriod * 1.5f;

float InElastic(float t) {
    const float u = t - 1.0f;
    // At u = 0 the shift puts the sine at -1, and the leading minus turns that into the end value
    // 1. Another shift would miss the end.
    const float shift = ElasticPeriod * 0.25f;
    return -(Mathf::Pow(2.0f, 10.0f * u) * Mathf::Sin((u - shift) * TwoPi / ElasticPeriod));
}

float OutElastic(float t) {
    const float shift = ElasticPeriod * 0.25f;
    return Mathf::Pow(2.0f, -10.0f * t) * Mathf::Sin((t - shift) * TwoPi / ElasticPeriod) + 1.0f;
}

// At u = 0 the wave is -1, so both branches give 0.5 and the halves join without a jump.
float InOutElastic(float t) {
    const float shift = InOutElasticPeriod * 0.25f;
    const float u = 2.0f * t - 1.0f;
    const float wave = Mathf::Sin((u - shift) * TwoPi / InOutElasticPeriod);
    if (u < 0.0f) {
        return -0.5f * Mathf::Pow(2.0f, 10.0f * u) * wave;
    }
    return 0.5f * Mathf::Pow(2.0f, -10.0f * u) * wave + 1.0f;
}

// Four parabolas that meet at 1, at t = 1/2.75, 2/2.75 and 2.5/2.75. Bounciness is Span squared,
// which makes the first one reach exactly 1. The added constants are the low points of the
// rebounds: 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float Bounciness = 7.5625f;
    constexpr float Span = 2.75f;
    if (t < 1.0f / Span) {
        return Bounciness * t * t;
    }
    if (t < 2.0f / Span) {
        const float u = t - 1.5f / Span;
        return Bounciness * u * u + 0.75f;
    }
    if (t < 2.5f / Span) {
        const float u = t - 2.25f / Span;
        return Bounciness * u * u + 0.9375f;
    }
    const float u = t - 2.625f / Span;
    return Bounciness * u * u + 0.984375f;
}

float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

float InOutBounce(float t) {
    if (t < 0.5f) {
        return InBounce(2.0f * t) * 0.5f;
    }
    return OutBounce(2.0f * t - 1.0f) * 0.5f + 0.5f;
}

// Expects t inside 0..1; the circular curves would take the root of a negative number beyond it.
float EaseInside(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - Mathf::Cos(t * HalfPi);
        case Ease::OutSine:
            return Mathf::Sin(t * HalfPi);
        case Ease::InOutSine:
            return -0.5f * (Mathf::Cos(Mathf::PI * t) - 1.0f);
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return OutExpo(t);
        case Ease::InOutExpo:
            return InOutExpo(t);
        case Ease::InCirc:
            return 1.0f - Mathf::Sqrt(1.0f - t * t);
        case Ease::OutCirc: {
            const float u = t - 1.0f;
            return Mathf::Sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc:
            return InOutCirc(t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return OutBack(t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOutBounce(t);
    }
    // Reached only by a value that is not one of the enumerators, which then eases linearly.
    return t;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // The end points are pinned: float rounding in the equations must never keep a tween off its
    // end value.
    if (!(t > 0.0f)) {
        // NaN ends up here as well, because its comparison with 0 is false.
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return EaseInside(ease, t);
}

}  // namespace engine
