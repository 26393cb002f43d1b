#pragma once

#include "game/shared/orders/CustomersOrderAdditionalData.h"

/// The weight the scales must show for a scales part.
class CustomersOrderWeightData : public CustomersOrderAdditionalData {
public:
    // What a scales part without the record is weighed against.
    static constexpr float DefaultTargetWeight = 5.0f;

    CustomersOrderWeightData() = default;
    explicit CustomersOrderWeightData(float targetWeight) : targetWeight_(targetWeight) {}

    float TargetWeight() const { return targetWeight_; }
    void SetTargetWeight(float value) { targetWeight_ = value; }

private:
    float targetWeight_ = DefaultTargetWeight;
};
