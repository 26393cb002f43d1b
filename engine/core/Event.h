#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/UsageError.h"

namespace engine {

class ScopedSubscription;

/// Names one subscription of the event that issued it; a default id names none.
struct SubscriptionId {
    std::uint64_t value = 0;

    explicit operator bool() const { return value != 0; }
    friend bool operator==(SubscriptionId, SubscriptionId) = default;
};

namespace detail {

/// What a scoped subscription needs of a handler list, whatever its handler type.
class HandlerListBase {
public:
    virtual ~HandlerListBase() = default;
    virtual bool Remove(SubscriptionId id) = 0;
};

/// An object's address plus one of its methods, so a bound handler can be found again.
class MethodKey {
public:
    MethodKey() = default;

    template <class U, class M>
    MethodKey(const U* target, M method) : target_(target), type_(typeid(M)) {
        static_assert(std::is_member_function_pointer_v<M>);
        static_assert(sizeof(M) <= sizeof(bytes_));
        std::memcpy(bytes_.data(), &method, sizeof(M));
        same_ = &SameMethod<M>;
    }

    bool Matches(const MethodKey& other) const {
        return target_ != nullptr && target_ == other.target_ && type_ == other.type_ &&
               same_(*this, other);
    }

private:
    template <class M>
    static bool SameMethod(const MethodKey& a, const MethodKey& b) {
        M first = nullptr;
        M second = nullptr;
        std::memcpy(&first, a.bytes_.data(), sizeof(M));
        std::memcpy(&second, b.bytes_.data(), sizeof(M));
        return first == second;
    }

    const void* target_ = nullptr;
    std::type_index type_{typeid(void)};
    bool (*same_)(const MethodKey&, const MethodKey&) = nullptr;
    // A member pointer is at most two words with the single inheritance we allow.
    std::array<unsigned char, 2 * sizeof(void*)> bytes_{};
};

/// The subscriptions of one event, in subscription order, safe to change while being raised.
template <class Handler>
class HandlerList final : public HandlerListBase {
public:
    SubscriptionId Add(Handler handler, InstanceId owner, MethodKey method) {
        auto entry = std::make_unique<Entry>();
        entry->id = SubscriptionId{nextId_++};
        entry->handler = std::move(handler);
        entry->owner = owner;
        entry->method = method;
        const SubscriptionId id = entry->id;
        entries_.push_back(std::move(entry));
        return id;
    }

    bool Remove(SubscriptionId id) override {
        // Ids grow with each subscription and removal keeps the order, so the list stays sorted.
        const auto it =
            std::lower_bound(entries_.begin(), entries_.end(), id.value,
                             [](const std::unique_ptr<Entry>& entry, std::uint64_t value) {
                                 return entry->id.value < value;
                             });
        if (it == entries_.end() || (*it)->id != id || (*it)->removed) {
            return false;
        }
        MarkRemoved(**it);
        CompactIfIdle();
        return true;
    }

    bool RemoveLatest(const MethodKey& method, InstanceId owner) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            Entry& entry = **it;
            if (!entry.removed && entry.owner == owner && entry.method.Matches(method)) {
                MarkRemoved(entry);
                CompactIfIdle();
                return true;
            }
        }
        return false;
    }

    void Clear() {
        for (const auto& entry : entries_) {
            if (!entry->removed) {
                MarkRemoved(*entry);
            }
        }
        CompactIfIdle();
    }

    std::size_t count() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(),
                          [](const auto& entry) { return !entry->removed && OwnerAlive(*entry); }));
    }

    template <class Call>
    void Dispatch(const Call& call) {
        const RaiseScope scope(*this);
        // Handlers subscribed from here on wait for the next raise.
        const std::uint64_t end = nextId_;
        // By index, re-reading the vector each step: a handler may subscribe and reallocate it.
        // The entry itself stays put, and removed ones are freed only once no raise is running.
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            Entry& entry = *entries_[i];
            if (entry.id.value >= end) {
                break;
            }
            if (entry.removed) {
                continue;
            }
            if (!OwnerAlive(entry)) {
                MarkRemoved(entry);
                continue;
            }
            call(entry.handler);
        }
    }

private:
    struct Entry {
        SubscriptionId id;
        Handler handler;
        InstanceId owner = 0;  // 0: bound to no object
        MethodKey method;      // empty unless bound to a method
        bool removed = false;
    };

    /// Marks a raise in progress; the last one out frees what was removed meanwhile.
    class RaiseScope {
    public:
        explicit RaiseScope(HandlerList& list) : list_(list) { ++list_.depth_; }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        // Runs during unwinding too, so an escaping exception leaves no raise open.
        ~RaiseScope() {
            --list_.depth_;
            list_.CompactIfIdle();
        }

    private:
        HandlerList& list_;
    };

    static bool OwnerAlive(const Entry& entry) {
        return entry.owner == 0 || detail::LookupLive(entry.owner) != nullptr;
    }

    void MarkRemoved(Entry& entry) {
        entry.removed = true;
        ++removedCount_;
    }

    void CompactIfIdle() {
        // Each entry leaves the vector before it is freed: a handler's captures may reach back into
        // this list from their destructors. Searching from the back makes a clear linear.
        while (depth_ == 0 && removedCount_ > 0) {
            const auto it = std::find_if(entries_.rbegin(), entries_.rend(),
                                         [](const auto& entry) { return entry->removed; });
            std::unique_ptr<Entry> dead = std::move(*it);
            entries_.erase(std::next(it).base());
            --removedCount_;
            dead.reset();
        }
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    std::size_t removedCount_ = 0;
    int depth_ = 0;
};

