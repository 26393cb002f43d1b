#pragma once

// What the engine knows of each exact component type, so that the frame loop, the contact
// delivery and component look-ups need no dynamic_cast per call.

#include <cstdint>
#include <type_traits>
#include <cstddef>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class Collider;
struct Collision;

namespace detail {

/// Hooks the engine calls often enough that it asks which ones a type really implements.
enum class Hook : std::uint16_t {
    FixedUpdate = 1 << 0,
    Update = 1 << 1,
    LateUpdate = 1 << 2,
    TriggerEnter = 1 << 3,
    TriggerStay = 1 << 4,
    TriggerExit = 1 << 5,
    CollisionEnter = 1 << 6,
    CollisionStay = 1 << 7,
    CollisionExit = 1 << 8,
};
using HookSet = std::uint16_t;

constexpr HookSet Bit(Hook hook) {
    return static_cast<HookSet>(hook);
}

constexpr HookSet ContactHooks = Bit(Hook::TriggerEnter) | Bit(Hook::TriggerStay) |
                                 Bit(Hook::TriggerExit) | Bit(Hook::CollisionEnter) |
                                 Bit(Hook::CollisionStay) | Bit(Hook::CollisionExit);

// A type keeps Behaviour's empty hook when naming the hook through it still names Behaviour's.
// A hook declared anywhere below Behaviour (also privately, where the name is out of reach) counts
// as implemented.
template <class D>
concept KeepsFixedUpdate = std::is_same_v<decltype(&D::FixedUpdate), void (Behaviour::*)()>;
template <class D>
concept KeepsUpdate = std::is_same_v<decltype(&D::Update), void (Behaviour::*)()>;
template <class D>
concept KeepsLateUpdate = std::is_same_v<decltype(&D::LateUpdate), void (Behaviour::*)()>;
template <class D>
concept KeepsTriggerEnter =
    std::is_same_v<decltype(&D::OnTriggerEnter), void (Behaviour::*)(Ref<Collider>)>;
template <class D>
concept KeepsTriggerStay =
    std::is_same_v<decltype(&D::OnTriggerStay), void (Behaviour::*)(Ref<Collider>)>;
template <class D>
concept KeepsTriggerExit =
    std::is_same_v<decltype(&D::OnTriggerExit), void (Behaviour::*)(Ref<Collider>)>;
template <class D>
concept KeepsCollisionEnter =
    std::is_same_v<decltype(&D::OnCollisionEnter), void (Behaviour::*)(const Collision&)>;
template <class D>
concept KeepsCollisionStay =
    std::is_same_v<decltype(&D::OnCollisionStay), void (Behaviour::*)(const Collision&)>;
template <class D>
concept KeepsCollisionExit =
    std::is_same_v<decltype(&D::OnCollisionExit), void (Behaviour::*)(const Collision&)>;

template <class D>
constexpr HookSet HooksOf() {
    if constexpr (!std::is_base_of_v<Behaviour, D>) {
        return 0;
    } else {
        const std::pair<bool, Hook> hooks[] = {
            {KeepsFixedUpdate<D>, Hook::FixedUpdate},
            {KeepsUpdate<D>, Hook::Update},
            {KeepsLateUpdate<D>, Hook::LateUpdate},
            {KeepsTriggerEnter<D>, Hook::TriggerEnter},
            {KeepsTriggerStay<D>, Hook::TriggerStay},
            {KeepsTriggerExit<D>, Hook::TriggerExit},
            {KeepsCollisionEnter<D>, Hook::CollisionEnter},
            {KeepsCollisionStay<D>, Hook::CollisionStay},
            {KeepsCollisionExit<D>, Hook::CollisionExit},
        };
        HookSet set = 0;
        for (const auto& [keeps, hook] : hooks) {
            if (!keeps) {
                set |= Bit(hook);
            }
        }
        return set;
    }
}

/// One exact component type: whether it is a behaviour, the hooks it implements, and the answers
/// to "is it a T" asked so far. Shared by every component of the type and never freed.
class ComponentKind {
public:
    ComponentKind(HookSet hooks, bool isBehaviour) : hooks_(hooks), isBehaviour_(isBehaviour) {}

    bool isBehaviour() const { return isBehaviour_; }
    HookSet hooks() const { return hooks_; }
    bool Implements(Hook hook) const { return (hooks_ & Bit(hook)) != 0; }

    // Whether components of this kind are a T; `sample` is one of them. The answer depends on the
    // exact type alone, so dynamic_cast runs once per kind and T.
    template <class T>
    bool Is(const Component& sample) const;

private:
    enum class Answer : std::uint8_t { Unknown, No, Yes };

    HookSet hooks_ = 0;
    bool isBehaviour_ = false;
    // A cache of answers, by the asked type's number.
    mutable std::vector<Answer> answers_;
};

// A small number for each type components are asked to be, handed out on first use.
std::size_t NextQueriedType();

template <class T>
std::size_t QueriedTypeNumber() {
    static const std::size_t number = NextQueriedType();
    return number;
}

template <class T>
bool ComponentKind::Is(const Component& sample) const {
    const std::size_t number = QueriedTypeNumber<T>();
    if (number >= answers_.size()) {
        answers_.resize(number + 1, Answer::Unknown);
    }
    Answer& answer = answers_[number];
    if (answer == Answer::Unknown) {
        answer = dynamic_cast<const T*>(&sample) != nullptr ? Answer::Yes : Answer::No;
    }
    return answer == Answer::Yes;
}

// The kind of the exact type `type`, made on first request.
const ComponentKind& RegisterKind(const std::type_info& type, HookSet hooks, bool isBehaviour);

template <class D>
const ComponentKind& KindOf() {
    return RegisterKind(typeid(D), HooksOf<D>(), std::is_base_of_v<Behaviour, D>);
}

}  // namespace detail
}  // namespace engine
