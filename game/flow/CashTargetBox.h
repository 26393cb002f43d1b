#pragma once

#include "game/items/BaseBox.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <span>

/// The till box: wants the money pieces of the till table and counts their value; it completes
/// as soon as the change owed is reached, once per piece.
class CashTargetBox : public BaseBox {
public:
    // Whole dollars; summed in 64 bits.
    using Money = std::int64_t;

    // The value still owed after each collected piece.
    engine::Event<Money> ValueChanged;

    Money TargetValue() const { return _targetValue; }
    void SetTargetValue(Money value) { _targetValue = value; }
    Money CollectedValue() const { return _collectedValue; }
    Money ValueLeft() const { return _targetValue - _collectedValue; }

    // A piece's value from its data module (added when missing).
    static Money ValueOf(::Item& item);

    void InitWith(std::span<const engine::Ref<::Item>> items) override;
    using BaseBox::InitWith;
    // Straight towards the box in its x-y plane; no scaling, a pending throw is left alone.
    void SuckItemIn() override;
    void OnItemCollected(::Item& collectedItem) override;
    // A second completion for the same piece is dropped.
    void CompleteCollection() override;

private:
    Money _targetValue = 0;
    Money _collectedValue = 0;
    // Pieces collected since the last InitWith, and the piece count of the last completion.
    int piecesCollected_ = 0;
    int completedAtPiece_ = -1;
};
