/*
 * Builds one counter per item sample of a box and credits collected items itself. Init passes each
 * sample with a count of 1 and subscribes the container, whose handler picks one open counter per
 * event.
 */
#include "game/ui/SingleCountersContainer.h"

#include "game/ui/SingleTargetContainer.h"

#include "game/items/Item.h"
#include "game/items/TargetBox.h"

void SingleCountersContainer::Init(TargetBox& box, int /*order*/) {
    const auto samples = box.TargetItems();
    int index = 0;
    for (const engine::Ref<::Item>& sample : samples) {
        // The index advances even when no counter comes back, so later samples keep their own
        // order number.
        TargetCounterBase* counter = CreateCounter(box, sample.get(), 1, index++);
        if (counter == nullptr) {
            continue;
        }
        if (auto* quantity = dynamic_cast<QuantityTargetCounter*>(counter)) {
            quantity->SetIsQuantityVisible(false);
        }
        AddCounter(counter);
    }
    const engine::SubscriptionId id = box.ItemCollected.Subscribe(
        [this](::Item& item) { Box_ItemCollected(item); }, engine::Ref<engine::Object>(this));
    boxSubscriptions_.emplace_back(engine::Ref<TargetBox>(box), id);
}

void SingleCountersContainer::Box_ItemCollected(::Item& item) {
    for (const engine::Ref<TargetCounterBase>& counter : CountersContainers()) {
        TargetCounterBase* live = counter.get();
        if (live == nullptr || live->IsComplete() || !item.Equals(live->Item())) {
            continue;
        }
        if (auto* single = dynamic_cast<SingleTargetContainer*>(live)) {
            // Returning here credits one item once: with two equal samples, the first pickup goes
            // to the first counter and the next to the second once the first is complete.
            single->InvokeItemCollected(item);
            return;
        }
    }
}

void SingleCountersContainer::OnDeinit() {
    for (const auto& [box, id] : boxSubscriptions_) {
        if (TargetBox* live = box.get()) {
            live->ItemCollected.Unsubscribe(id);
        }
    }
    boxSubscriptions_.clear();
}
