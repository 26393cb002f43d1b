#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <vector>

class Item;
class LiquidsLevelStageBase;
class LiquidsTable;
class LiquidsTargetBox;

/// What the drinks level shares with its table, its tray and every cup: the current stage.
/// The level owns it; the others keep a weak pointer.
class LiquidsLevelContext {
public:
    LiquidsLevelContext(engine::Ref<LiquidsTable> table, engine::Ref<LiquidsTargetBox> box);
    ~LiquidsLevelContext();
    LiquidsLevelContext(const LiquidsLevelContext&) = delete;
    LiquidsLevelContext& operator=(const LiquidsLevelContext&) = delete;

    LiquidsTargetBox* Box() const;
    LiquidsTable* Table() const;
    LiquidsLevelStageBase* CurrentStage() const { return currentStage_.get(); }
    void SetCurrentStage(std::unique_ptr<LiquidsLevelStageBase> stage);
    // Read from the game camera each time; zero without one.
    engine::Vector3 CameraWorldPosition() const;

    void ConfigureFirstStage(const std::vector<engine::Ref<Item>>& orderItems);

private:
    engine::Ref<LiquidsTable> table_;
    engine::Ref<LiquidsTargetBox> box_;
    std::unique_ptr<LiquidsLevelStageBase> currentStage_;
};
