/*
 * Keeps a list of customers whose index is their place in the line, and moves them with tweens.
 * Customers are created one place behind their index, and MoveLine then walks each to the place
 * its index gives. A leaving customer drops out of the list at once but is destroyed only when its
 * walk ends; then a new one joins at the back and the caller's callback runs. Tweens carry the
 * customer as id, so discarding a customer can stop its movement first.
 */
#include "game/customers/CustomersQueueController.h"

#include "game/customers/CustomersLibrary.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/ErrorMacros.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <string>
#include <utility>

namespace {

// Each next customer in the line starts walking this much later than the one before.
constexpr float LineStagger = 0.3f;

std::string TypeName(CustomerType type) {
    const std::string_view name = engine::EnumTraits<CustomerType>::name(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

}  // namespace

CustomerController* CustomersQueueController::CurrentCustomer() const {
    return _customers.empty() ? nullptr : _customers.front().get();
}

void CustomersQueueController::SetLibrary(CustomersLibrary* value) {
    library_ = value;
}

// Falls back to the shared instance when no library was set or the one set no longer exists.
CustomersLibrary* CustomersQueueController::Library() const {
    if (CustomersLibrary* set = library_.get()) {
        return set;
    }
    return CustomersLibrary::Instance();
}

// Place 0 is the order position, and place 2 lies two shifts away from it.
engine::Vector3 CustomersQueueController::PlaceOf(int queueIndex) const {
    return _orderPosition + _nextCustomerShift * static_cast<float>(queueIndex);
}

// Line

void CustomersQueueController::InitEndlessQueue(int length, CustomerType type) {
    // The old customers must go before the new ones are added, since the loop below only appends.
    // A customer that cannot be made is skipped, which leaves the line shorter than the requested
    // length.
    ForceClear();
    _queueLength = length;
    _mainCustomerType = type;
    // The whole line starts one place behind where MoveLine brings it.
    for (int index = 1; index <= length; ++index) {
        if (CustomerController* customer = CreateRandomCustomer(index, type)) {
            _customers.emplace_back(*customer);
        }
    }
}

CustomerController* CustomersQueueController::CreateRandomCustomer(int queueIndex) {
    return CreateRandomCustomer(queueIndex, _mainCustomerType);
}

// Only creates and poses the customer; the caller must add it to the line. For a group type the
// library avoids the type it gave last, so customers made one after another tend to differ.
CustomerController* CustomersQueueController::CreateRandomCustomer(int queueIndex,
                                                                   CustomerType type) {
    CustomersLibrary* library = Library();
    const CustomerController* original = library != nullptr ? library->GetCustomer(type) : nullptr;
    if (original == nullptr) {
        engine::Log::Error(
            engine::Format("Failed to find a prefab of customer with type '{0}'", TypeName(type)));
        return nullptr;
    }
    // Parenting to this transform is what makes the local positions and rotations below relative
    // to the queue.
    CustomerController* customer = engine::Instantiate(*original, &transform());
    if (customer == nullptr) {
        return nullptr;
    }
    customer->RandomizeLook();
    customer->transform().SetLocalPosition(PlaceOf(queueIndex));
    customer->transform().SetLocalRotation(engine::Quaternion::Euler(_lineRotation));
    customer->ResetToIdle();
    return customer;
}

// Works on index 0, so on an empty line it appends the first customer.
void CustomersQueueController::EnsureNextCustomer(CustomerType type) {
    ReplaceCustomer(0, type);
}

CustomerController* CustomersQueueController::ReplaceCustomer(int queueIndex, CustomerType type) {
    const int count = static_cast<int>(_customers.size());
    // An index equal to the count is allowed and means append: in a line of 3, indexes 0 to 3 pass
    // and 4 fails.
    VENDEL_FAIL_COND_V(
        queueIndex < 0 || queueIndex > count, nullptr,
        engine::Format("queue index {0} is outside a line of {1}", queueIndex, count));
    if (queueIndex < count) {
        CustomerController* current = _customers[queueIndex].get();
        CustomersLibrary* library = Library();
        // The wanted type may be a group, so a Boy already in place satisfies AnyCommon and stays.
        // An entry whose customer is gone falls through and is replaced.
        if (current != nullptr && library != nullptr &&
            library->IsCustomerTypeMatched(current->CustomerType(), type)) {
            return current;
        }
    }
    // The replacement is made before the old customer is discarded, so a failure leaves the line
    // unchanged. It appears directly at its index's place and needs no MoveLine to get there.
    CustomerController* replacement = CreateRandomCustomer(queueIndex, type);
    if (replacement == nullptr) {
        return nullptr;
    }
    if (queueIndex == count) {
        _customers.emplace_back(*replacement);
    } else {
        Discard(_customers[queueIndex]);
        _customers[queueIndex] = engine::Ref<CustomerController>(*replacement);
    }
    return replacement;
}

// Leaves the queue length and main type as they are.
void CustomersQueueController::ForceClear() {
    for (const engine::Ref<CustomerController>& customer : _customers) {
        Discard(customer);
    }
    _customers.clear();
}

void CustomersQueueController::Discard(const engine::Ref<CustomerController>& customer) {
    // Killing by id comes first so that no tween keeps driving a transform that is about to be
    // destroyed. It needs only the reference, so it also runs when the customer is already gone.
    engine::Tweens::Kill(engine::TweenId(customer));
    if (CustomerController* live = customer.get()) {
        engine::Destroy(&live->gameObject());
    }
}

// Movement

void CustomersQueueController::MoveLine(float delay) {
    // Each customer walks to the place of its current index. After the first has been taken out,
    // the former second has index 0 and so walks to the order position.
    for (int index = 0; index < static_cast<int>(_customers.size()); ++index) {
        CustomerController* customer = _customers[index].get();
        if (customer == nullptr) {
            continue;
        }
        // The completion callback holds a reference and copies of the turn values instead of raw
        // pointers, because the customer may be destroyed before the walk ends.
        const engine::Ref<CustomerController> ref(*customer);
        const bool first = index == 0;
        const engine::Vector3 turn = _orderRotation;
        const float turnTime = _turnTime;
        customer->Walk();
        // With a delay of 1, the customer at index 2 starts moving at 1 + 0.3 * 2 = 1.6. The walk
        // animation was already requested above, without that delay.
        engine::Tween::MoveLocal(customer->transform(), PlaceOf(index), _walkTime)
            .SetEase(engine::Ease::OutQuad)
            .SetDelay(delay + LineStagger * static_cast<float>(index))
            .SetId(engine::TweenId(ref))
            .OnComplete([ref, first, turn, turnTime] {
                CustomerController* arrived = ref.get();
                if (arrived == nullptr) {
                    return;
                }
                arrived->Stay();
                // Only the customer at the order position turns to the order rotation; the others
                // keep their line rotation.
                if (first) {
                    engine::Tween::RotateLocal(arrived->transform(), turn, turnTime)
                        .SetEase(engine::Ease::OutQuad)
                        .SetId(engine::TweenId(ref));
                }
            });
    }
}

void CustomersQueueController::TeleportCurrentCustomerToCashBox() {
    if (CustomerController* customer = CurrentCustomer()) {
        customer->transform().SetLocalPosition(_orderPosition + _cashBoxShift);
    }
}

// The reference is copied before the erase, which moves every later customer down one index.
// CurrentCustomer therefore gives the next customer straight away, while this one is still walking
// off.
engine::Ref<CustomerController> CustomersQueueController::TakeCurrent() {
    if (_customers.empty()) {
        return {};
    }
    engine::Ref<CustomerController> customer = _customers.front();
    _customers.erase(_customers.begin());
    return customer;
}

void CustomersQueueController::FreeCurrentCustomer(Callback callback) {
    const engine::Ref<CustomerController> customer = TakeCurrent();
    CustomerController* live = customer.get();
    if (live == nullptr) {
        // With nobody to walk away, the top-up and the callback happen immediately, inside this
        // call.
        FinishLeaving(customer, callback);
        return;
    }
    // No "Walk" here: the hand-over's states carry the animation on.
    const engine::Ref<CustomersQueueController> self(*this);
    engine::Tween::MoveLocal(live->transform(), _orderPosition + _walkAwayShift, _walkTime)
        .SetEase(engine::Ease::InQuad)
        .SetId(engine::TweenId(customer))
        .OnComplete([self, customer, callback = std::move(callback)] {
            // The queue may be destroyed during the walk; in that case neither the top-up nor the
            // callback runs.
            if (CustomersQueueController* queue = self.get()) {
                queue->FinishLeaving(customer, callback);
            }
        });
}

void CustomersQueueController::FreeCurrentCustomerWithoutOrder(Callback callback) {
    const engine::Ref<CustomerController> customer = TakeCurrent();
    CustomerController* live = customer.get();
    if (live == nullptr) {
        FinishLeaving(customer, callback);
        return;
    }
    // Turn and walk are separate tweens, and the walk is delayed by the turn time so they run one
    // after the other. With the default times the customer turns for 0.4 and then moves for 1.0,
    // so the callback comes after 1.4.
    engine::Tween::RotateLocal(live->transform(), _walkAwayRotation, _turnTime)
        .SetEase(engine::Ease::InQuad)
        .SetId(engine::TweenId(customer));
    live->Walk();
    const engine::Ref<CustomersQueueController> self(*this);
    engine::Tween::MoveLocal(live->transform(), _orderPosition + _walkAwayShift, _walkTime)
        .SetEase(engine::Ease::InQuad)
        .SetDelay(_turnTime)
        .SetId(engine::TweenId(customer))
        .OnComplete([self, customer, callback = std::move(callback)] {
            if (CustomersQueueController* queue = self.get()) {
                queue->FinishLeaving(customer, callback);
            }
        });
}

// The top-up comes before the callback, so the callback already sees the new customer in the line
// and can call MoveLine for everyone.
void CustomersQueueController::FinishLeaving(engine::Ref<CustomerController> customer,
                                             const Callback& callback) {
    if (CustomerController* live = customer.get()) {
        engine::Destroy(&live->gameObject());
    }
    if (_queueLength > 0) {
        // In a line of 4, the three left behind still stand at places 1 to 3 if the line has not
        // moved, so the newcomer takes place 4. It gets index 3, and the next MoveLine brings it
        // to place 3.
        if (CustomerController* joining = CreateRandomCustomer(_queueLength, _mainCustomerType)) {
            _customers.emplace_back(*joining);
        }
    }
    if (callback) {
        callback();
    }
}
