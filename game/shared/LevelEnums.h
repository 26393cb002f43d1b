#pragma once

#include "game/shared/ItemCategory.h"
#include "engine/core/EnumTraits.h"
#include "engine/json/Json.h"

#include <array>

/// How a sorting level lays out its boxes; Random lets the level choose.
enum class SortingLevelSetupType : int {
    Random = 0,
    Spoiled = 1,
    TwoBoxes = 2,
    ThreeBoxes = 3,
    FourBoxes = 4,
};

/// A fixed set-up of one of the first sorting levels.
struct SortingLevelRule {
    SortingLevelSetupType Setup = SortingLevelSetupType::Random;
    ItemCategory Category = ItemCategory::Fruits;

    friend bool operator==(const SortingLevelRule&, const SortingLevelRule&) = default;

    VENDEL_MEMBERS(SortingLevelRule, VENDEL_MEMBER(Setup), VENDEL_MEMBER(Category));
};

/// What the ice-cream table mixes in besides the ordered balls; Random lets the level choose.
enum class IceCreamTableSetupType : int {
    Random = 0,
    OldEight = 1,
    Insects = 2,
    Trash = 3,
    Sweets = 4,
};

/// Which insects crawl over a table; Random lets the table choose.
enum class InsectType : int {
    Random = 0,
    Cockroaches = 1,
    Spiders = 2,
};

/// What the refrigerator level stocks; Random lets the level choose.
enum class RefrigeratorGameType : int {
    Random = 0,
    Cans = 1,
    Packs = 2,
};

/// The potions the brew level makes.
enum class ElixirType : int {
    Beauty = 0,
    Love = 1,
    Strength = 2,
    Resurrection = 3,
    Invisibility = 4,
    Growth = 5,
};

template <>
struct engine::EnumTable<SortingLevelSetupType> {
    static constexpr std::array<EnumEntry<SortingLevelSetupType>, 5> entries{{
        {SortingLevelSetupType::Random, "Random"},
        {SortingLevelSetupType::Spoiled, "Spoiled"},
        {SortingLevelSetupType::TwoBoxes, "TwoBoxes"},
        {SortingLevelSetupType::ThreeBoxes, "ThreeBoxes"},
        {SortingLevelSetupType::FourBoxes, "FourBoxes"},
    }};
};

template <>
struct engine::EnumTable<IceCreamTableSetupType> {
    static constexpr std::array<EnumEntry<IceCreamTableSetupType>, 5> entries{{
        {IceCreamTableSetupType::Random, "Random"},
        {IceCreamTableSetupType::OldEight, "OldEight"},
        {IceCreamTableSetupType::Insects, "Insects"},
        {IceCreamTableSetupType::Trash, "Trash"},
        {IceCreamTableSetupType::Sweets, "Sweets"},
    }};
};

template <>
struct engine::EnumTable<InsectType> {
    static constexpr std::array<EnumEntry<InsectType>, 3> entries{{
        {InsectType::Random, "Random"},
        {InsectType::Cockroaches, "Cockroaches"},
        {InsectType::Spiders, "Spiders"},
    }};
};

template <>
struct engine::EnumTable<RefrigeratorGameType> {
    static constexpr std::array<EnumEntry<RefrigeratorGameType>, 3> entries{{
        {RefrigeratorGameType::Random, "Random"},
        {RefrigeratorGameType::Cans, "Cans"},
        {RefrigeratorGameType::Packs, "Packs"},
    }};
};

template <>
struct engine::EnumTable<ElixirType> {
    static constexpr std::array<EnumEntry<ElixirType>, 6> entries{{
        {ElixirType::Beauty, "Beauty"},
        {ElixirType::Love, "Love"},
        {ElixirType::Strength, "Strength"},
        {ElixirType::Resurrection, "Resurrection"},
        {ElixirType::Invisibility, "Invisibility"},
        {ElixirType::Growth, "Growth"},
    }};
};
