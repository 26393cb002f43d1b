/*
 * Defines the customer types and the table that pairs each value with its name.
 */
#pragma once

#include "engine/core/EnumTraits.h"

#include <array>

/// Which customer may place an order. 100 and above are groups; the customer library decides
/// which single types each group holds.
enum class CustomerType : int {
    Boy = 0,
    Girl = 1,
    Man = 2,
    Woman = 3,
    WizardBoy = 4,
    Vampire = 5,
    Witch = 6,
    ZombieBoy = 7,
    ZombieGirl = 8,
    // Groups start well above the single types, so a listed value below 100 is one concrete
    // customer.
    Any = 100,
    AnyCommon = 101,
    AnyHorrible = 102,
    AnyUndead = 103,
};

template <>
struct engine::EnumTable<CustomerType> {
    // A new type needs its own row and a larger size here; more rows than the size do not compile.
    static constexpr std::array<EnumEntry<CustomerType>, 13> entries{{
        {CustomerType::Boy, "Boy"},
        {CustomerType::Girl, "Girl"},
        {CustomerType::Man, "Man"},
        {CustomerType::Woman, "Woman"},
        {CustomerType::WizardBoy, "WizardBoy"},
        {CustomerType::Vampire, "Vampire"},
        {CustomerType::Witch, "Witch"},
        {CustomerType::ZombieBoy, "ZombieBoy"},
        {CustomerType::ZombieGirl, "ZombieGirl"},
        {CustomerType::Any, "Any"},
        {CustomerType::AnyCommon, "AnyCommon"},
        {CustomerType::AnyHorrible, "AnyHorrible"},
        {CustomerType::AnyUndead, "AnyUndead"},
    }};
};
