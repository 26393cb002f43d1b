/*
 * Defines the order categories and the table that pairs each value with its name. Values run from
 * 2 to 23 with gaps, so an array indexed by them needs 24 slots although there are 20 categories.
 */
#pragma once

#include "engine/core/EnumTraits.h"

#include <array>

/// The order category a customer's order part is drawn from. Sparse: there is no 0, 1, 6 or 7,
/// and the value indexes the per-category odds and the saved set of unlocked categories.
enum class OrdersCategory : int {
    Burger = 2,
    Juice = 3,
    Sweets = 4,
    IceCream = 5,
    Drinks = 8,
    HorrorBurger = 9,
    Brew = 10,
    Fresh = 11,
    Sorting = 12,
    Scales = 13,
    Refrigerator = 14,
    TrashRoom = 15,
    CandyShovel = 16,
    SushiCircle = 17,
    // Shared names do not mean shared numbers with ItemCategory: Donuts is 18 here but 15 there,
    // and 15 here is TrashRoom, so a cast between the two enums picks the wrong category.
    Donuts = 18,
    Memorizer = 19,
    HorrorIceCream = 20,
    HorrorRefrigerator = 21,
    HorrorDonuts = 22,
    HorrorMemorizer = 23,
};

template <>
struct engine::EnumTable<OrdersCategory> {
    // The size counts rows and is unrelated to the highest value, 23; a new category raises it by
    // one.
    static constexpr std::array<EnumEntry<OrdersCategory>, 20> entries{{
        {OrdersCategory::Burger, "Burger"},
        {OrdersCategory::Juice, "Juice"},
        {OrdersCategory::Sweets, "Sweets"},
        {OrdersCategory::IceCream, "IceCream"},
        {OrdersCategory::Drinks, "Drinks"},
        {OrdersCategory::HorrorBurger, "HorrorBurger"},
        {OrdersCategory::Brew, "Brew"},
        {OrdersCategory::Fresh, "Fresh"},
        {OrdersCategory::Sorting, "Sorting"},
        {OrdersCategory::Scales, "Scales"},
        {OrdersCategory::Refrigerator, "Refrigerator"},
        {OrdersCategory::TrashRoom, "TrashRoom"},
        {OrdersCategory::CandyShovel, "CandyShovel"},
        {OrdersCategory::SushiCircle, "SushiCircle"},
        {OrdersCategory::Donuts, "Donuts"},
        {OrdersCategory::Memorizer, "Memorizer"},
        {OrdersCategory::HorrorIceCream, "HorrorIceCream"},
        {OrdersCategory::HorrorRefrigerator, "HorrorRefrigerator"},
        {OrdersCategory::HorrorDonuts, "HorrorDonuts"},
        {OrdersCategory::HorrorMemorizer, "HorrorMemorizer"},
    }};
};
