#pragma once

#include "engine/core/EnumTraits.h"

#include <array>

namespace engine {

/// The standard easing equations, mapping linear progress 0..1 to eased progress.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Back eases overshoot by this much (10 % of the distance).
inline constexpr float BackOvershoot = 1.70158f;

// Eased progress for t clamped to 0..1: exactly 0 at 0 and exactly 1 at 1, so a finished tween
// lands on its end value. Back and Elastic leave 0..1 in between.
float EvaluateEase(Ease ease, float t);

template <>
struct EnumTable<Ease> {
    static constexpr std::array<EnumEntry<Ease>, 31> entries{{
        {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
        {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
        {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
        {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
        {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
        {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
        {Ease::InOutQuart, "InOutQuart"},   {Ease::InQuint, "InQuint"},
        {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
        {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
        {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
        {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
        {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
        {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
        {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
        {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
        {Ease::InOutBounce, "InOutBounce"},
    }};
};

}  // namespace engine
