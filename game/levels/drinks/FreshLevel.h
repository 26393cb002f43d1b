#pragma once

#include "game/levels/drinks/LiquidsLevel.h"

/// The fresh part: a drinks part counted on the combined container.
class FreshLevel : public LiquidsLevel {
public:
    void PrepareLevelToStart(Table& table, std::span<const engine::Ref<TargetBox>> boxes) override {
        LiquidsLevel::PrepareLevelToStart(table, boxes);
        SetUIType(UIContainerType::Combined);
    }

protected:
    std::string TrackingName() const override { return "fresh"; }
};
