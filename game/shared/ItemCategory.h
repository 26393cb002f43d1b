/*
 * Defines the item categories and the ownership states, each with a table that pairs its values
 * with their names. The tables repeat the enums by hand, so an enum and its table must change
 * together.
 */
#pragma once

#include "engine/core/EnumTraits.h"

#include <array>

/// The catalogue kind of an item. Values are sparse and fixed: authored data and the remote
/// configuration hold them as numbers, and resource names are built from the names.
enum class ItemCategory : int {
    // Negative, so it has to be ruled out before a category serves as an array index.
    None = -1,
    Fruits = 0,
    Veges = 1,
    Food = 2,
    Candies = 4,
    IceCream = 5,
    Toys = 6,
    BurgerParts = 7,
    Liquids = 10,
    // Horror variants sit at no common distance from their plain ones: BurgerParts is 7 and 11,
    // but IceCream is 5 and 17, so one offset cannot convert between them.
    HorrorBurgerParts = 11,
    BrewIngredients = 12,
    Fresh = 13,
    Refrigerator = 14,
    Donuts = 15,
    Memorizer = 16,
    HorrorIceCream = 17,
    HorrorRefrigerator = 18,
    HorrorDonuts = 19,
    SushiCircle = 20,
    HorrorMemorizer = 23,
    // Values jump from 23 to 100 and end at 777, so the number of categories is no upper bound for
    // them.
    BurgerSauces = 100,
    HorrorBurgerSauces = 101,
    BrewElixirs = 102,
    IceCreamSyrups = 103,
    IceCreamToppings = 200,
    IceCreamTrash = 300,
    Money = 777,
};

/// Saved ownership of an item. Only Available is ever written; a missing entry reads as Locked.
enum class ItemAvailability : int {
    // Being zero, this is also what a value-initialized ItemAvailability holds.
    Locked = 0,
    OnSale = 1,
    Available = 2,
};

template <>
struct engine::EnumTable<ItemCategory> {
    // The 27 rows include None. A new category adds a row and raises the size by one.
    static constexpr std::array<EnumEntry<ItemCategory>, 27> entries{{
        {ItemCategory::None, "None"},
        {ItemCategory::Fruits, "Fruits"},
        {ItemCategory::Veges, "Veges"},
        {ItemCategory::Food, "Food"},
        {ItemCategory::Candies, "Candies"},
        {ItemCategory::IceCream, "IceCream"},
        {ItemCategory::Toys, "Toys"},
        {ItemCategory::BurgerParts, "BurgerParts"},
        {ItemCategory::Liquids, "Liquids"},
        {ItemCategory::HorrorBurgerParts, "HorrorBurgerParts"},
        {ItemCategory::BrewIngredients, "BrewIngredients"},
        {ItemCategory::Fresh, "Fresh"},
        {ItemCategory::Refrigerator, "Refrigerator"},
        {ItemCategory::Donuts, "Donuts"},
        {ItemCategory::Memorizer, "Memorizer"},
        {ItemCategory::HorrorIceCream, "HorrorIceCream"},
        {ItemCategory::HorrorRefrigerator, "HorrorRefrigerator"},
        {ItemCategory::HorrorDonuts, "HorrorDonuts"},
        {ItemCategory::SushiCircle, "SushiCircle"},
        {ItemCategory::HorrorMemorizer, "HorrorMemorizer"},
        {ItemCategory::BurgerSauces, "BurgerSauces"},
        {ItemCategory::HorrorBurgerSauces, "HorrorBurgerSauces"},
        {ItemCategory::BrewElixirs, "BrewElixirs"},
        {ItemCategory::IceCreamSyrups, "IceCreamSyrups"},
        {ItemCategory::IceCreamToppings, "IceCreamToppings"},
        {ItemCategory::IceCreamTrash, "IceCreamTrash"},
        {ItemCategory::Money, "Money"},
    }};
};

template <>
struct engine::EnumTable<ItemAvailability> {
    static constexpr std::array<EnumEntry<ItemAvailability>, 3> entries{{
        {ItemAvailability::Locked, "Locked"},
        {ItemAvailability::OnSale, "OnSale"},
        {ItemAvailability::Available, "Available"},
    }};
};
