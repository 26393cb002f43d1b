/*
 * Maps each order category to the name shown to players, which can differ from the enumerator:
 * `Juice` gives "Smoothies" and `Brew` gives "Potions". The views point at string literals, so
 * callers may keep them.
 */
#include "game/customers/CategoryNames.h"

std::string_view CategoryNames::GetFor(OrdersCategory category) {
    switch (category) {
        case OrdersCategory::Burger:
            return "Burgers";
        case OrdersCategory::Juice:
            return "Smoothies";
        case OrdersCategory::Sweets:
            return "Sweets";
        case OrdersCategory::IceCream:
            return "Ice Cream";
        case OrdersCategory::Drinks:
            return "Drinks";
        case OrdersCategory::HorrorBurger:
            return "Creepy Burgers";
        case OrdersCategory::Brew:
            return "Potions";
        case OrdersCategory::Fresh:
            return "Fresh Juice";
        case OrdersCategory::Sorting:
            return "Sorting";
        case OrdersCategory::Scales:
            return "Scales";
        case OrdersCategory::Refrigerator:
            return "Fridge";
        case OrdersCategory::TrashRoom:
            return "Trash Room";
        case OrdersCategory::CandyShovel:
            return "Candy Shop";
        // A category added to the enum without a case here gets an empty name, and this default
        // keeps the compiler from warning about it.
        default:
            return {};
    }
}
