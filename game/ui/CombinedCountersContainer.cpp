/*
 * Turns a box's target items into one counter per distinct item. Init groups the items, creates a
 * counter for each group with its count and position, and adds it to the container.
 */
#include "game/ui/CombinedCountersContainer.h"

#include "game/ui/QuantityTargetCounter.h"

#include "game/items/Item.h"
#include "game/items/TargetBox.h"

void CombinedCountersContainer::CombineTargetAllItems(
    const std::vector<engine::Ref<::Item>>& inputItems,
    std::vector<engine::Ref<::Item>>& combinedTargetItems, std::vector<int>& combinedTargetsCount) {
    // Brings the counts to the same length as the items, so one index serves both lists. Existing
    // counts are kept, which lets repeated calls add to the same lists.
    combinedTargetsCount.resize(combinedTargetItems.size(), 0);
    for (const engine::Ref<::Item>& input : inputItems) {
        const ::Item* live = input.get();
        if (live == nullptr) {
            continue;
        }
        bool found = false;
        for (std::size_t i = 0; i < combinedTargetItems.size(); ++i) {
            if (live->Equals(combinedTargetItems[i].get())) {
                ++combinedTargetsCount[i];
                found = true;
                break;
            }
        }
        // Inputs A, B, A give items A, B with counts 2, 1: the third input matches index 0 and
        // adds no entry.
        if (!found) {
            combinedTargetItems.push_back(input);
            combinedTargetsCount.push_back(1);
        }
    }
}

void CombinedCountersContainer::Init(TargetBox& box, int /*order*/) {
    std::vector<engine::Ref<::Item>> items;
    std::vector<int> counts;
    CombineTargetAllItems(box.TargetItems(), items, counts);
    for (std::size_t group = 0; group < items.size(); ++group) {
        TargetCounterBase* counter =
            CreateCounter(box, items[group].get(), counts[group], static_cast<int>(group));
        if (counter == nullptr) {
            continue;
        }
        // Turning quantities off hides only a count of one; a group of two or more still shows its
        // number. Counters that are not quantity counters are left as they are.
        if (!_showCountersQuantity && counts[group] == 1) {
            if (auto* quantity = dynamic_cast<QuantityTargetCounter*>(counter)) {
                quantity->SetIsQuantityVisible(false);
            }
        }
        AddCounter(counter);
    }
}
