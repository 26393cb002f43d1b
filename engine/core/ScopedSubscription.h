#pragma once

#include <memory>

#include "engine/core/Event.h"

namespace engine {

/// Owns one subscription and unsubscribes it when it goes away; harmless if the event went first.
class ScopedSubscription {
public:
    ScopedSubscription() = default;

    // `id` must come from `event` (ids mean nothing to other events).
    template <class... Args>
    ScopedSubscription(Event<Args...>& event, SubscriptionId id) : list_(event.Watch()), id_(id) {}

    ScopedSubscription(ScopedSubscription&& other) noexcept;
    // Unsubscribes what this held before taking over.
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept;
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription();

    // Unsubscribes now; afterwards this holds nothing.
    void Reset();

    SubscriptionId id() const { return id_; }

private:
    // Watched weakly: once the event is gone there is nothing left to undo.
    std::weak_ptr<detail::HandlerListBase> list_;
    SubscriptionId id_;
};

}  // namespace engine
