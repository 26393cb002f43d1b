#pragma once

#include "game/customers/CustomerController.h"

#include "game/shared/CustomerType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <vector>

class CustomersLibrary;

/// The endless line of customers at the counter: made from the customer library, walked up with
/// a staggered start, and topped up at the back whenever the first customer leaves. Positions and
/// angles are local to this component's transform; every tween on a customer has the customer as
/// its id.
class CustomersQueueController : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // The first customer; null on an empty line, which callers tolerate.
    CustomerController* CurrentCustomer() const;
    engine::Vector3 OrderRotation() const { return _orderRotation; }
    const std::vector<engine::Ref<CustomerController>>& Customers() const { return _customers; }

    // Line
    // Replaces any line there was with `length` customers at queue places 1 to length.
    void InitEndlessQueue(int length, CustomerType type);
    CustomerController* CreateRandomCustomer(int queueIndex);
    // Null, after an error line, when the library has no template for the type.
    CustomerController* CreateRandomCustomer(int queueIndex, CustomerType type);
    void EnsureNextCustomer(CustomerType type);
    // Keeps a matching customer; otherwise a new one takes the place (a place just past the end
    // appends). A customer that cannot be made leaves the old one in place and gives null.
    CustomerController* ReplaceCustomer(int queueIndex, CustomerType type);
    void ForceClear();

    // Movement
    void MoveLine(float delay);
    void TeleportCurrentCustomerToCashBox();
    void FreeCurrentCustomer(Callback callback);
    void FreeCurrentCustomerWithoutOrder(Callback callback);

    // Authored
    void SetOrderPosition(engine::Vector3 value) { _orderPosition = value; }
    void SetCashBoxShift(engine::Vector3 value) { _cashBoxShift = value; }
    void SetWalkAwayShift(engine::Vector3 value) { _walkAwayShift = value; }
    void SetNextCustomerShift(engine::Vector3 value) { _nextCustomerShift = value; }
    void SetOrderRotation(engine::Vector3 value) { _orderRotation = value; }
    void SetLineRotation(engine::Vector3 value) { _lineRotation = value; }
    void SetWalkAwayRotation(engine::Vector3 value) { _walkAwayRotation = value; }
    void SetWalkTime(float value) { _walkTime = value; }
    void SetTurnTime(float value) { _turnTime = value; }
    // Seam: the library asset unless one is set here.
    void SetLibrary(CustomersLibrary* value);

private:
    CustomersLibrary* Library() const;
    engine::Vector3 PlaceOf(int queueIndex) const;
    // Takes the first customer out of the line, or null on an empty line.
    engine::Ref<CustomerController> TakeCurrent();
    // The end of a walk away: the customer goes, the line is topped up, then the callback.
    void FinishLeaving(engine::Ref<CustomerController> customer, const Callback& callback);
    static void Discard(const engine::Ref<CustomerController>& customer);

    // Authored fields
    engine::Vector3 _orderPosition;
    engine::Vector3 _cashBoxShift;
    engine::Vector3 _walkAwayShift;
    engine::Vector3 _nextCustomerShift;
    engine::Vector3 _orderRotation;
    engine::Vector3 _lineRotation;
    engine::Vector3 _walkAwayRotation;
    float _walkTime = 1.0f;
    float _turnTime = 0.4f;

    // Run-time state
    std::vector<engine::Ref<CustomerController>> _customers;
    int _queueLength = -1;  // below 1: nobody joins when a customer leaves
    CustomerType _mainCustomerType = CustomerType::AnyCommon;
    engine::Ref<CustomersLibrary> library_;
};
