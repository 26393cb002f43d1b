/*
 * Keeps passers-by moving: a routine visits the ways in turn, takes a random customer for a free
 * way and hands it over with a callback that brings it back. A customer thus goes from a pool slot
 * to a way and returns through ReleaseCustomer, which frees the slot for the next request.
 * GetCustomer and ReleaseCustomer share the in-use flags, so a customer taken must be released
 * once its walk is over.
 */
#include "game/customers/PassersController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

#include <utility>

namespace {

// Real seconds between two looks at the next way.
constexpr float MaxSpawnWait = 3.0f;

}  // namespace

void PassersController::SetCustomers(std::vector<engine::Ref<CustomerController>> value) {
    _customers = std::move(value);
    // Slots are laid out by template index, so new templates need a new pool. A passer still
    // walking then matches no slot and is destroyed on release.
    _customersPool.clear();
}

void PassersController::Play() {
    if (_ways.empty() || _customers.empty()) {
        return;
    }
    _isEnabled = true;
    // A Play soon after Stop finds the old cycle still waiting and lets it go on, so two cycles
    // never run side by side.
    if (!cycle_.IsRunning()) {
        cycle_ = StartRoutine(Cycle());
    }
}

engine::Routine PassersController::Cycle() {
    while (_isEnabled) {
        SendOnNextWay();
        const float wait = engine::Random::Range(0.0f, MaxSpawnWait);
        co_await engine::RealSeconds(wait);
        if (wait <= 0.0f) {
            // A zero wait would not yield, and every way may be busy.
            co_await engine::NextFrame();
        }
    }
    cycle_ = {};
}

void PassersController::SendOnNextWay() {
    if (_ways.empty()) {
        return;
    }
    // SetWays may have shortened the list since the last turn: index 4 with 3 ways becomes 1.
    nextWay_ %= static_cast<int>(_ways.size());
    PassersWay* way = _ways[nextWay_].get();
    // The turn moves on before the busy check, so a missing or busy way is passed over rather than
    // blocking the others.
    nextWay_ = (nextWay_ + 1) % static_cast<int>(_ways.size());
    if (way == nullptr || way->IsPlaying()) {
        return;
    }
    CustomerController* passer = GetRandomCustomer();
    if (passer == nullptr) {
        return;
    }
    // The way places its passer in local coordinates, so the passer has to be its child.
    passer->transform().SetParent(&way->transform(), false);
    passer->transform().SetLocalScale(engine::Vector3::one() * _customersScale);
    const engine::Ref<PassersController> self(*this);
    // Speed shrinks with size: speed 4 at scale 0.5 walks at 2.
    way->Move(*passer, _customersSpeed * _customersScale, [self](CustomerController& customer) {
        if (PassersController* controller = self.get()) {
            controller->ReleaseCustomer(customer);
        }
    });
}

CustomerController* PassersController::GetRandomCustomer() {
    if (_customers.empty()) {
        return nullptr;
    }
    CustomerController* customer =
        GetCustomer(engine::Random::Range(0, static_cast<int>(_customers.size())));
    if (customer != nullptr) {
        customer->RandomizeLook();
    }
    return customer;
}

CustomerController* PassersController::GetCustomer(int index) {
    if (index < 0 || index >= static_cast<int>(_customers.size())) {
        return nullptr;
    }
    const CustomerController* original = _customers[index].get();
    if (original == nullptr) {
        return nullptr;
    }
    if (_customersPool.empty()) {
        _customersPool.resize(_customers.size() * SlotsPerTemplate);
    }
    // Template 3 owns slots 6 and 7.
    const int first = index * SlotsPerTemplate;
    PoolSlot* chosen = nullptr;
    // Empty slots are filled first, so both instances exist before either is reused.
    for (int slot = first; slot < first + SlotsPerTemplate && chosen == nullptr; ++slot) {
        PoolSlot& candidate = _customersPool[slot];
        if (candidate.customer.get() == nullptr) {
            candidate.customer =
                engine::Ref<CustomerController>(engine::Instantiate(*original, &transform()));
            chosen = &candidate;
        }
    }
    for (int slot = first; slot < first + SlotsPerTemplate && chosen == nullptr; ++slot) {
        if (!_customersPool[slot].inUse) {
            chosen = &_customersPool[slot];
        }
    }
    if (chosen == nullptr) {
        // This extra one enters no slot, which is how ReleaseCustomer knows to destroy it.
        return engine::Instantiate(*original, &transform());
    }
    chosen->inUse = true;
    CustomerController* customer = chosen->customer.get();
    if (customer != nullptr) {
        customer->gameObject().SetActive(true);
    }
    return customer;
}

void PassersController::ReleaseCustomer(CustomerController& customer) {
    for (PoolSlot& slot : _customersPool) {
        if (slot.customer.get() == &customer) {
            customer.gameObject().SetActive(false);
            slot.inUse = false;
            return;
        }
    }
    engine::Destroy(&customer.gameObject());
}
