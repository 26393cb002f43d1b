/*
 * Adds up the value of the money pieces as they are collected and completes the box once the sum
 * reaches the target. BaseBox may also complete it when its wanted entries run out, so two
 * counters let only one completion through per piece. InitWith resets the sum and the counters but
 * keeps the target value.
 */
#include "game/flow/CashTargetBox.h"

#include "game/items/IntDataModule.h"
#include "game/items/Item.h"

#include "framework/ui/RigidbodyExtensions.h"

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody.h"

CashTargetBox::Money CashTargetBox::ValueOf(::Item& item) {
    return item.GetRequiredModule<IntDataModule>().Data();
}

void CashTargetBox::InitWith(std::span<const engine::Ref<::Item>> items) {
    BaseBox::InitWith(items);
    _collectedValue = 0;
    piecesCollected_ = 0;
    // -1 matches no piece count, so a completion before the first piece still passes.
    completedAtPiece_ = -1;
}

void CashTargetBox::SuckItemIn() {
    ::Item* item = ProcessingItem();
    if (item == nullptr) {
        return;
    }
    engine::Rigidbody* body = item->Rigidbody();
    if (body == nullptr) {
        return;
    }
    PlexaTools::Extensions::RigidbodyExtensions::ResetAllForces(*body);
    const engine::Vector3 box = transform().position();
    const engine::Vector3 piece = item->transform().position();
    // Zero z keeps the piece at its own depth; normalizing makes the speed SuckForce at whatever
    // distance.
    const engine::Vector3 direction{box.x - piece.x, box.y - piece.y, 0.0f};
    body->SetVelocity(direction.normalized() * SuckForce);
}

void CashTargetBox::OnItemCollected(::Item& collectedItem) {
    ++piecesCollected_;
    // Counted before the base collection, which completes the box when no wanted entry is
    // left: its completion must already see this piece's value.
    _collectedValue += ValueOf(collectedItem);
    BaseBox::OnItemCollected(collectedItem);
    // With a target of 7, pieces of 5, 1 and 1 leave 2, 1 and 0, and the last one completes the
    // box.
    if (_collectedValue >= _targetValue) {
        CompleteCollection();
    }
    ValueChanged.Raise(ValueLeft());
}

void CashTargetBox::CompleteCollection() {
    if (completedAtPiece_ == piecesCollected_) {
        return;
    }
    // Stored before the base call, so a nested completion for this piece is dropped too.
    completedAtPiece_ = piecesCollected_;
    BaseBox::CompleteCollection();
}
