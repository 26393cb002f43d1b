#pragma once

#include "game/customers/CustomerController.h"
#include "game/customers/PassersWay.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

/// Passers-by behind the shop: random customers sent along the ways, one per way at a time, from
/// a pool of two instances per template. Stopping lets walking passers finish their way.
class PassersController : public engine::Behaviour {
public:
    /// One pooled passer and whether a way is walking it.
    struct PoolSlot {
        engine::Ref<CustomerController> customer;
        bool inUse = false;
    };

    // Does nothing without ways or templates.
    void Play();
    // The cycle ends at its next tick.
    void Stop() { _isEnabled = false; }
    bool IsEnabled() const { return _isEnabled; }
    bool IsCycleRunning() const { return cycle_.IsRunning(); }

    CustomerController* GetRandomCustomer();
    // A pooled instance of template `index`, or an extra one when both of its slots are in use;
    // null for an index outside the templates.
    CustomerController* GetCustomer(int index);
    // Pooled passers are put away, extra ones destroyed.
    void ReleaseCustomer(CustomerController& customer);
    const std::vector<PoolSlot>& Pool() const { return _customersPool; }

    // Authored
    void SetCustomers(std::vector<engine::Ref<CustomerController>> value);
    void SetWays(std::vector<engine::Ref<PassersWay>> value) { _ways = std::move(value); }
    void SetCustomersSpeed(float value) { _customersSpeed = value; }
    void SetCustomersScale(float value) { _customersScale = value; }

private:
    static constexpr int SlotsPerTemplate = 2;

    engine::Routine Cycle();
    void SendOnNextWay();

    // Authored fields
    std::vector<engine::Ref<CustomerController>> _customers;
    std::vector<engine::Ref<PassersWay>> _ways;
    float _customersSpeed = 1.0f;
    float _customersScale = 1.0f;

    // Run-time state
    bool _isEnabled = false;
    std::vector<PoolSlot> _customersPool;
    engine::RoutineHandle cycle_;
    int nextWay_ = 0;
};
