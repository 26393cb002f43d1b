#pragma once

#include "game/customers/CustomerController.h"
#include "game/customers/PassersWay.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

/// A straight way between two points in the way's local space, walked in a random direction.
class PassersLinearWay : public PassersWay {
public:
    bool IsPlaying() const override { return _customer.get() != nullptr; }
    void Move(CustomerController& customer, float speed, Callback callback) override;

    void OnDestroy() override;

    // Authored
    void SetLeftPoint(engine::Transform* value) { _leftPoint = value; }
    void SetRigthPoint(engine::Transform* value) { _rigthPoint = value; }

private:
    engine::Routine WalkRoutine();

    engine::Ref<engine::Transform> _leftPoint;
    engine::Ref<engine::Transform> _rigthPoint;

    // Run-time state
    engine::Ref<CustomerController> _customer;
    float _speed = 4.0f;
    Callback _callback;
};
