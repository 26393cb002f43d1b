/*
 * Turns a drag on the dispenser into a new cup. OnBeginDrag copies the display cup and hides the
 * original, OnDrag hands the pointer over to the copy, and OnEndDrag either finishes the copy's
 * own drag or destroys a copy that was never handed over. _dragHandled marks the phase before the
 * hand-over and _redirectEvents the one after it. The display cup returns through EnableGenerator,
 * at once after a cancelled drag and after a delay otherwise.
 */
#include "game/levels/drinks/CupItemsGenerator.h"

#include "game/levels/drinks/CupItemModule.h"

#include "game/items/DragRectArea.h"
#include "game/items/DragWithinRectModule.h"
#include "game/items/Item.h"

#include "framework/tween/TweenPresets.h"

#include "engine/core/Delayed.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float HiddenScale = 0.1f;

}  // namespace

DragRectArea* CupItemsGenerator::Rect() const {
    return _rect.get();
}

Item* CupItemsGenerator::Cup() const {
    return _cup.get();
}

engine::PointerEventData* CupItemsGenerator::ActiveDrag() const {
    return _activeDrag.get();
}

void CupItemsGenerator::Start() {
    // Read before any pop-up shrinks the display cup, since Show animates back to this size. The z
    // scale stands for all axes.
    cupBaseScale_ = _cup ? _cup->transform().localScale().z : 1.0f;
}

void CupItemsGenerator::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!isTouchEnabled_) {
        return;
    }
    _redirectEvents = false;
    _dragHandled = true;
    // The copy is made before DisableGenerator hides the display cup it is taken from. BeginDrag
    // is raised last, so its listeners already find ActiveDrag set.
    _currentItem = engine::Ref<Item>(CreateItem());
    eventData.Use();
    DisableGenerator(false);
    _activeDrag = engine::Ref<engine::PointerEventData>(&eventData);
    BeginDrag.Raise(*this);
}

void CupItemsGenerator::OnDrag(engine::PointerEventData& eventData) {
    if (_redirectEvents) {
        if (Item* item = _currentItem.get()) {
            item->OnDrag(eventData);
        }
        return;
    }
    // The hand-over waits until the object under the pointer is the one being dragged. Until then
    // the copy stays without physics.
    if (!_dragHandled || eventData.pointerEnter.get() != eventData.pointerDrag.get()) {
        return;
    }
    // Swapping the flags first makes the hand-over happen once per drag; later events take the
    // branch above.
    _redirectEvents = true;
    _dragHandled = false;
    Item* item = _currentItem.get();
    if (item != nullptr) {
        // The cup gets its physics back before its own drag begins. The current event is then
        // passed on as a drag too, so this step of the movement is not lost.
        ReleaseItem(*item);
        item->OnBeginDrag(eventData);
        item->OnDrag(eventData);
    }
    // Tells listeners that the dispenser's part is over, though the pointer is still down and
    // ActiveDrag stays set until the cup is dropped.
    EndDrag.Raise(*this, item);
}

void CupItemsGenerator::OnEndDrag(engine::PointerEventData& eventData) {
    if (_redirectEvents) {
        if (Item* item = _currentItem.get()) {
            item->OnEndDrag(eventData);
        }
        EnableGenerator(CupGenerationDelay);
        // The drag is over; a pause later must not end it again.
        _activeDrag = nullptr;
        return;
    }
    if (!_dragHandled) {
        return;
    }
    _dragHandled = false;
    eventData.Use();
    Item* item = _currentItem.get();
    if (item != nullptr) {
        DestroyItem(*item);
    }
    _currentItem = nullptr;
    EnableGenerator(0.0f);
    _activeDrag = nullptr;
    EndDrag.Raise(*this, item);
}

// A pause ends the drag as if the pointer had been lifted, so a cup is not left hanging in
// mid-drag.
void CupItemsGenerator::OnApplicationPause(bool paused) {
    if (paused) {
        if (engine::PointerEventData* drag = _activeDrag.get()) {
            OnEndDrag(*drag);
        }
    }
}

