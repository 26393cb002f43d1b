/*
 * Ties a HUD counter to an item and to the box whose ItemCollected event it follows, and animates
 * it in and out. InitWith stores the item and subscribes, and collected items then reach the
 * virtual OnItemCollected, which does nothing here. Show, Hide and HideImmediate also switch the
 * item's object on or off, and both ways of hiding raise Hid. Visibility tweens are stopped
 * through the canvas group they run on.
 */
#include "game/ui/TargetCounterBase.h"

#include "game/items/Item.h"
#include "game/items/TargetBox.h"

#include "framework/tween/TweenPresets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

using PlexaTools::Extensions::TweenPresets;

::TargetBox* TargetCounterBase::TargetBox() const {
    return _targetBox.get();
}

::Item* TargetCounterBase::Item() const {
    return _item.get();
}

void TargetCounterBase::SetItem(::Item* item) {
    _item = item;
}

void TargetCounterBase::InitWith(::Item* item, int /*count*/, int /*order*/) {
    _item = item;
}

void TargetCounterBase::InitWith(::TargetBox& targetBox, ::Item* item, int /*count*/,
                                 int /*order*/) {
    // Must precede the assignment below: Unsubscribe looks up the old box through _targetBox, and
    // with the new box in place the old subscription would stay behind.
    Unsubscribe();
    _targetBox = targetBox;
    collectedSubscription_ =
        targetBox.ItemCollected.Subscribe([this](::Item& collected) { OnItemCollected(collected); },
                                          engine::Ref<engine::Object>(this));
    _item = item;
}

void TargetCounterBase::InitWith(::TargetBox& targetBox, int order) {
    const auto& samples = targetBox.TargetItems();
    ::Item* first = samples.empty() ? nullptr : samples.front().get();
    // A box without samples gives a null item. The qualified call keeps to this class's version
    // even if a subclass overrides the four-argument InitWith.
    TargetCounterBase::InitWith(targetBox, first, 0, order);
}

void TargetCounterBase::Deinit() {
    Unsubscribe();
}

void TargetCounterBase::Unsubscribe() {
    if (collectedSubscription_) {
        if (::TargetBox* box = _targetBox.get()) {
            box->ItemCollected.Unsubscribe(collectedSubscription_);
        }
        // Cleared even when the box is gone, so Deinit followed by OnDestroy unsubscribes only
        // once.
        collectedSubscription_ = {};
    }
}

void TargetCounterBase::StopVisibilityAnimations() {
    if (engine::CanvasGroup* group = _group.get()) {
        engine::Tweens::Kill(engine::Ref<engine::CanvasGroup>(group));
    }
}

void TargetCounterBase::Show(float delay) {
    StopVisibilityAnimations();
    if (::Item* item = _item.get()) {
        // Undoes the deactivation done by OnHidden or HideImmediate, and happens even without a
        // canvas group.
        item->gameObject().SetActive(true);
    }
    engine::CanvasGroup* group = _group.get();
    if (group == nullptr) {
        return;
    }
    group->transform().SetLocalScale(engine::Vector3::one());
    TweenPresets::TweenShowBounce(*group, ShowDuration, 1.2f, delay);
}

void TargetCounterBase::Hide(float delay) {
    StopVisibilityAnimations();
    engine::CanvasGroup* group = _group.get();
    if (group == nullptr) {
        // With no group to animate, the counter counts as hidden right away and Hid is raised
        // before Hide returns, ignoring the delay.
        OnHidden();
        return;
    }
    const engine::Ref<TargetCounterBase> self(this);
    TweenPresets::TweenHideBounce(*group, HideDuration, 1.1f, delay).first.OnComplete([self] {
        if (TargetCounterBase* live = self.get()) {
            live->OnHidden();
        }
    });
}

void TargetCounterBase::OnHidden() {
    if (::Item* item = _item.get()) {
        item->gameObject().SetActive(false);
    }
    // Listeners hear of the hiding before the width starts to close.
    Hid.Raise(this);
    engine::CanvasGroup* group = _group.get();
    if (!_resizeOnHiding || group == nullptr) {
        return;
    }
    // Closing the width lets a layout group take up the gap.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&group->transform())) {
        // Only the width shrinks: a size of 120 by 80 goes to 0 by 80 in 0.2 seconds. The tween
        // carries the group as its id, so StopVisibilityAnimations can stop it too.
        const engine::Vector2 size = rect->sizeDelta();
        engine::Tween::SizeDelta(*rect, {0.0f, size.y}, HideResizingDuration)
            .SetId(engine::Ref<engine::CanvasGroup>(group));
    }
}

// Reaches the hidden state without tweens: Hid is raised within the call, and the width is left
// alone whatever _resizeOnHiding says.
void TargetCounterBase::HideImmediate() {
    StopVisibilityAnimations();
    transform().SetLocalScale(engine::Vector3::one() * 0.1f);
    if (engine::CanvasGroup* group = _group.get()) {
        group->SetAlpha(0.0f);
    }
    if (::Item* item = _item.get()) {
        item->gameObject().SetActive(false);
    }
    Hid.Raise(this);
}

void TargetCounterBase::OnItemCollected(::Item& /*item*/) {}

void TargetCounterBase::OnDestroy() {
    StopVisibilityAnimations();
    Unsubscribe();
}
