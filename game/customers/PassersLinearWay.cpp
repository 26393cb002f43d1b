/*
 * Walks one passer at a time from one end point to the other and gives it back through the
 * callback. Move stores the passer, speed and callback in fields and starts WalkRoutine, which
 * reads them from there, pauses, runs a linear tween and hands the passer over. The stored passer
 * doubles as the busy flag, so clearing it is what frees the way.
 */
#include "game/customers/PassersLinearWay.h"

#include "libs/extensions/Random.h"

#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <utility>

namespace {

// A passer stands at the start of the way this long (real time) before walking.
constexpr double StartPause = 1.0;

}  // namespace

void PassersLinearWay::Move(CustomerController& customer, float speed, Callback callback) {
    if (IsPlaying()) {
        if (callback) {
            callback(customer);
        }
        return;
    }
    _customer = customer;
    _speed = speed;
    _callback = std::move(callback);
    if (StartRoutine(WalkRoutine()).IsEmpty()) {
        // An inactive way walks nobody: the passer goes straight back.
        _customer = {};
        // The callback was moved into the field, so it is taken from there; emptying the field
        // first means it cannot be called a second time.
        if (Callback handBack = std::exchange(_callback, nullptr)) {
            handBack(customer);
        }
    }
}

engine::Routine PassersLinearWay::WalkRoutine() {
    engine::Transform* left = _leftPoint.get();
    engine::Transform* right = _rigthPoint.get();
    CustomerController* customer = _customer.get();
    // Also covers end points that were never set or no longer exist.
    if (left == nullptr || right == nullptr || customer == nullptr) {
        // Nothing to walk: the passer goes straight back.
        engine::Ref<CustomerController> passer = _customer;
        Callback callback = std::exchange(_callback, nullptr);
        _customer = {};
        if (CustomerController* live = passer.get(); live != nullptr && callback) {
            callback(*live);
        }
        co_return;
    }
    const bool leftToRight = Tovik::Random::FlipCoin();
    const engine::Vector3 start = leftToRight ? left->localPosition() : right->localPosition();
    const engine::Vector3 end = leftToRight ? right->localPosition() : left->localPosition();
    customer->transform().SetLocalPosition(start);
    // LookAt is given a world position, while the end point is local to the way, hence the
    // conversion.
    customer->transform().LookAt(transform().TransformPoint(end), engine::Vector3::up());

    co_await engine::RealSeconds(StartPause);
    // The passer may have been destroyed during the pause, so the pointer taken before it can't be
    // used again. With nobody to hand back, the callback is dropped uncalled.
    customer = _customer.get();
    if (customer == nullptr) {
        _callback = nullptr;
        co_return;
    }
    customer->Walk();
    // Distance over speed keeps the pace the same on ways of any length: 12 units at speed 4 take
    // 3 seconds. A zero or negative speed gives duration 0 instead of a division.
    const float duration = _speed > 0.0f ? engine::Vector3::Distance(start, end) / _speed : 0.0f;
    const engine::TweenRef walk = engine::Tween::MoveLocal(customer->transform(), end, duration)
                                      .SetEase(engine::Ease::Linear)
                                      .SetId(engine::TweenId(engine::Ref<PassersLinearWay>(*this)));
    // The tween also turns inactive when it is killed, so the passer is looked up again below.
    co_await engine::Until([walk] { return !walk.IsActive(); });

    if (CustomerController* arrived = _customer.get()) {
        arrived->Stay();
    }
    // The way is free before the callback runs, so the callback may send the next passer.
    const engine::Ref<CustomerController> passer = std::exchange(_customer, {});
    Callback callback = std::exchange(_callback, nullptr);
    if (CustomerController* live = passer.get(); live != nullptr && callback) {
        callback(*live);
    }
}

void PassersLinearWay::OnDestroy() {
    // The tween moves the passer's transform, not the way's, so it is found by the id WalkRoutine
    // gave it.
    engine::Tweens::Kill(engine::TweenId(engine::Ref<PassersLinearWay>(*this)));
}
