#pragma once

#include "game/ui/TargetCounterBase.h"

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class ContainerCounterContentBase;

/// A counter that shows how many of its item are still missing and completes at the total.
class QuantityTargetCounter : public TargetCounterBase {
public:
    bool IsComplete() const override { return Current() >= Total(); }
    using TargetCounterBase::InitWith;
    void InitWith(::Item* item, int count, int order) override;
    // Every item of its box counts.
    void OnItemCollected(::Item& item) override;
    // The next slot: what happens when the count reaches the total.
    virtual void CompleteTarget();

    void SetValues(int current, int total);
    // Completes exactly when the count reaches the total, never again past it.
    void Increase();
    void UpdateVisual();

    int Total() const { return total_; }
    int Current() const { return current_; }
    ContainerCounterContentBase* ContainerContent() const;
    // Whether the quantity label's group is shown.
    bool IsQuantityVisible() const;
    void SetIsQuantityVisible(bool value);

    // Authored
    void SetText(engine::Text* value) { _text = value; }
    engine::Text* Text() const { return _text.get(); }
    void SetTextGroup(engine::CanvasGroup* value) { _textGroup = value; }
    engine::CanvasGroup* TextGroup() const { return _textGroup.get(); }

private:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::CanvasGroup> _textGroup;
    engine::Ref<ContainerCounterContentBase> containerContent_;
    int total_ = 0;
    int current_ = 0;
};
