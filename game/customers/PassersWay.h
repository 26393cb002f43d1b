#pragma once

#include "engine/core/Behaviour.h"

#include <functional>

class CustomerController;

/// A way behind the shop on which one passer-by walks at a time.
class PassersWay : public engine::Behaviour {
public:
    using Callback = std::function<void(CustomerController&)>;

    virtual bool IsPlaying() const = 0;
    // A busy way hands the customer straight back through the callback.
    virtual void Move(CustomerController& customer, float speed, Callback callback) = 0;
};
