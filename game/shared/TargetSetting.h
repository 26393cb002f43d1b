#pragma once

#include "engine/core/EnumTraits.h"

#include <array>

/// Which mini-game serves an order part. It indexes table templates, level types, box templates,
/// the customer's hand anchors and the menu composers.
enum class TargetSetting : int {
    BaseBoxes = 0,
    Blender = 1,
    Juice = 1,
    Burger = 2,
    Sweets = 3,
    IceCream = 4,
    Drinks = 5,
    Liquids = 5,
    TrashBurger = 6,
    Brew = 7,
    Fresh = 8,
    Sorting = 9,
    Scales = 10,
    Refrigerator = 11,
    TrashRoom = 12,
    CandyShovel = 13,
    SushiCircle = 14,
    Donuts = 15,
    Memorizer = 16,
    HorrorIceCream = 17,
    HorrorRefrigerator = 18,
    HorrorDonuts = 19,
    HorrorMemorizer = 20,
};

/// How an order part's target items map to boxes. There are no values 2 and 3.
enum class SortMode : int {
    OneItemOneBox = 0,
    AllInOneBox = 1,
    ManualBoxesInit = 4,
};

// The aliases come after their first names so a value prints as Blender or Drinks.
template <>
struct engine::EnumTable<TargetSetting> {
    static constexpr std::array<EnumEntry<TargetSetting>, 23> entries{{
        {TargetSetting::BaseBoxes, "BaseBoxes"},
        {TargetSetting::Blender, "Blender"},
        {TargetSetting::Juice, "Juice"},
        {TargetSetting::Burger, "Burger"},
        {TargetSetting::Sweets, "Sweets"},
        {TargetSetting::IceCream, "IceCream"},
        {TargetSetting::Drinks, "Drinks"},
        {TargetSetting::Liquids, "Liquids"},
        {TargetSetting::TrashBurger, "TrashBurger"},
        {TargetSetting::Brew, "Brew"},
        {TargetSetting::Fresh, "Fresh"},
        {TargetSetting::Sorting, "Sorting"},
        {TargetSetting::Scales, "Scales"},
        {TargetSetting::Refrigerator, "Refrigerator"},
        {TargetSetting::TrashRoom, "TrashRoom"},
        {TargetSetting::CandyShovel, "CandyShovel"},
        {TargetSetting::SushiCircle, "SushiCircle"},
        {TargetSetting::Donuts, "Donuts"},
        {TargetSetting::Memorizer, "Memorizer"},
        {TargetSetting::HorrorIceCream, "HorrorIceCream"},
        {TargetSetting::HorrorRefrigerator, "HorrorRefrigerator"},
        {TargetSetting::HorrorDonuts, "HorrorDonuts"},
        {TargetSetting::HorrorMemorizer, "HorrorMemorizer"},
    }};
};

template <>
struct engine::EnumTable<SortMode> {
    static constexpr std::array<EnumEntry<SortMode>, 3> entries{{
        {SortMode::OneItemOneBox, "OneItemOneBox"},
        {SortMode::AllInOneBox, "AllInOneBox"},
        {SortMode::ManualBoxesInit, "ManualBoxesInit"},
    }};
};
