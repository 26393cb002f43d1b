#pragma once

#include "game/flow/BaseLevel.h"

#include "engine/core/Ref.h"

#include <memory>

class LiquidsLevelContext;
class LiquidsTargetBox;

/// The drinks and fresh parts: cups are taken from the dispensers, filled under the taps and
/// judged against the drinks still wanted; the right ones go onto the order tray.
class LiquidsLevel : public BaseLevel {
public:
    ~LiquidsLevel() override;
    LiquidsLevel(const LiquidsLevel&) = delete;
    LiquidsLevel& operator=(const LiquidsLevel&) = delete;

    void PrepareLevelToStart(Table& table, std::span<const engine::Ref<TargetBox>> boxes) override;
    void StartLevel(Table& table, std::span<const engine::Ref<TargetBox>> boxes) override;
    StageAnswer RunNextStage(Table& table, std::span<const engine::Ref<TargetBox>> boxes,
                             const CustomersOrder& order) override;

    // State
    LiquidsTargetBox* Box() const;
    int Stage() const { return _stage; }
    LiquidsLevelContext* Context() const { return context_.get(); }

protected:
    LiquidsLevel() = default;

    TargetBox* CreateBoxForResultScreen(engine::Transform& boxesRoot,
                                        const CustomersOrder& order) override;
    ItemsGenerator* PrepareFinalOrderContentGenerator(
        TargetBox& box, std::span<const engine::Ref<Item>> targetSamples,
        const engine::PhysicMaterial* samplesMaterialSource) override;

private:
    engine::Ref<LiquidsTargetBox> _box;
    int _stage = 1;
    std::shared_ptr<LiquidsLevelContext> context_;
};
