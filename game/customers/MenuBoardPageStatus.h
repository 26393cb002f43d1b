#pragma once

#include "engine/core/EnumTraits.h"

#include <array>

/// What the current menu board page asks the player for.
enum class MenuBoardPageStatus : int {
    // Whatever is picked counts as the required item.
    PartialSelection = 0,
    MainItem = 1,
    AdditionalItem = 2,
};

template <>
struct engine::EnumTable<MenuBoardPageStatus> {
    static constexpr std::array<EnumEntry<MenuBoardPageStatus>, 3> entries{{
        {MenuBoardPageStatus::PartialSelection, "PartialSelection"},
        {MenuBoardPageStatus::MainItem, "MainItem"},
        {MenuBoardPageStatus::AdditionalItem, "AdditionalItem"},
    }};
};
