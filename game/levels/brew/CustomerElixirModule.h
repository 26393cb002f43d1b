#pragma once

#include "game/customers/CustomerController.h"
#include "game/customers/ICustomerElixirModule.h"
#include "game/shared/CustomerType.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class CustomersQueueController;

/// The potion's effect on a brew customer: prepares the customer when the order is shown
/// (shrunk for Growth, weak for Strength) and plays the effect after the part is served, then
/// hands control back to the order cycle.
class CustomerElixirModule : public ICustomerElixirModule {
public:
    static constexpr float ReducedGrowth = 0.6f;
    static constexpr float IncreasedGrowth = 1.35f;
    // Scaled seconds.
    static constexpr float StartWait = 1.0f;
    static constexpr float TransformationWait = 0.2f;
    static constexpr float GrowthTime = 0.4f;
    // Real seconds the invisible customer stays before the cycle goes on.
    static constexpr float InvisibilityWait = 1.0f;
    // Scaled seconds a reaction may take to reach its callback point before the effect gives
    // up on it; a reaction without the event must not stall the order.
    static constexpr float ReactionTimeout = 6.0f;
    static constexpr engine::Vector3 StrengthFxOffset{-0.5f, -0.6f, 0.0f};

    // Authored set-up
    CustomerType BeautyCustomerType() const { return _beautyCustomerType; }
    void SetBeautyCustomerType(CustomerType value) { _beautyCustomerType = value; }
    // The customer the effects act on: this object's when unset or gone; after a replacement,
    // the new customer.
    CustomerController* Customer();
    void SetCustomer(engine::Ref<CustomerController> value) { _customer = value; }

    void PrepareCustomerForElixir(ElixirType elixirType, CustomerController& customer) override;
    void ApplyElixir(ElixirType elixirType, CustomersQueueController& line,
                     std::function<void()> callback) override;

private:
    static engine::Routine ElixirRoutine(engine::Ref<CustomerElixirModule> self, ElixirType type,
                                         engine::Ref<CustomersQueueController> line,
                                         std::function<void()> callback);
    // Plays a copy of the customer's transformation effect that removes itself when done.
    static void PlayTransformationFx(CustomerController& customer);
    // The reaction with its callback at the reaction's callback point, or after the timeout.
    static void ReactWithTimeout(CustomerController& customer, CustomerReactionType reaction,
                                 std::function<void()> callback);

    CustomerType _beautyCustomerType = CustomerType::Girl;
    engine::Ref<CustomerController> _customer;
};
