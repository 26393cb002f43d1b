/*
 * Counts collected items towards a total and shows how many are left. Each collected item goes
 * through OnItemCollected to Increase, which redraws the label and, on reaching the total, calls
 * the overridable CompleteTarget.
 */
#include "game/ui/QuantityTargetCounter.h"

#include "game/ui/ContainerCounterBackgroundBase.h"
#include "game/ui/ContainerCounterContentBase.h"

#include "game/items/Item.h"

#include "engine/core/GameObject.h"

#include <string>

// The background is optional and takes only the order, and the content is filled only when there
// is an item. The base call comes last, once the counts and the label are set.
void QuantityTargetCounter::InitWith(::Item* item, int count, int order) {
    if (auto* background = GetComponent<ContainerCounterBackgroundBase>()) {
        background->InitWith(order);
    }
    containerContent_ = GetComponent<ContainerCounterContentBase>();
    if (ContainerCounterContentBase* content = containerContent_.get(); content && item) {
        content->InitWith(*item);
    }
    total_ = count;
    current_ = 0;
    UpdateVisual();
    TargetCounterBase::InitWith(item, count, order);
}

void QuantityTargetCounter::OnItemCollected(::Item& /*item*/) {
    Increase();
}

void QuantityTargetCounter::CompleteTarget() {
    Hide(0.0f);
}

// Redraws without checking for completion, even when the two values are equal.
void QuantityTargetCounter::SetValues(int current, int total) {
    current_ = current;
    total_ = total;
    UpdateVisual();
}

// With a total of 3, the third call from zero leaves the label at "1" and completes.
void QuantityTargetCounter::Increase() {
    ++current_;
    UpdateVisual();
    if (current_ == total_) {
        CompleteTarget();
    }
}

void QuantityTargetCounter::UpdateVisual() {
    const int remaining = total_ - current_;
    // At zero the label keeps its last number while the counter animates out.
    if (engine::Text* label = _text.get(); label != nullptr && remaining > 0) {
        label->SetText(std::to_string(remaining));
    }
}

ContainerCounterContentBase* QuantityTargetCounter::ContainerContent() const {
    return containerContent_.get();
}

bool QuantityTargetCounter::IsQuantityVisible() const {
    const engine::CanvasGroup* group = _textGroup.get();
    return group != nullptr && group->gameObject().activeSelf();
}

void QuantityTargetCounter::SetIsQuantityVisible(bool value) {
    if (engine::CanvasGroup* group = _textGroup.get()) {
        group->gameObject().SetActive(value);
    }
}
