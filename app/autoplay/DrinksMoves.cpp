// The built-in player's moves on the drinks table: a cup of the wanted size is dragged out of
// its dispenser and held under the tap of the wanted liquid until it is full.

#include "app/Autoplayer.h"

#include "app/ScreenLocator.h"

#include "game/items/Item.h"
#include "game/levels/drinks/CupItemModule.h"
#include "game/levels/drinks/CupItemsGenerator.h"
#include "game/levels/drinks/LiquidItemModule.h"
#include "game/levels/drinks/LiquidSource.h"
#include "game/levels/drinks/LiquidsLevel.h"
#include "game/levels/drinks/LiquidsLevelContext.h"
#include "game/levels/drinks/LiquidsLevelLiquidStage.h"
#include "game/levels/drinks/LiquidsTable.h"
#include "game/ui/controller/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/time/Time.h"

namespace app {
namespace {

// Small steps, so the first one is still over the dispenser that hands the drag over.
constexpr int DragSteps = 30;
constexpr float FramesPerSecond = 60.0f;
// The wait under the tap and the fill, with a margin.
constexpr int HoldFrames =
    static_cast<int>((CupItemModule::PreDelay + CupItemModule::FlowDuration) * FramesPerSecond) +
    30;
// After a cup, the dispenser shows its next one.
constexpr double NextCupSeconds = 1.2;

LiquidsLevelLiquidStage* PourStage() {
    const GameManager* game = GameManager::Instance();
    auto* level = game != nullptr ? dynamic_cast<LiquidsLevel*>(game->Level()) : nullptr;
    LiquidsLevelContext* context = level != nullptr ? level->Context() : nullptr;
    return context != nullptr ? dynamic_cast<LiquidsLevelLiquidStage*>(context->CurrentStage())
                              : nullptr;
}

CupItemsGenerator* DispenserFor(const LiquidsTable& table, CupSize size) {
    for (const engine::Ref<CupItemsGenerator>& entry : table.CupItemsGenerators()) {
        CupItemsGenerator* dispenser = entry.get();
        const Item* cup = dispenser != nullptr ? dispenser->Cup() : nullptr;
        const CupItemModule* module = cup != nullptr ? cup->TryGetModule<CupItemModule>() : nullptr;
        if (module != nullptr && module->CupSize() == size && dispenser->IsGeneratorEnabled() &&
            cup->gameObject().activeInHierarchy()) {
            return dispenser;
        }
    }
    return nullptr;
}

LiquidSource* TapFor(const LiquidsTable& table, LiquidType liquid) {
    for (LiquidSource* tap : engine::FindAll<LiquidSource>()) {
        if (tap->LiquidType() == liquid && tap->transform().IsChildOf(table.transform())) {
            return tap;
        }
    }
    return nullptr;
}

}  // namespace

bool Autoplayer::ActOnDrinks(const engine::Camera& camera) {
    LiquidsLevelLiquidStage* stage = PourStage();
    if (stage == nullptr || stage->ItemsToCollect().empty()) {
        return false;
    }
    const LiquidItemModule* wanted = stage->ItemsToCollect().front().get();
    auto* table = stage->LevelContext != nullptr ? stage->LevelContext->Table() : nullptr;
    if (wanted == nullptr || table == nullptr) {
        return false;
    }
    CupItemsGenerator* dispenser = DispenserFor(*table, wanted->CupSize());
    LiquidSource* tap = TapFor(*table, wanted->LiquidType());
    if (dispenser == nullptr || tap == nullptr) {
        return true;  // the next cup is still on its way up
    }
    const auto from =
        ScreenLocator::NearestOnScreen(camera, dispenser->transform().position(), 0.0f);
    const auto to = ScreenLocator::NearestOnScreen(camera, tap->transform().position(), 0.0f);
    if (!from || !to || !ScreenLocator::PressReaches(*from, dispenser->gameObject())) {
        return true;
    }
    touches_.Drag(*from, *to, DragSteps, HoldFrames);
    nextActionTime_ = engine::Time::unscaledTimeAsDouble() + NextCupSeconds;
    return true;
}

}  // namespace app
