#pragma once

#include "engine/core/EnumTraits.h"

#include <array>

/// How generated items take player input: dragged into a box or tapped to fly there.
enum class InputModuleType : int {
    Drag = 0,
    Tap = 1,
};

template <>
struct engine::EnumTable<InputModuleType> {
    static constexpr std::array<EnumEntry<InputModuleType>, 2> entries{{
        {InputModuleType::Drag, "Drag"},
        {InputModuleType::Tap, "Tap"},
    }};
};