Item* CupItemsGenerator::CreateItem() {
    const Item* display = _cup.get();
    if (display == nullptr) {
        return nullptr;
    }
    Item* item = engine::Instantiate(*display, &GenerationRoot());
    if (item == nullptr) {
        return nullptr;
    }
    item->gameObject().SetActive(true);
    SetupItemInstance(*item);
    // Kinematic and without collisions, the copy cannot fall or push other items before
    // ReleaseItem reverses both.
    item->SetIsKinematic(true);
    item->SetCollisionsActive(false);
    return item;
}

// The cup is registered and announced here and not in CreateItem, so a drag cancelled before the
// hand-over does not reach these calls.
void CupItemsGenerator::ReleaseItem(Item& item) {
    const float scale = ItemsScale();
    item.transform().SetLocalScale({scale, scale, scale});
    item.SetIsKinematic(false);
    item.SetCollisionsActive(true);
    AddGeneratedItem(item);
    CallItemGenerated(item);
}

void CupItemsGenerator::DestroyItem(Item& item) {
    engine::Destroy(&item.gameObject());
}

void CupItemsGenerator::DisableGenerator(bool forGood) {
    // Latched before the early return, so a dispenser that is already hidden can still be shut for
    // good. A later call with false does not undo it.
    disabledForGood_ = disabledForGood_ || forGood;
    if (!_shouldGeneratorEnabled) {
        return;
    }
    // A pop-up still waiting for its delay would otherwise show the cup again after the dispenser
    // was disabled.
    if (!pendingShow_.IsEmpty()) {
        StopRoutine(pendingShow_);
    }
    _shouldGeneratorEnabled = false;
    if (_cup) {
        _cup->gameObject().SetActive(false);
    }
    if (_dragCollider) {
        _dragCollider->SetEnabled(false);
    }
}

void CupItemsGenerator::EnableGenerator(float delay) {
    if (disabledForGood_ || _shouldGeneratorEnabled) {
        return;
    }
    if (!pendingShow_.IsEmpty()) {
        StopRoutine(pendingShow_);
    }
    // Set at once, even when the cup appears only after the delay. Further calls in the meantime
    // are ignored and do not restart the wait.
    _shouldGeneratorEnabled = true;
    if (delay > 0.0f) {
        pendingShow_ = engine::Delayed(
            *this, [this] { Show(); }, delay);
    } else {
        Show();
    }
}

void CupItemsGenerator::Show() {
    if (_dragCollider) {
        _dragCollider->SetEnabled(true);
    }
    Item* cup = _cup.get();
    if (cup == nullptr) {
        return;
    }
    cup->gameObject().SetActive(true);
    // The cup pops up from 0.1 to 5 % above its base size and settles there within ShowTime: a
    // base of 2 goes to 2.1 and back to 2.
    cup->transform().SetLocalScale({HiddenScale, HiddenScale, HiddenScale});
    PlexaTools::Extensions::TweenPresets::TweenBounceSimple(
        cup->transform(), cupBaseScale_ * 1.05f,
        engine::Vector3{cupBaseScale_, cupBaseScale_, cupBaseScale_}, ShowTime);
}

void CupItemsGenerator::SetupItemInstance(Item& item) {
    ItemsGenerator::SetupItemInstance(item);
    InternalSetupItemInstance(item);
}

// Subclasses can replace this step while the base set-up still runs before it. A drag module is
// added only if the copy has none, and either way it is bound to the dispenser's rectangle.
void CupItemsGenerator::InternalSetupItemInstance(Item& item) {
    DragWithinRectModule* drag = item.TryGetModule<DragWithinRectModule>();
    if (drag == nullptr) {
        drag = &item.gameObject().AddComponent<DragWithinRectModule>();
    }
    drag->SetRect(_rect.get());
    if (CupItemModule* cup = item.TryGetModule<CupItemModule>()) {
        cup->SetCupsGenerator(engine::Ref<CupItemsGenerator>(this));
    }
}
