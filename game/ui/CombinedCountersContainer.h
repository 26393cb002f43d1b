#pragma once

#include "game/ui/CountersContainerWithBackground.h"

#include "engine/core/Ref.h"

#include <vector>

/// One counter per distinct item of each box's samples, each crediting only its own item.
class CombinedCountersContainer : public CountersContainerWithBackground {
public:
    void Init(TargetBox& box, int order) override;

    // Groups equal items (same Id) in first-appearance order: the first entry of `items` equal
    // to each input gets its count raised, or the input is appended with count 1.
    static void CombineTargetAllItems(const std::vector<engine::Ref<::Item>>& inputItems,
                                      std::vector<engine::Ref<::Item>>& combinedTargetItems,
                                      std::vector<int>& combinedTargetsCount);

    // Authored
    bool ShowCountersQuantity() const { return _showCountersQuantity; }
    void SetShowCountersQuantity(bool value) { _showCountersQuantity = value; }

private:
    bool _showCountersQuantity = true;
};
