/*
 * Lists the counter containers a level can ask for and gives each value a printable name, used
 * when a log line has to say which container was meant.
 */
#pragma once

#include "engine/core/EnumTraits.h"

#include <array>

/// The kind of target-counter container a level asks the HUD for; None shows no counters.
enum class UIContainerType : int {
    None = 0,
    Jointed = 1,
    Combined = 2,
    Drinks = 3,
    Horror = 4,
    Scales = 5,
    Burger = 6,
    CombinedStage2 = 7,
    Single = 8,
};

template <>
struct engine::EnumTable<UIContainerType> {
    // The size is written out by hand, so a new enumerator needs both an entry and a larger count
    // here.
    static constexpr std::array<EnumEntry<UIContainerType>, 9> entries{{
        {UIContainerType::None, "None"},
        {UIContainerType::Jointed, "Jointed"},
        {UIContainerType::Combined, "Combined"},
        {UIContainerType::Drinks, "Drinks"},
        {UIContainerType::Horror, "Horror"},
        {UIContainerType::Scales, "Scales"},
        {UIContainerType::Burger, "Burger"},
        {UIContainerType::CombinedStage2, "CombinedStage2"},
        {UIContainerType::Single, "Single"},
    }};
};
