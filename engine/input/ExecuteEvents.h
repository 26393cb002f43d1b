#pragma once

#include <exception>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/PointerEventData.h"

namespace engine {

namespace detail {

/// How to deliver one kind of pointer event; one specialisation per handler interface.
template <class H>
struct EventCall;

template <>
struct EventCall<IPointerDownHandler> {
    static constexpr std::string_view Name = "OnPointerDown";
    static void Call(IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); }
};
template <>
struct EventCall<IPointerUpHandler> {
    static constexpr std::string_view Name = "OnPointerUp";
    static void Call(IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); }
};
template <>
struct EventCall<IPointerClickHandler> {
    static constexpr std::string_view Name = "OnPointerClick";
    static void Call(IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); }
};
template <>
struct EventCall<IPointerEnterHandler> {
    static constexpr std::string_view Name = "OnPointerEnter";
    static void Call(IPointerEnterHandler& h, PointerEventData& d) { h.OnPointerEnter(d); }
};
template <>
struct EventCall<IPointerExitHandler> {
    static constexpr std::string_view Name = "OnPointerExit";
    static void Call(IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); }
};
template <>
struct EventCall<IBeginDragHandler> {
    static constexpr std::string_view Name = "OnBeginDrag";
    static void Call(IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); }
};
template <>
struct EventCall<IDragHandler> {
    static constexpr std::string_view Name = "OnDrag";
    static void Call(IDragHandler& h, PointerEventData& d) { h.OnDrag(d); }
};
template <>
struct EventCall<IEndDragHandler> {
    static constexpr std::string_view Name = "OnEndDrag";
    static void Call(IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); }
};

// An enabled behaviour on an active object in a scene; a plain component on such an object.
bool MayReceiveEvents(const Component& component);
void ReportHandlerException(const std::exception& error, std::string_view event,
                            const Component& handler);
// An end-drag sent to the drag receiver with the live data of a drag ends that drag for the
// event system; true when it did.
bool NoteEndDragSent(const GameObject& target, const PointerEventData& data);

template <class H>
std::vector<Ref<Component>> EventReceivers(const GameObject& go) {
    std::vector<Ref<Component>> receivers;
    for (H* handler : go.GetComponents<H>()) {
        // Handlers are mixed into components, so the cross-cast always lands on one.
        auto* component = dynamic_cast<Component*>(handler);
        if (component != nullptr && MayReceiveEvents(*component)) {
            receivers.emplace_back(component);
        }
    }
    return receivers;
}

}  // namespace detail

/// Delivery of pointer events to the handlers mixed into an object's components.
namespace ExecuteEvents {

// Every enabled H on `go` itself (no bubbling), in component order; false when it has none. A
// handler that throws is logged and the next one still runs; one that an earlier handler
// destroyed or disabled is skipped.
template <class H>
bool Execute(const Ref<GameObject>& go, PointerEventData& data) {
    const GameObject* target = go.get();
    if (target == nullptr) {
        return false;
    }
    // Collected first: handlers may add, remove or destroy components as they run.
    const std::vector<Ref<Component>> receivers = detail::EventReceivers<H>(*target);
    bool endedLiveDrag = false;
    if constexpr (std::is_same_v<H, IEndDragHandler>) {
        // Noted before the calls, so a handler that cancels the drag again changes nothing.
        endedLiveDrag = detail::NoteEndDragSent(*target, data);
    }
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.get();
        if (component == nullptr || !detail::MayReceiveEvents(*component)) {
            continue;
        }
        try {
            detail::EventCall<H>::Call(*dynamic_cast<H*>(component), data);
        } catch (const std::exception& error) {
            detail::ReportHandlerException(error, detail::EventCall<H>::Name, *component);
        }
    }
    if (endedLiveDrag) {
        data.dragging = false;
    }
    return !receivers.empty();
}

// The nearest ancestor-or-self of `go` with an enabled H, or nullptr.
template <class H>
GameObject* GetEventHandler(const Ref<GameObject>& go) {
    for (Transform* t = go ? &go->transform() : nullptr; t != nullptr; t = t->parent()) {
        GameObject& candidate = t->gameObject();
        if (!detail::EventReceivers<H>(candidate).empty()) {
            return &candidate;
        }
    }
    return nullptr;
}

// Delivers to the nearest ancestor-or-self of `go` with an enabled H and returns it (nullptr
// when none handled it, or when the handling object destroyed itself).
template <class H>
GameObject* ExecuteHierarchy(const Ref<GameObject>& go, PointerEventData& data) {
    // The chain is taken first: a handler may reparent or destroy objects in it.
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = go ? &go->transform() : nullptr; t != nullptr; t = t->parent()) {
        chain.emplace_back(&t->gameObject());
    }
    for (const Ref<GameObject>& link : chain) {
        if (Execute<H>(link, data)) {
            return link.get();
        }
    }
    return nullptr;
}

}  // namespace ExecuteEvents
}  // namespace engine
