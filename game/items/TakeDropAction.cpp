/*
 * Lets an item be picked up, held, dragged and put back. DoThing switches between Take, which
 * moves the item to Anchor, and Drop, which can move it back to its default pose. Dragging opens
 * only when the take animation has finished, and the end of a drag leads to Drop, which gives
 * input back to the tap module. IsGrabbed covers the whole time from take to drop, while
 * _isDragging covers only the finger's drag within it.
 */
#include "game/items/TakeDropAction.h"

#include "game/items/DoActionTapInvoker.h"
#include "game/items/DragInputManager.h"
#include "game/items/Item.h"
#include "game/items/SimpleDragModule.h"

#include "game/flow/GameCamera.h"
#include "game/shared/Layers.h"

#include "libs/extensions/EngineClassesExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

namespace {

const engine::Vector3 FullscreenDragTriggerSize{35.0f, 35.0f, 5.0f};

// Fast at the start and slow at the end: half the time gives 1 - 0.5 * 0.5 = 0.75 of the way.
float EaseOutQuad(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

}  // namespace

TakeDropAction::TakeDropAction(const TakeDropAction& other) : ActionModule(other) {
    engine::CopyAuthored(*this, other);
}

DoActionTapInvoker* TakeDropAction::TapModule() const {
    return _tapModule.get();
}

SimpleDragModule* TakeDropAction::DragModule() const {
    return _dragModule.get();
}

engine::Collider* TakeDropAction::FullscreenDragTrigger() const {
    return _fullscreenDragTrigger.get();
}

// Awake looks at the tap module alone. If this is called before Awake with a null tap module,
// Awake replaces the other two parts as well.
void TakeDropAction::SetInputParts(DoActionTapInvoker* tapModule, SimpleDragModule* dragModule,
                                   engine::Collider* fullscreenDragTrigger) {
    _tapModule = tapModule;
    _dragModule = dragModule;
    _fullscreenDragTrigger = fullscreenDragTrigger;
}

void TakeDropAction::Awake() {
    ActionModule::Awake();
    CreateLazyValues();
    // An authored tap module means the drag module and the trigger are authored too.
    if (_tapModule.get() == nullptr) {
        _tapModule = CreateTapModule();
        _dragModule = CreateDragModule();
        _fullscreenDragTrigger = CreateFullscreenDragTrigger();
    }
}

// Only the recipes are stored here; each pose is read from the item, or from this object when
// there is no item, at the first request.
void TakeDropAction::CreateLazyValues() {
    _defaultPosition = PlexaTools::LazyValue<engine::Vector3>::Create([this] {
        const ::Item* item = Item();
        return item != nullptr ? item->transform().position() : transform().position();
    });
    _defaultRotation = PlexaTools::LazyValue<engine::Quaternion>::Create([this] {
        const ::Item* item = Item();
        return item != nullptr ? item->transform().rotation() : transform().rotation();
    });
}

// Must mirror OnDisable handler for handler, or a disabled action would still react to drags or a
// re-enabled one would react twice.
void TakeDropAction::OnEnable() {
    ::Item* item = Item();
    if (item == nullptr) {
        return;
    }
    item->DragBegan.Subscribe(*this, &TakeDropAction::OnItemDragBegan);
    item->Dragged.Subscribe(*this, &TakeDropAction::OnItemDragged);
    item->DragEnded.Subscribe(*this, &TakeDropAction::OnItemDragEnded);
}

void TakeDropAction::OnDisable() {
    ::Item* item = Item();
    if (item == nullptr) {
        return;
    }
    item->DragBegan.Unsubscribe(*this, &TakeDropAction::OnItemDragBegan);
    item->Dragged.Unsubscribe(*this, &TakeDropAction::OnItemDragged);
    item->DragEnded.Unsubscribe(*this, &TakeDropAction::OnItemDragEnded);
}

DoActionTapInvoker* TakeDropAction::CreateTapModule() {
    DoActionTapInvoker& tap = gameObject().AddComponent<DoActionTapInvoker>();
    tap.SetAcceptDragAttempt(true);
    tap.SetAction(this);
    return &tap;
}

SimpleDragModule* TakeDropAction::CreateDragModule() {
    SimpleDragModule& drag = gameObject().AddComponent<SimpleDragModule>();
    // Without a drag input manager the module removes itself at once.
    if (drag.IsDestroyed()) {
        return nullptr;
    }
    // Off until the take animation ends; IsDragAllowed reads this enabled flag as the sign that
    // the item may be dragged.
    drag.SetEnabled(false);
    return &drag;
}

engine::Collider* TakeDropAction::CreateFullscreenDragTrigger() {
    engine::Transform& parent = Item() != nullptr ? Item()->transform() : transform();
    const engine::Ref<engine::GameObject> object =
        engine::GameObject::Create(FullscreenDragTriggerName, parent.gameObject().scene());
    object->transform().SetParent(&parent, false);
    Tovik::Extensions::EngineClassesExtensions::Reset(object->transform());
    object->SetLayer(Layers::IgnorePhysics);
    engine::BoxCollider& collider = object->AddComponent<engine::BoxCollider>();
    collider.SetSize(FullscreenDragTriggerSize);
    // The trigger is on only between the end of the take animation and the drop.
    collider.SetEnabled(false);
    return &collider;
}

void TakeDropAction::DoThing() {
    if (IsGrabbed) {
        Drop(true);
    } else {
        Take();
    }
}

bool TakeDropAction::IsDragAllowed() const {
    const SimpleDragModule* drag = DragModule();
    return drag != nullptr && drag->enabled();
}

void TakeDropAction::SetAnchor(engine::Vector3 position) {
    DragInputManager* manager = DragInputManager::Instance();
    if (manager == nullptr) {
        Anchor = position;
        return;
    }
    // Projected onto the drag plane, so the held item already lies on the plane along which it
    // will be dragged.
    Anchor = manager->ItemsDragPlane().ClosestPointOnPlane(position);
}

void TakeDropAction::Take() {
    // Set at the start of the animation, so a second DoThing during the rise already drops the
    // item.
    IsGrabbed = true;
    if (DoActionTapInvoker* tap = TapModule()) {
        // While the item is held, a drag attempt has to move it and not count as another tap.
        tap->SetAcceptDragAttempt(false);
    }
    StartAnimation(TakeDuration, false);
    // Raised when the rise starts; the item has not reached Anchor and cannot be dragged yet.
    Took.Raise(*this);
}

void TakeDropAction::Drop(bool isDropAnimation) {
    // Makes a repeated drop harmless: no second event, no new animation, and a locked tap module
    // stays locked.
    if (!IsGrabbed) {
        return;
    }
    IsGrabbed = false;
    if (SimpleDragModule* drag = DragModule()) {
        drag->SetEnabled(false);
    }
    if (engine::Collider* trigger = FullscreenDragTrigger()) {
        trigger->SetEnabled(false);
    }
    if (DoActionTapInvoker* tap = TapModule()) {
        tap->SetEnabled(true);
        tap->SetAcceptDragAttempt(true);
    }
    if (isDropAnimation) {
        // This also stops a take still in progress, whose callback would otherwise switch dragging
        // on for an item already dropped.
        StartAnimation(DropDuration, true);
    }
    Dropped.Raise(*this);
}

// Within this class, only a Drop of a grabbed item enables the tap module again.
void TakeDropAction::Lock() {
    if (DoActionTapInvoker* tap = TapModule()) {
        tap->SetEnabled(false);
    }
}

void TakeDropAction::TakeAnimationCallback() {
    // Dragging is allowed from here on even when there is no fullscreen trigger.
    if (SimpleDragModule* drag = DragModule()) {
        drag->SetEnabled(true);
    }
    engine::Collider* trigger = FullscreenDragTrigger();
    if (trigger == nullptr) {
        return;
    }
    trigger->SetEnabled(true);
    if (const GameCamera* camera = GameCamera::Instance()) {
        camera->SetUpColliderAsFullscreenDrag(*trigger);
    }
}

void TakeDropAction::OnItemDragBegan(::Item& /*item*/, engine::PointerEventData& /*eventData*/) {
    // Drags that begin during the rise are ignored here; OnItemDragged picks them up once the drag
    // module is on.
    if (!IsDragAllowed()) {
        return;
    }
    // Taps stay off for the length of the drag, until Drop enables them again.
    if (DoActionTapInvoker* tap = TapModule()) {
        tap->SetEnabled(false);
    }
    _isDragging = true;
}

void TakeDropAction::OnItemDragged(::Item& item, engine::PointerEventData& eventData) {
    // A finger that went down on the resting item keeps moving after the take ended.
    if (!IsDragAllowed() || _isDragging) {
        return;
    }
    // The module cannot be null here, since IsDragAllowed fails without one. The next call sets
    // _isDragging, so the grab is forced once per drag.
    DragModule()->ForceGrab(eventData);
    OnItemDragBegan(item, eventData);
}

void TakeDropAction::OnItemDragEnded(::Item& item, engine::PointerEventData& eventData) {
    SimpleDragModule* drag = DragModule();
    Drop(IsDropAnimationOnFree());
    _isDragging = false;
    // Disabling the drag module inside this event takes it off the event before its turn, so it
    // frees its grab here instead.
    if (drag != nullptr && !drag->enabled() && drag->IsHoldingGrab()) {
        drag->OnItemDragEnded(item, eventData);
    }
}

engine::Vector3 TakeDropAction::DefaultPosition() {
    return _defaultPosition.Value();
}

engine::Quaternion TakeDropAction::DefaultRotation() {
    return _defaultRotation.Value();
}

// Call this while the item is still at rest. Otherwise the first read may come during the drop
// animation and record the lifted pose as the one to return to.
void TakeDropAction::CacheTransformIfNotYet() {
    _defaultPosition.InitializeIfRequired();
    _defaultRotation.InitializeIfRequired();
}

// Overwrites poses already read; a drop in progress turns towards the new ones from its next step.
void TakeDropAction::ForceCacheTransform() {
    _defaultPosition.ForceUpdateValue();
    _defaultRotation.ForceUpdateValue();
}

void TakeDropAction::StartAnimation(float duration, bool toRest) {
    // One animation at a time: two would pull the same body towards different ends, and both would
    // run their callbacks.
    if (_animation.IsRunning()) {
        StopRoutine(_animation);
    }
    _animation = StartRoutine(Animate(duration, toRest));
}

engine::Routine TakeDropAction::Animate(float duration, bool toRest) {
    ::Item* item = Item();
    engine::Rigidbody* body = item != nullptr ? item->Rigidbody() : nullptr;
    // Without a body nothing moves and no callback follows, so a take then leaves dragging off.
    if (body == nullptr) {
        co_return;
    }
    const engine::Ref<engine::Rigidbody> bodyRef(body);
    const engine::Quaternion startRotation = body->rotation();
    const engine::Vector3 startPosition = body->position();
    const engine::Quaternion takeRotation = engine::Quaternion::Euler(_dragRotation);
    float elapsed = 0.0f;
    do {
        engine::Rigidbody* live = bodyRef.get();
        if (live == nullptr) {
            co_return;
        }
        // Unscaled time keeps the animation running at its normal speed when the game's time is
        // slowed or paused.
        elapsed += engine::Time::unscaledDeltaTime();
        // With a duration of 0.25 and frames of 0.1, the steps are at 0.4, 0.8 and a clamped 1,
        // which ease to 0.64, 0.96 and 1. The last step therefore lands exactly on the end pose.
        const float eased = EaseOutQuad(engine::Mathf::Clamp01(elapsed / duration));
        // The drop reads the rest pose at every step, so a refreshed pose is followed.
        const engine::Quaternion endRotation = toRest ? DefaultRotation() : takeRotation;
        const engine::Vector3 endPosition = toRest ? DefaultPosition() : Anchor;
        live->MoveRotation(engine::Quaternion::Lerp(startRotation, endRotation, eased));
        live->MovePosition(engine::Vector3::Lerp(startPosition, endPosition, eased));
        // The wait comes before the loop test, so the callback runs a frame after the final move
        // was requested.
        co_await engine::NextFrame();
    } while (elapsed < duration);
    if (toRest) {
        DropAnimationCallback();
    } else {
        TakeAnimationCallback();
    }
}
