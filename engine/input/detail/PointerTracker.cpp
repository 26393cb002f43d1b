#include "engine/input/detail/PointerTracker.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/Input.h"

namespace engine::detail {

struct PointerTracker::Press {
    std::unique_ptr<PointerEventData> data = std::make_unique<PointerEventData>();
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    RaycastResult pressRaycast;
    RaycastResult currentRaycast;
    Ref<GameObject> pressHit;      // the object first under the finger at press
    Ref<GameObject> pressTarget;   // what took the pointer-down, else the click handler
    Ref<GameObject> clickHandler;  // fixed at press; a click needs the same one at release
    Ref<GameObject> dragReceiver;  // fixed at press
    Ref<GameObject> enter;         // the object hover last saw under the finger
    std::vector<Ref<GameObject>>
        hovered;  // enter and its ancestors that got an enter, nearest first
    bool eligibleForClick = true;
    bool dragging = false;     // a drag began during this press
    bool dragEnded = false;    // its one end-drag has been sent, by us or by the game
    bool dragBlocked = false;  // cancelled before it began
    bool releasing = false;
    bool released = false;
};

namespace {

bool Contains(const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& go) {
    return std::find(list.begin(), list.end(), go) != list.end();
}

// `go` and its ancestors, nearest first.
std::vector<Ref<GameObject>> ChainOf(const Ref<GameObject>& go) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = go ? &go->transform() : nullptr; t != nullptr; t = t->parent()) {
        chain.emplace_back(&t->gameObject());
    }
    return chain;
}

bool IsUnder(const GameObject& go, const GameObject* root) {
    return root != nullptr && go.transform().IsChildOf(root->transform());
}

}  // namespace

PointerTracker::PointerTracker(EventSystem& owner) : owner_(owner) {}

PointerTracker::~PointerTracker() = default;

bool PointerTracker::Dispatching() const {
    return owner_.isActiveAndEnabled();
}

bool PointerTracker::Stopped(const Press& press) const {
    return press.released || !Dispatching();
}

PointerTracker::Press* PointerTracker::Find(int pointerId) const {
    for (const auto& press : presses_) {
        if (!press->released && press->pointerId == pointerId) {
            return press.get();
        }
    }
    return nullptr;
}

void PointerTracker::ProcessFrame() {
    // No handler of an earlier frame is still running, so finished presses can go.
    retired_.clear();
    if (!Dispatching()) {
        return;
    }
    std::vector<Touch> touches;
    for (int i = 0; i < Input::touchCount(); ++i) {
        touches.push_back(Input::GetTouch(i));
    }
    for (const Touch& touch : touches) {
        if (!Dispatching()) {
            return;
        }
        Press* press = Find(touch.fingerId);
        if (touch.phase == TouchPhase::Began) {
            // A finger that went down while we were disabled has no press and stays ignored.
            if (press == nullptr) {
                Begin(touch);
            }
        } else if (press == nullptr) {
            continue;
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(*press, touch.phase == TouchPhase::Ended);
        } else {
            Track(*press, touch.position);
        }
    }
}

void PointerTracker::Prepare(Press& press) const {
    PointerEventData& data = *press.data;
    data.Reset();
    data.pointerId = press.pointerId;
    data.position = press.position;
    data.delta = press.delta;
    data.pressPosition = press.pressPosition;
    data.pointerPressRaycast = press.pressRaycast;
    data.pointerCurrentRaycast = press.currentRaycast;
    data.pointerEnter = press.enter;
    data.pointerPress = press.pressTarget;
    data.pointerDrag = press.dragReceiver;
    data.dragging = press.dragging && !press.dragEnded;
    data.eligibleForClick = press.eligibleForClick;
}

RaycastResult PointerTracker::FirstHit(Press& press) const {
    Prepare(press);
    // While dragging, the dragged item never hides what lies under it.
    const GameObject* skipped =
        press.dragging && !press.dragEnded ? press.dragReceiver.get() : nullptr;
    for (RaycastResult& hit : owner_.RaycastAll(*press.data)) {
        if (!IsUnder(*hit.gameObject, skipped)) {
            return std::move(hit);
        }
    }
    return {};
}

void PointerTracker::Begin(const Touch& touch) {
    presses_.push_back(std::make_unique<Press>());
    Press& press = *presses_.back();
    press.pointerId = touch.fingerId;
    press.position = touch.position;
    press.pressPosition = touch.position;
    press.currentRaycast = FirstHit(press);
    press.pressRaycast = press.currentRaycast;
    press.pressHit = press.currentRaycast.gameObject;
    // Fixed before any handler runs, so a handler can already cancel the drag.
    press.clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(press.pressHit);
    press.dragReceiver = ExecuteEvents::GetEventHandler<IDragHandler>(press.pressHit);
    press.pressTarget = press.clickHandler;
    // A touch enters what it presses, before the pointer-down.
    Hover(press, press.pressHit);
    if (Stopped(press)) {
        return;
    }
    Prepare(press);
    if (GameObject* down =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(press.pressHit, *press.data)) {
        press.pressTarget = down;
    }
}

void PointerTracker::Track(Press& press, Vector2 position) {
    press.delta = position - press.position;
    press.position = position;
    press.currentRaycast = FirstHit(press);
    Hover(press, press.currentRaycast.gameObject);
    if (Stopped(press)) {
        return;
    }
    Drag(press);
}

