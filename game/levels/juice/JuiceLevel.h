#pragma once

#include "game/flow/BaseLevel.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class BlenderBox;

/// The juice part: the ordered fruit is dropped into the blender, then the player holds the
/// blender's button until the juice is made; the customer takes a glass of the blend's colour.
class JuiceLevel : public BaseLevel {
public:
    static constexpr float CameraMoveTime = 0.55f;

    JuiceLevel() = default;
    ~JuiceLevel() override;
    JuiceLevel(const JuiceLevel&) = delete;
    JuiceLevel& operator=(const JuiceLevel&) = delete;

    float DelayInTheEnd() const override { return 0.5f; }
    float ResultScreenOrderOffsetY() const override { return 0.1f; }
    UIContainerType UIType() const override { return uiType_; }
    bool AutoCatchesItems() const override { return false; }

    void PrepareLevelToStart(Table& table, std::span<const engine::Ref<TargetBox>> boxes) override;
    void StartLevel(Table& table, std::span<const engine::Ref<TargetBox>> boxes) override;
    StageAnswer RunNextStage(Table& table, std::span<const engine::Ref<TargetBox>> boxes,
                             const CustomersOrder& order) override;

    // State
    BlenderBox* Blender() const;
    bool IsItemsCollected() const { return _isItemsCollected; }

protected:
    std::string TrackingName() const override { return "blender"; }
    // The level keeps its own container kind.
    void SetUIType(UIContainerType value) override { uiType_ = value; }
    TargetBox* CreateBoxForResultScreen(engine::Transform& boxesRoot,
                                        const CustomersOrder& order) override;
    ItemsGenerator* PrepareFinalOrderContentGenerator(
        TargetBox& box, std::span<const engine::Ref<Item>> targetSamples,
        const engine::PhysicMaterial* samplesMaterialSource) override;

private:
    void RunBlendStage();

    engine::Ref<BlenderBox> _targetBox;
    engine::SubscriptionId failedSubscription_{};
    bool _isItemsCollected = false;
    UIContainerType uiType_ = UIContainerType::Combined;
};
