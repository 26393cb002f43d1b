/*
 * Puts a copy of the ordered drink on the tray and sends the player's real cup flying off to be
 * destroyed. CollectItem sizes and turns the copy like the cup, detaches the cup from dragging and
 * physics, releases it, and then submits the copy for collection. OnItemCollected spreads the
 * collected drinks over a two-by-two grid. The level context is needed only for the camera
 * position.
 */
#include "game/levels/drinks/LiquidsTargetBox.h"

#include "game/levels/drinks/CupItemModule.h"
#include "game/levels/drinks/LiquidItemModule.h"
#include "game/levels/drinks/LiquidsLevelContext.h"

#include "game/items/DragWithinRectModule.h"
#include "game/items/Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

void LiquidsTargetBox::CollectItem(CupItemModule* cup, LiquidItemModule* moduleTemplate) {
    // Refused input returns before anything changes, so the cup is not released.
    if (!enabled() || cup == nullptr || moduleTemplate == nullptr ||
        moduleTemplate->Item() == nullptr) {
        return;
    }
    ::Item* copy = engine::Instantiate(*moduleTemplate->Item(), &transform());
    if (copy != nullptr) {
        // Read from the cup before it is sent away; its x scale stands for all three axes.
        const float scale = cup->transform().localScale().x * CopyScale;
        copy->transform().SetLocalScale({scale, scale, scale});
        copy->transform().SetLocalRotation(cup->transform().localRotation());
        copy->transform().SetLocalPosition(-cup->GetBottomAnchorPoint());
        copy->SetIsKinematic(true);
    }
    if (::Item* cupItem = cup->Item()) {
        if (DragWithinRectModule* drag = cupItem->TryGetModule<DragWithinRectModule>()) {
            // Dragging ends before the cup flies, otherwise the player's hold could compete with
            // the movement.
            drag->ReleaseHandledItem();
            drag->SetEnabled(false);
        }
        cupItem->SetIsKinematic(true);
    }
    ReleaseCup(*cup);
    if (copy != nullptr) {
        SimulateCollectionOf(*copy);
    }
}

void LiquidsTargetBox::ReleaseCup(CupItemModuleBase& cup) {
    const std::shared_ptr<LiquidsLevelContext> context = LevelContext();
    const float cameraZ = context ? context->CameraWorldPosition().z : 0.0f;
    engine::Vector3 target = cup.transform().position();
    // Moves away from the camera along z: with the camera at -10 and the cup at 1, the distance is
    // added; with the cup at -12 it is subtracted.
    target.z += target.z >= cameraZ ? CupFlyDistance : -CupFlyDistance;
    engine::Ref<engine::GameObject> object(cup.gameObject());
    cup.MoveTo(target, [object] {
        // The object may already be gone when the flight ends.
        if (object) {
            engine::Destroy(object.get());
        }
    });
}

void LiquidsTargetBox::OnItemCollected(::Item& item) {
    const engine::Ref<::Item> collected(item);
    TargetBox::OnItemCollected(item);
    // The base call may have left the item destroyed, so it is checked before further use.
    if (!collected) {
        return;
    }
    // Zero-based place of the newest drink in the collected list.
    const int k = static_cast<int>(CollectedItems().size()) - 1;
    if (k >= ShownDrinks) {
        // The tray shows four; the rest still count.
        engine::Destroy(&item.gameObject());
        return;
    }
    // Column is k % 2 and row is k / 2, each centred on zero: k = 0 gives -0.5 steps in x and z, k
    // = 1 gives +0.5 in x and -0.5 in z, k = 3 gives +0.5 in both.
    const engine::Vector3 shift{(static_cast<float>(k % 2) - 0.5f) * PlaceStep, PlaceDrop,
                                (static_cast<float>(k / 2) - 0.5f) * PlaceStep};
    item.transform().SetLocalPosition(item.transform().localPosition() + shift);
}

void LiquidsTargetBox::CompleteCollection() {
    levelContext_.reset();
    TargetBox::CompleteCollection();
}

void LiquidsTargetBox::PrepareForAnimateIn(float /*delay*/) {
    // Relative to the present position, so calling it twice lowers the tray twice.
    transform().SetPosition(transform().position() - engine::Vector3{0.0f, HiddenDrop, 0.0f});
}

void LiquidsTargetBox::PrepareForCustomer() {
    TargetBox::PrepareForCustomer();
    // Scale and position are set after the base call so that these values are the ones that
    // remain.
    transform().SetLocalScale({0.7f, 0.7f, 0.7f});
    transform().SetLocalPosition({-0.15f, 0.06f, 0.0f});
}
