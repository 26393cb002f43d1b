#pragma once

#include "engine/core/Color.h"

/// Colours several screens and effects start from.
struct Colors {
    static constexpr engine::Color TransparentWhite{1.0f, 1.0f, 1.0f, 0.0f};
    static constexpr engine::Color TransparentBlack{0.0f, 0.0f, 0.0f, 0.0f};
};
