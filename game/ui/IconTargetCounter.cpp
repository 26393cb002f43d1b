/*
 * Shows a target as an item icon with a remaining count and, once complete, either hides or swaps
 * the count for a check mark. The box overloads of `InitWith` let the base take the box and then
 * call the item overload, which is virtual, so a derived counter's changes to the icon apply on
 * each path. Collected items are matched against the icon copy. Tweens are tagged so that
 * `OnDestroy` can stop them.
 */
#include "game/ui/IconTargetCounter.h"

#include "game/ui/ContainerCounterContentBase.h"

#include "game/items/Item.h"
#include "game/items/TargetBox.h"

#include "framework/tween/TweenPresets.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

using PlexaTools::Extensions::TweenPresets;

void IconTargetCounter::InitWith(::Item* item, int count, int order) {
    if (::Item* previous = itemIcon_.get()) {
        engine::Destroy(&previous->gameObject());
    }
    // Cleared at once, so a null item or a failed copy leaves no icon instead of the one just
    // destroyed.
    itemIcon_.Reset();
    engine::Transform* root = _itemIconRoot.get();
    if (item != nullptr) {
        ::Item* copy = item->CloneForUI(root != nullptr ? *root : transform());
        if (copy != nullptr) {
            copy->SetupForUI(*item);
            itemIcon_ = copy;
        }
    }
    // Undoes what `CompleteTarget` did, so a finished counter can be set up again: the text comes
    // back and the check mark turns transparent.
    if (engine::CanvasGroup* group = TextGroup()) {
        group->gameObject().SetActive(true);
        group->SetAlpha(1.0f);
    }
    if (engine::Image* mark = _checkMark.get()) {
        engine::Color color = mark->color();
        color.a = 0.0f;
        mark->SetColor(color);
    }
    // The base is given the UI copy, not the item from the level.
    QuantityTargetCounter::InitWith(itemIcon_.get(), count, order);
}

void IconTargetCounter::InitWith(::TargetBox& targetBox, ::Item* item, int count, int order) {
    TargetCounterBase::InitWith(targetBox, item, count, order);
    InitWith(item, count, order);
}

void IconTargetCounter::InitWith(::TargetBox& targetBox, int order) {
    TargetCounterBase::InitWith(targetBox, order);
    const int count = static_cast<int>(targetBox.TargetItems().size());
    // `Item()` is read only after the base has taken the box.
    InitWith(Item(), count, order);
    const ::Item* shown = Item();
    const auto& collected = targetBox.CollectedItems();
    // Items may already be in the box when the counter is made. With 5 targets and 2 matching
    // items held, it starts at 2 collected; dead references and other kinds are not counted.
    const int already =
        shown == nullptr
            ? 0
            : static_cast<int>(std::count_if(
                  collected.begin(), collected.end(), [shown](const engine::Ref<::Item>& held) {
                      return held.get() != nullptr && shown->Equals(held.get());
                  }));
    SetValues(already, Total());
}

void IconTargetCounter::Show(float delay) {
    QuantityTargetCounter::Show(delay);
    if (engine::Transform* root = _itemIconRoot.get()) {
        // Read before the shrink below, because the bounce has to end at this scale.
        const engine::Vector3 initial = root->localScale();
        root->SetLocalScale(EpsilonVector);
        const engine::TweenId id = Group() != nullptr
                                       ? engine::TweenId(engine::Ref<engine::CanvasGroup>(Group()))
                                       : engine::TweenId(engine::Ref<engine::Object>(this));
        TweenPresets::TweenBounceSimple(*root, 1.2f, initial, 0.6f, delay + 0.1f).SetId(id);
    }
    if (ContainerCounterContentBase* content = ContainerContent()) {
        // Follows the icon: its bounce starts at 0.1 and lasts 0.6, so the content comes at 0.7.
        content->Show(delay + 0.7f);
    }
}

void IconTargetCounter::OnItemCollected(::Item& item) {
    const ::Item* icon = itemIcon_.get();
    // Each counter may hear of items of other kinds; only those equal to its icon count.
    if (icon == nullptr || !icon->Equals(&item)) {
        return;
    }
    Increase();
    // Checked after the increase, so the item that completes a counter which then hides causes no
    // bounce.
    if (!(IsComplete() && _hideOnComplete)) {
        Bounce();
    }
}

void IconTargetCounter::Bounce() {
    TweenPresets::TweenBounceSimple(transform(), 1.5f, engine::Vector3::one(), UIBounceTime)
        .SetId(engine::Ref<engine::Object>(this));
}

void IconTargetCounter::CompleteTarget() {
    if (_hideOnComplete) {
        Hide(0.0f);
        return;
    }
    if (engine::CanvasGroup* group = TextGroup()) {
        // The tween can outlast the text group, so its lambdas hold a `Ref` and check it.
        const engine::Ref<engine::CanvasGroup> groupRef(group);
        engine::Tween::To<float>([groupRef] { return groupRef ? groupRef->alpha() : 0.0f; },
                                 [groupRef](float alpha) {
                                     if (engine::CanvasGroup* live = groupRef.get()) {
                                         live->SetAlpha(alpha);
                                     }
                                 },
                                 0.0f, 0.35f)
            .SetEase(engine::Ease::InQuad)
            .SetId(engine::Ref<engine::Object>(this))
            .SetTarget(engine::Ref<engine::Object>(group))
            .OnComplete([groupRef] {
                if (engine::CanvasGroup* live = groupRef.get()) {
                    // Switched off only once the fade is over; `InitWith` switches it on again.
                    live->gameObject().SetActive(false);
                }
            });
    }
    if (engine::Image* mark = _checkMark.get()) {
        TweenPresets::TweenShowDrop(*mark, 0.6f, 2.0f, 0.15f);
    }
}

void IconTargetCounter::OnDestroy() {
    engine::Tweens::Kill(engine::Ref<engine::Object>(this));
    if (engine::Image* mark = _checkMark.get()) {
        // The mark's drop tween is not given this counter's id, so it is stopped through the mark
        // itself.
        engine::Tweens::Kill(engine::Ref<engine::Image>(mark));
    }
    QuantityTargetCounter::OnDestroy();
}
