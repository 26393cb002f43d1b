#pragma once

#include "game/shared/orders/CustomersOrderAdditionalData.h"

/// Which ordered drink of a drinks or fresh part also gets ice.
class CustomersOrderLiquidData : public CustomersOrderAdditionalData {
public:
    CustomersOrderLiquidData() = default;
    explicit CustomersOrderLiquidData(int targetItemIdx) : targetItemIdx_(targetItemIdx) {}

    // Index into the part's target items.
    int TargetItemIdx() const { return targetItemIdx_; }
    void SetTargetItemIdx(int value) { targetItemIdx_ = value; }

private:
    int targetItemIdx_ = 0;
};
