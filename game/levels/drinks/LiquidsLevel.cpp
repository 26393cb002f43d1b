/*
 * Sets up a drinks part and ties its table, tray and stage together. StartLevel creates the shared
 * context, hands it to the tray and the table, and then has it build the pour stage from the
 * tray's target items. From there the work is driven by cups through the context, and the later
 * hooks of the base level have little to add.
 */
#include "game/levels/drinks/LiquidsLevel.h"

#include "game/levels/drinks/LiquidsLevelContext.h"
#include "game/levels/drinks/LiquidsTable.h"
#include "game/levels/drinks/LiquidsTargetBox.h"

#include "engine/core/Log.h"

LiquidsLevel::~LiquidsLevel() = default;

LiquidsTargetBox* LiquidsLevel::Box() const {
    return _box.get();
}

void LiquidsLevel::PrepareLevelToStart(Table& table,
                                       std::span<const engine::Ref<TargetBox>> boxes) {
    _stage = 1;
    SetUIType(UIContainerType::Drinks);
    BaseLevel::PrepareLevelToStart(table, boxes);
}

void LiquidsLevel::StartLevel(Table& table, std::span<const engine::Ref<TargetBox>> boxes) {
    BaseLevel::StartLevel(table, boxes);
    // Only the first box is used; the empty check comes first because front() on an empty span is
    // undefined.
    auto* tray = boxes.empty() ? nullptr : dynamic_cast<LiquidsTargetBox*>(boxes.front().get());
    auto* liquidsTable = dynamic_cast<LiquidsTable*>(&table);
    if (tray == nullptr || liquidsTable == nullptr) {
        engine::Log::Error("LiquidsLevel: the part needs a drinks table and an order tray");
        // Leaves before a context is made, so the table and tray receive none from this call.
        return;
    }
    _box = engine::Ref<LiquidsTargetBox>(tray);
    // This shared pointer keeps the context alive; a cup gets its link to it through the table.
    context_ = std::make_shared<LiquidsLevelContext>(engine::Ref<LiquidsTable>(liquidsTable),
                                                     engine::Ref<LiquidsTargetBox>(tray));
    tray->SetLevelContext(context_);
    liquidsTable->SetLevelContext(context_);
    context_->ConfigureFirstStage(tray->TargetItems());
}

BaseLevel::StageAnswer LiquidsLevel::RunNextStage(Table& /*table*/,
                                                  std::span<const engine::Ref<TargetBox>> /*boxes*/,
                                                  const CustomersOrder& /*order*/) {
    return {false, false};
}

TargetBox* LiquidsLevel::CreateBoxForResultScreen(engine::Transform& /*boxesRoot*/,
                                                  const CustomersOrder& /*order*/) {
    // The result screen reuses the tray that was filled during play.
    return _box.get();
}

ItemsGenerator* LiquidsLevel::PrepareFinalOrderContentGenerator(
    TargetBox& /*box*/, std::span<const engine::Ref<Item>> /*targetSamples*/,
    const engine::PhysicMaterial* /*samplesMaterialSource*/) {
    return nullptr;
}
