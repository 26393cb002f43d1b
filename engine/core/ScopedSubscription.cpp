#include "engine/core/ScopedSubscription.h"

#include <utility>

namespace engine {

ScopedSubscription::ScopedSubscription(ScopedSubscription&& other) noexcept
    : list_(std::move(other.list_)), id_(std::exchange(other.id_, SubscriptionId{})) {}

ScopedSubscription& ScopedSubscription::operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) {
        Reset();
        list_ = std::move(other.list_);
        id_ = std::exchange(other.id_, SubscriptionId{});
    }
    return *this;
}

ScopedSubscription::~ScopedSubscription() {
    Reset();
}

void ScopedSubscription::Reset() {
    // Taken apart first: removing the handler may free captures that reach back to this object.
    const std::weak_ptr<detail::HandlerListBase> list = std::exchange(list_, {});
    const SubscriptionId id = std::exchange(id_, SubscriptionId{});
    if (const auto target = list.lock()) {
        target->Remove(id);
    }
}

}  // namespace engine