void PointerTracker::Hover(Press& press, const Ref<GameObject>& target) {
    if (target == press.enter) {
        return;
    }
    const std::vector<Ref<GameObject>> chain = ChainOf(target);
    // The nearest object hovered before and under the finger now keeps its hover, and so do
    // its ancestors: crossing between two children of a button is no exit from the button.
    const auto common = std::find_if(chain.begin(), chain.end(), [&](const Ref<GameObject>& go) {
        return Contains(press.hovered, go);
    });
    // Each object leaves the list before its call, so a release inside the call cannot send it
    // a second exit.
    while (!press.hovered.empty() && (common == chain.end() || press.hovered.front() != *common)) {
        const Ref<GameObject> leaving = press.hovered.front();
        press.hovered.erase(press.hovered.begin());
        Prepare(press);
        ExecuteEvents::Execute<IPointerExitHandler>(leaving, *press.data);
        if (Stopped(press)) {
            return;
        }
    }
    press.enter = target;
    for (auto it = chain.begin(); it != common; ++it) {
        const auto index = it - chain.begin();
        press.hovered.insert(
            press.hovered.begin() + std::min<std::ptrdiff_t>(index, std::ssize(press.hovered)),
            *it);
        Prepare(press);
        ExecuteEvents::Execute<IPointerEnterHandler>(*it, *press.data);
        if (Stopped(press)) {
            return;
        }
    }
}

void PointerTracker::Drag(Press& press) {
    if (!press.dragging) {
        if (press.dragBlocked || !press.dragReceiver) {
            return;
        }
        const auto threshold = static_cast<float>(owner_.pixelDragThreshold());
        if ((press.position - press.pressPosition).sqrMagnitude() < threshold * threshold) {
            return;
        }
        press.dragging = true;
        press.eligibleForClick = false;
        Prepare(press);
        ExecuteEvents::Execute<IBeginDragHandler>(press.dragReceiver, *press.data);
        // The first drag follows in the same frame, unless the begin-drag ended it.
        if (Stopped(press) || press.dragEnded) {
            return;
        }
        Prepare(press);
        ExecuteEvents::Execute<IDragHandler>(press.dragReceiver, *press.data);
        return;
    }
    if (press.dragEnded || (press.delta.x == 0.0f && press.delta.y == 0.0f)) {
        return;
    }
    Prepare(press);
    ExecuteEvents::Execute<IDragHandler>(press.dragReceiver, *press.data);
}

void PointerTracker::Release(Press& press, bool allowClick) {
    if (press.releasing || press.released) {
        return;
    }
    // A release inside one of these calls (the event system disabled) skips this press, and this
    // one goes on: a clean release still ends the drag and the hover.
    press.releasing = true;
    press.delta = Vector2::zero();
    if (allowClick) {
        press.currentRaycast = FirstHit(press);
    }
    Prepare(press);
    ExecuteEvents::ExecuteHierarchy<IPointerUpHandler>(
        press.pressHit ? press.pressHit : press.pressTarget, *press.data);

    if (allowClick && press.eligibleForClick && !press.dragging && Dispatching() &&
        press.clickHandler &&
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(press.currentRaycast.gameObject) ==
            press.clickHandler.get()) {
        Prepare(press);
        ExecuteEvents::Execute<IPointerClickHandler>(press.clickHandler, *press.data);
    }
    if (press.dragging && !press.dragEnded) {
        Prepare(press);
        ExecuteEvents::Execute<IEndDragHandler>(press.dragReceiver, *press.data);
        press.dragEnded = true;
    }
    while (!press.hovered.empty()) {
        const Ref<GameObject> leaving = press.hovered.front();
        press.hovered.erase(press.hovered.begin());
        Prepare(press);
        ExecuteEvents::Execute<IPointerExitHandler>(leaving, *press.data);
    }
    press.enter = nullptr;
    Retire(press);
}

void PointerTracker::Retire(Press& press) {
    press.released = true;
    ComponentAccess::MarkDestroyed(*press.data);
    const auto it = std::find_if(presses_.begin(), presses_.end(),
                                 [&](const auto& owned) { return owned.get() == &press; });
    if (it != presses_.end()) {
        retired_.push_back(std::move(*it));
        presses_.erase(it);
    }
}

void PointerTracker::ReleaseAll() {
    std::vector<Press*> open;
    for (const auto& press : presses_) {
        open.push_back(press.get());
    }
    // Retired presses stay allocated until the next frame, so these pointers hold.
    for (Press* press : open) {
        Release(*press, false);
    }
}

void PointerTracker::DropAll() {
    while (!presses_.empty()) {
        Retire(*presses_.front());
    }
}

void PointerTracker::CancelDrag(int pointerId) {
    Press* press = Find(pointerId);
    if (press == nullptr) {
        return;
    }
    if (!press->dragging) {
        press->dragBlocked = true;
        return;
    }
    if (press->dragEnded) {
        return;
    }
    Prepare(*press);
    ExecuteEvents::Execute<IEndDragHandler>(press->dragReceiver, *press->data);
    press->dragEnded = true;
}

bool PointerTracker::IsPointerOverGameObject(int pointerId) const {
    const Press* press = Find(pointerId);
    return press != nullptr && press->currentRaycast.gameObject;
}

bool PointerTracker::NoteEndDragSent(const GameObject& target, const PointerEventData& data) {
    for (const auto& press : presses_) {
        if (press->released || press->data->instanceId() != data.instanceId()) {
            continue;
        }
        if (press->dragReceiver.instanceId() != target.instanceId()) {
            return false;
        }
        // Sent before the drag began: the press ends its chance of one.
        press->dragBlocked = true;
        if (!press->dragging) {
            return false;
        }
        press->dragEnded = true;
        return true;
    }
    return false;
}

}  // namespace engine::detail
