/*
 * Keeps the current stage and the links to table and tray for one drinks part. The first stage is
 * built here from the order items and receives a reference back to this context.
 */
#include "game/levels/drinks/LiquidsLevelContext.h"

#include "game/levels/drinks/LiquidsLevelLiquidStage.h"
#include "game/levels/drinks/LiquidsTable.h"
#include "game/levels/drinks/LiquidsTargetBox.h"

#include "game/flow/GameCamera.h"

#include "engine/core/Transform.h"

LiquidsLevelContext::LiquidsLevelContext(engine::Ref<LiquidsTable> table,
                                         engine::Ref<LiquidsTargetBox> box)
    : table_(table), box_(box) {}

// Defined here, where the stage type is complete, as the unique_ptr member needs for deletion.
LiquidsLevelContext::~LiquidsLevelContext() = default;

LiquidsTargetBox* LiquidsLevelContext::Box() const {
    return box_.get();
}

LiquidsTable* LiquidsLevelContext::Table() const {
    return table_.get();
}

void LiquidsLevelContext::SetCurrentStage(std::unique_ptr<LiquidsLevelStageBase> stage) {
    // Destroys the previous stage, so a pointer taken earlier from CurrentStage must not be kept
    // across this call.
    currentStage_ = std::move(stage);
}

engine::Vector3 LiquidsLevelContext::CameraWorldPosition() const {
    const GameCamera* camera = GameCamera::Instance();
    return camera != nullptr ? camera->transform().position() : engine::Vector3::zero();
}

void LiquidsLevelContext::ConfigureFirstStage(const std::vector<engine::Ref<Item>>& orderItems) {
    currentStage_ = std::make_unique<LiquidsLevelLiquidStage>(
        *this, LiquidsLevelLiquidStage::StageInitializationConfig{orderItems});
}
