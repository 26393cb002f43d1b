#pragma once

#include "game/flow/BaseLevel.h"
#include "game/levels/fluids/FluidsEnvironment.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <span>
#include <utility>
#include <vector>

class BottleModule;
class BottlesTableModule;
class FluidBottleModule;
class FluidTargetBox;
class FluidsEnvironment;
class Item;

namespace engine {
class Collider;
}  // namespace engine

/// Base of the levels that end with a pouring stage: chooses which bottles stand on the
/// table, creates them with their emitters, hands a target bottle to the box once it has poured
/// enough, and locks and destroys the bottles.
class FluidBottlesLevel : public BaseLevel {
public:
    using BottleList = std::vector<FluidBottleModule*>;

    ~FluidBottlesLevel() override;

    UIContainerType UIType() const override { return uiType_; }
    bool AppendFluids() const override { return true; }
    void DestroyBottles() override;

    // Overridable operations, after those of the base level.
    // Greater than 0: that many bottles; otherwise as many as fit.
    virtual int FluidBottleOptions() const { return -1; }
    virtual ::TargetBox* TargetBox() const { return nullptr; }
    virtual void LockAllBottles();
    virtual void OnBottleTargetReached(BottleModule& bottle);

    // The targets first, then random others that are not the same item, shuffled: the order
    // decides the slots.
    BottleList SelectBottlesForLevel(std::span<FluidBottleModule* const> sourceBottles,
                                     int placementsCount,
                                     std::span<FluidBottleModule* const> targets) const;
    // Makes the bottles in the table's slots and their emitters under the box: simulated
    // liquid when the player's realistic liquids are on, else plain particles. Never more
    // bottles than slots.
    void CreateFluidEnvironment(std::span<FluidBottleModule* const> bottles, FluidTargetBox& box,
                                engine::Collider* surface, BottlesTableModule& bottlesTable);
    // Locks the bottles and stops the liquid where it is, for the result screen.
    void FreezeLiquids();

    static std::vector<::Item*> GetItemsFromBottles(std::span<BottleModule* const> bottles);

    // State
    BottleList FluidBottles() const;
    FluidsEnvironment* Environment() const { return _fluidsEnvironment.get(); }

protected:
    FluidBottlesLevel() = default;

    void SetUIType(UIContainerType value) override { uiType_ = value; }
    // Marks the created bottles the box wants and listens for their delivery.
    void MarkTargetBottles(const ::TargetBox& box);

private:
    std::vector<engine::Ref<FluidBottleModule>> _fluidBottles;
    // The level is a plain object: it leaves its bottles' events when it goes.
    std::vector<std::pair<engine::Ref<FluidBottleModule>, engine::SubscriptionId>>
        targetSubscriptions_;
    engine::Ref<FluidsEnvironment> _fluidsEnvironment;
    UIContainerType uiType_ = UIContainerType::Combined;
};
