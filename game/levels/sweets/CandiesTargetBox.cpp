/*
 * Fills the box with small copies of the collected sweets in a routine that may first wait. The
 * originals serve only as templates and stay as they are.
 */
#include "game/levels/sweets/CandiesTargetBox.h"

#include "game/items/Item.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

#include <vector>

void CandiesTargetBox::PrepareBoxForCustomer(std::span<const engine::Ref<::Item>> collectedItems,
                                             float delay) {
    // The span is copied into a vector because the routine can outlive the caller's storage.
    StartRoutine(FillRoutine({collectedItems.begin(), collectedItems.end()}, delay));
}

engine::Routine CandiesTargetBox::FillRoutine(std::vector<engine::Ref<::Item>> items, float delay) {
    if (delay > 0.0f) {
        co_await engine::RealSeconds(delay);
    }
    // The anchor is read after the wait, so its position at that moment counts.
    const engine::Transform* anchor = _candiesSpawnAnchor.get();
    const engine::Vector3 shift = anchor != nullptr ? anchor->position() : engine::Vector3::zero();
    for (const engine::Ref<::Item>& entry : items) {
        const ::Item* item = entry.get();
        // An item may have been destroyed during the delay, in which case it is left out.
        if (item == nullptr) {
            continue;
        }
        // World pose kept, as when the copy is parented afterwards.
        ::Item* copy = engine::Instantiate(*item, item->transform().position(),
                                           item->transform().rotation(), &transform());
        if (copy == nullptr) {
            continue;
        }
        engine::Transform& pose = copy->transform();
        pose.SetLocalPosition(pose.localPosition() + shift);
        // Replaces the copy's own scale, so every sweet is shown at 0.5, however its original was
        // scaled.
        pose.SetLocalScale(engine::Vector3::one() * ShownItemsScale);
    }
}
