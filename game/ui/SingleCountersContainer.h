#pragma once

#include "game/ui/CountersContainerWithBackground.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <utility>
#include <vector>

/// One quantity-less counter per item sample; the container itself credits each collected item
/// to the first open counter showing it.
class SingleCountersContainer : public CountersContainerWithBackground {
public:
    void Init(TargetBox& box, int order) override;

    void Box_ItemCollected(::Item& item);

protected:
    void OnDeinit() override;

private:
    std::vector<std::pair<engine::Ref<TargetBox>, engine::SubscriptionId>> boxSubscriptions_;
};
