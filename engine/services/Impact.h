/*
 * Defines the preset effects and the table that pairs each with its text name.
 */
#pragma once

#include <array>

#include "engine/core/EnumTraits.h"

namespace engine {

/// The preset haptic effects.
enum class Impact { Soft, Light, Medium, Heavy, Rigid, Success, Failure, Selection };

template <>
struct EnumTable<Impact> {
    // The size is fixed at 8, so a new preset needs an entry and a larger size here, plus a row in
    // the haptics tuning table.
    static constexpr std::array<EnumEntry<Impact>, 8> entries{{
        {Impact::Soft, "Soft"},
        {Impact::Light, "Light"},
        {Impact::Medium, "Medium"},
        {Impact::Heavy, "Heavy"},
        {Impact::Rigid, "Rigid"},
        {Impact::Success, "Success"},
        {Impact::Failure, "Failure"},
        {Impact::Selection, "Selection"},
    }};
};

}  // namespace engine
