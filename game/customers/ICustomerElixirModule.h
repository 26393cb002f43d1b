#pragma once

#include "game/shared/LevelEnums.h"

#include "engine/core/Behaviour.h"

#include <functional>

class CustomerController;
class CustomersQueueController;

/// The brew customer's elixir effects, as a component on the customer's object. The controller
/// finds it with GetComponent and, without one, takes the plain reactions.
class ICustomerElixirModule : public engine::Behaviour {
public:
    // Before a brew order is played: Growth shrinks the customer, Strength makes it weak.
    virtual void PrepareCustomerForElixir(ElixirType elixirType, CustomerController& customer) = 0;
    // Runs the elixir's effect on the line's current customer as a routine hosted by the game
    // controller; `callback` once the effect has ended.
    virtual void ApplyElixir(ElixirType elixirType, CustomersQueueController& line,
                             std::function<void()> callback) = 0;
};
