/*
 * Carries one bottle through take, pour and drop. Taking a target bottle binds a HUD bar, the end
 * of the take animation opens the emission gate, and a drag then switches emission on and keeps
 * the emitter at the spout. Dropping closes the gate, lets the bar go and raises TargetReached if
 * enough was poured. The flags here only record that pouring is allowed or active; derived classes
 * make the particles and measure progress.
 */
#include "game/levels/fluids/BottleModule.h"

#include "game/items/AnchoredDragProcessor.h"
#include "game/items/DragInputManager.h"
#include "game/items/Item.h"
#include "game/ui/UIEmojiAnnouncer.h"
#include "game/ui/VendelHudManager.h"

#include "engine/core/Plane.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

#include <algorithm>

void BottleModule::Start() {
    TakeDropAction::Start();
    CacheTransformIfNotYet();
}

void BottleModule::SetAnchor(engine::Vector3 position) {
    DragInputManager* manager = DragInputManager::Instance();
    const engine::Vector3 onPlane =
        manager != nullptr ? manager->ItemsDragPlane().ClosestPointOnPlane(position) : position;
    const engine::Vector3 spout =
        _emitterAnchor ? _emitterAnchor->localPosition() : engine::Vector3::zero();
    // The spout's offset is turned into the pour pose and subtracted, so the spout and not the
    // bottle's origin ends over the point. With a spout at (0, 2, 0) and a turn of 180 degrees
    // about Z the offset becomes (0, -2, 0), which puts the anchor 2 units above the point.
    Anchor = onPlane - engine::Quaternion::Euler(DragRotation()) * spout;
}

void BottleModule::Take() {
    if (DragInputManager* manager = DragInputManager::Instance()) {
        if (manager->ActiveProcessor() == DragInputManager::Processor::Anchored) {
            if (auto* anchored = dynamic_cast<AnchoredDragProcessor*>(manager->DragProcessor())) {
                anchored->SetRadiusLimit(_dragRadiusLimit);
            }
        }
    }
    TakeDropAction::Take();
    if (isTarget_) {
        UIEmojiAnnouncer::ShowPositiveEmoji(EmojiDelay);
        if (VendelHudManager* hud = VendelHudManager::Current()) {
            // A bottle taken again opens the bar at its highest progress so far, not at zero.
            bindBar_ = hud->ShowProgressBar(CalculateBarValue());
        }
    } else {
        UIEmojiAnnouncer::ShownegativeEmoji(EmojiDelay);
    }
}

void BottleModule::TakeAnimationCallback() {
    TakeDropAction::TakeAnimationCallback();
    // Until this runs, TryStartEmission refuses, so a drag begun during the take animation pours
    // nothing.
    isEmissionAllowed_ = true;
}

void BottleModule::OnItemDragBegan(::Item& item, engine::PointerEventData& eventData) {
    if (TryStartEmission()) {
        TakeDropAction::OnItemDragBegan(item, eventData);
    }
}

void BottleModule::OnItemDragged(::Item& item, engine::PointerEventData& eventData) {
    if (!emitterTransform_ || !isEmissionAllowed_) {
        return;
    }
    // The emitter is not moved along with the bottle by itself, so each drag step brings it to the
    // spout.
    if (_emitterAnchor) {
        emitterTransform_->SetPosition(_emitterAnchor->position());
    }
    TakeDropAction::OnItemDragged(item, eventData);
}

void BottleModule::OnItemDragEnded(::Item& item, engine::PointerEventData& eventData) {
    TryStopEmission();
    TakeDropAction::OnItemDragEnded(item, eventData);
}

void BottleModule::Drop(bool isDropAnimation) {
    if (!IsGrabbed) {
        return;
    }
    TakeDropAction::Drop(isDropAnimation);
    isEmissionAllowed_ = false;
    if (bindBar_) {
        // The last progress is written before the bar starts to hide. The bar stays bound until
        // the callback runs, and the Ref lets the callback do nothing if the bottle is destroyed
        // by then.
        TryApplyBarValue();
        if (VendelHudManager* hud = VendelHudManager::Current()) {
            const engine::Ref<BottleModule> self(*this);
            hud->HideProgressBar([self] {
                if (BottleModule* bottle = self.get()) {
                    bottle->bindBar_ = {};
                }
            });
        } else {
            bindBar_ = {};
        }
    }
    const ::Item* item = Item();
    // An item already collected is not reported again, however much was poured.
    if (item != nullptr && !item->IsCollected() && IsTargetReached()) {
        TargetReached.Raise(*this);
    }
}

void BottleModule::ForceDropAndLock() {
    // Emission stops first because Drop returns early for a bottle that is not in hand, and the
    // flag must be off in that case too.
    TryStopEmission();
    if (DragInputManager* manager = DragInputManager::Instance()) {
        manager->Free();
    }
    Drop(true);
    Lock();
}

bool BottleModule::TryStartEmission() {
    if (!isEmissionAllowed_) {
        return false;
    }
    isActiveEmission_ = true;
    return true;
}

// True only if emission was on, so an override can tell a real stop from a repeated call.
bool BottleModule::TryStopEmission() {
    if (!isActiveEmission_) {
        return false;
    }
    isActiveEmission_ = false;
    return true;
}

float BottleModule::CalculateBarValue() {
    // Progress may fall between calls: after 0.5, a reading of 0.4 still gives 0.5, so the bar
    // never runs backwards.
    maxedTargetValue_ = std::max(maxedTargetValue_, TargetProgress());
    return maxedTargetValue_;
}

void BottleModule::TryApplyBarValue() {
    if (bindBar_) {
        bindBar_->SetValue(CalculateBarValue());
    }
}

void BottleModule::OnCloned() {
    TakeDropAction::OnCloned();
    // The emitter and the bar belong to the source bottle; a copy must get its own.
    emitterTransform_ = {};
    isActiveEmission_ = false;
    isEmissionAllowed_ = false;
    maxedTargetValue_ = 0.0f;
    bindBar_ = {};
    isTarget_ = false;
}