/// The subscription side shared by both kinds of event.
template <class R, class... Args>
class EventCore {
public:
    using Handler = std::function<R(Args...)>;

    EventCore() = default;
    // Subscribers listen to the original: a copy (a cloned component's event) starts with none.
    EventCore(const EventCore&) {}
    EventCore& operator=(const EventCore&) = delete;
    EventCore(EventCore&&) noexcept = default;
    EventCore& operator=(EventCore&& other) noexcept {
        if (this != &other) {
            Clear();
            list_ = std::move(other.list_);
        }
        return *this;
    }
    // Clearing first stops a raise of this event that is still running.
    ~EventCore() { Clear(); }

    SubscriptionId Subscribe(Handler handler) { return Add(std::move(handler), 0, {}); }

    // Dropped once the owner dies; a missing or destroyed owner subscribes nothing.
    SubscriptionId Subscribe(Handler handler, Ref<Object> owner) {
        if (!owner) {
            return {};
        }
        return Add(std::move(handler), owner.instanceId(), {});
    }

    // An owner derived from Object drops out when it dies; any other owner must unsubscribe
    // before it goes.
    template <class T, class U>
    requires std::is_base_of_v<U, T> SubscriptionId Subscribe(T& owner, R (U::*method)(Args...)) {
        RequireMethod(method != nullptr);
        U* target = &owner;
        return AddBound(owner, MethodKey(static_cast<const U*>(target), method),
                        [target, method](Args... args) -> R {
                            return (target->*method)(std::forward<Args>(args)...);
                        });
    }

    template <class T, class U>
    requires std::is_base_of_v<U, T> SubscriptionId Subscribe(const T& owner,
                                                              R (U::*method)(Args...) const) {
        RequireMethod(method != nullptr);
        const U* target = &owner;
        return AddBound(owner, MethodKey(target, method), [target, method](Args... args) -> R {
            return (target->*method)(std::forward<Args>(args)...);
        });
    }

    // False when the id names nothing subscribed here.
    bool Unsubscribe(SubscriptionId id) { return list_ != nullptr && list_->Remove(id); }

    // Removes the latest subscription of this owner and method; false when there is none.
    template <class T, class U>
    requires std::is_base_of_v<U, T>
    bool Unsubscribe(T& owner, R (U::*method)(Args...)) {
        const U* target = &owner;
        return list_ != nullptr && list_->RemoveLatest(MethodKey(target, method), OwnerId(owner));
    }

    template <class T, class U>
    requires std::is_base_of_v<U, T>
    bool Unsubscribe(const T& owner, R (U::*method)(Args...) const) {
        const U* target = &owner;
        return list_ != nullptr && list_->RemoveLatest(MethodKey(target, method), OwnerId(owner));
    }

    // During a raise, the handlers not yet called are skipped.
    void Clear() {
        if (list_ != nullptr) {
            list_->Clear();
        }
    }

    // Live subscriptions: those of dead owners no longer count.
    std::size_t count() const { return list_ != nullptr ? list_->count() : 0; }

protected:
    template <class Call>
    void Dispatch(const Call& call) {
        // A handler may destroy this event; the list lives on until the raise is over, and
        // nothing here touches `this` once the handlers start.
        const std::shared_ptr<HandlerList<Handler>> list = list_;
        if (list != nullptr) {
            list->Dispatch(call);
        }
    }

private:
    friend class engine::ScopedSubscription;

    template <class T>
    static InstanceId OwnerId(const T& owner) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return owner.instanceId();
        } else {
            return 0;
        }
    }

    static void RequireMethod(bool present) {
        if (!present) {
            throw UsageError("Event: cannot subscribe a null method");
        }
    }

    template <class T>
    SubscriptionId AddBound(const T& owner, MethodKey key, Handler handler) {
        if constexpr (std::is_base_of_v<Object, T>) {
            if (owner.IsDestroyed()) {
                return {};
            }
        }
        return Add(std::move(handler), OwnerId(owner), key);
    }

    SubscriptionId Add(Handler handler, InstanceId owner, MethodKey method) {
        if (!handler) {
            throw UsageError("Event: cannot subscribe an empty handler");
        }
        if (list_ == nullptr) {
            list_ = std::make_shared<HandlerList<Handler>>();
        }
        return list_->Add(std::move(handler), owner, method);
    }

    std::weak_ptr<HandlerListBase> Watch() const { return list_; }

    // Shared, not unique: a running raise and the scoped subscriptions must survive this event.
    std::shared_ptr<HandlerList<Handler>> list_;
};

}  // namespace detail

/// Something that happens: handlers `void(Args...)` run in subscription order on each raise.
template <class... Args>
class Event : public detail::EventCore<void, Args...> {
public:
    // Does not catch: an exception goes to the caller, and the later handlers are not called.
    void Raise(Args... args) {
        this->Dispatch([&](const std::function<void(Args...)>& handler) { handler(args...); });
    }
};

/// A question put to every handler: `RaiseAll` asks them all, without short-circuit, and ORs.
template <class... Args>
class Event<bool(Args...)> : public detail::EventCore<bool, Args...> {
public:
    bool RaiseAll(Args... args) {
        bool any = false;
        this->Dispatch([&](const std::function<bool(Args...)>& handler) {
            if (handler(args...)) {
                any = true;
            }
        });
        return any;
    }
};

}  // namespace engine
