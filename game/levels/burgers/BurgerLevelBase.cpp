/*
 * Runs a burger order in stages counted by `_stage`: 1 from the start, 2 for sauces, 3 once the
 * top bun is due. PrepareLevelToStart finds the box and resets the count, and RunNextStage then
 * moves it on, skipping 2 when there are no sauces to pour. StartSauces and DropTopBun each hand
 * the same box a new item list, so the burger is built up in one place. That box is also reused
 * for the result screen.
 */
#include "game/levels/burgers/BurgerLevelBase.h"

#include "game/levels/burgers/BurgerTable.h"
#include "game/levels/burgers/FallingAsleepDetectionModule.h"
#include "game/levels/fluids/FluidBottleModule.h"

#include "game/customers/CustomersOrder.h"
#include "game/flow/GameCamera.h"
#include "game/flow/GameSettings.h"
#include "game/flow/SingleViewRoom.h"
#include "game/flow/TablesManager.h"
#include "game/items/DragInputManager.h"
#include "game/items/ExtendedCollectAction.h"
#include "game/items/Item.h"
#include "game/items/ItemsLibrary.h"
#include "game/items/SizeDataModule.h"
#include "game/ui/controller/GameManager.h"

#include "libs/extensions/EngineClassesExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace {

using Tovik::Extensions::EngineClassesExtensions;

}  // namespace

::TargetBox* BurgerLevelBase::TargetBox() const {
    return _targetBox.get();
}

void BurgerLevelBase::PrepareLevelToStart(Table& table,
                                          std::span<const engine::Ref<::TargetBox>> boxes) {
    // An empty span, an empty reference and a box of another type all end as null. The level still
    // starts then, and the later stages check the box before using it.
    auto* box = boxes.empty() ? nullptr : dynamic_cast<BurgerTargetBoxBase*>(boxes.front().get());
    _targetBox = box;
    if (box == nullptr) {
        engine::Log::Error("Missing BurgerTargetBox in BurgersLevel.");
    }
    // Reset for each start; a leftover 3 would make the first RunNextStage call report the end.
    _stage = 1;
    FluidBottlesLevel::PrepareLevelToStart(table, boxes);
}

// The bigger the item, the smaller its random offset: 0.5 for Tiny down to 0.05 for Huge. An item
// without size data gets none.
float BurgerLevelBase::TapOffsetFor(const Item& item) {
    const SizeDataModule* size = item.gameObject().GetComponentInChildren<SizeDataModule>(true);
    if (size == nullptr) {
        return 0.0f;
    }
    switch (size->Data()) {
        case ItemSizeClass::Tiny:
            return 0.5f;
        case ItemSizeClass::Small:
            return 0.4f;
        case ItemSizeClass::Default:
            return 0.2f;
        case ItemSizeClass::Big:
            return 0.1f;
        // Huge shares the return below the switch, which also catches values outside the enum.
        case ItemSizeClass::Huge:
            break;
    }
    return 0.05f;
}

void BurgerLevelBase::ConfigureGeneratedItem(Item& item) {
    FluidBottlesLevel::ConfigureGeneratedItem(item);
    // The collect action is optional, whereas the sleep detection below is required and starts
    // switched off.
    if (auto* collect = item.TryGetModule<ExtendedCollectAction>(true)) {
        collect->SetRandomTargetPositionOffset(TapOffsetFor(item));
    }
    item.GetRequiredModule<FallingAsleepDetectionModule>().SetEnabled(false);
}

// Collects the bottle modules of the library's own items in a category. A missing library or
// category gives an empty list, and null entries are skipped.
std::vector<FluidBottleModule*> BurgerLevelBase::SauceBottles(ItemCategory category) {
    std::vector<FluidBottleModule*> bottles;
    const ItemsLibrary* library = ItemsLibrary::Instance();
    const std::vector<Item*>* items = library != nullptr ? library->GetItems(category) : nullptr;
    if (items == nullptr) {
        return bottles;
    }
    for (Item* item : *items) {
        if (item != nullptr) {
            bottles.push_back(&item->GetRequiredModule<FluidBottleModule>(true));
        }
    }
    return bottles;
}

BaseLevel::StageAnswer BurgerLevelBase::RunNextStage(
    Table& table, std::span<const engine::Ref<::TargetBox>> /*boxes*/,
    const CustomersOrder& order) {
    // The bun has already been dropped, so nothing is left to run. Making it kinematic stops
    // physics from moving it any further.
    if (_stage == 3) {
        if (Item* top = _topPun.get()) {
            if (engine::Rigidbody* body = top->Rigidbody()) {
                body->SetIsKinematic(true);
            }
        }
        return {false, false};
    }
    const GameSettings* settings = GameSettings::Instance();
    const bool hasSauces = order.AdditionalItems() && !order.AdditionalItems()->empty();
    // The check for stage 1 lets sauces run once at most. With sauces, successive calls take the
    // stage from 1 to 2 to 3; without them, or with liquids disabled, it goes from 1 straight to
    // 3.
    if (_stage == 1 && hasSauces && settings != nullptr && settings->IsLiquidsEnabled()) {
        const engine::Ref<Table> tableRef(&table);
        // Copied because the callback may run after the caller's order is gone.
        const CustomersOrder::ItemList sauces = *order.AdditionalItems();
        const BaseLevel* self = this;
        RunNextStageInternal(SaucesStageName, [this, self, tableRef, sauces] {
            // The advert may outlive the level: only the level still played goes on.
            const GameManager* game = GameManager::Instance();
            if (game != nullptr && game->Level() != self) {
                return;
            }
            if (auto* burgerTable = dynamic_cast<BurgerTable*>(tableRef.get())) {
                StartSauces(*burgerTable, sauces);
            }
        });
        // The stage advances without waiting for the callback, so the next call goes on to the
        // bun.
        _stage = 2;
        return {true, true};
    }
    return DropTopBun();
}

void BurgerLevelBase::StartSauces(BurgerTable& table, const CustomersOrder::ItemList& sauces) {
    BurgerTargetBoxBase* box = _targetBox.get();
    BottlesTableModule* slots = table.Bottles();
    // Box and bottle slots are both needed; without either, the UI, camera and input stay as they
    // were.
    if (box == nullptr || slots == nullptr) {
        return;
    }
    std::vector<FluidBottleModule*> targets;
    for (const engine::Ref<Item>& sauce : sauces) {
        if (Item* item = sauce.get()) {
            targets.push_back(&item->GetRequiredModule<FluidBottleModule>(true));
        }
    }
    const std::vector<FluidBottleModule*> sources = FluidBottleModules();
    // The ordered sauces are passed as targets beside the whole pool, as the selection is limited
    // to BottlesCount().
    const BottleList bottles = SelectBottlesForLevel(sources, BottlesCount(), targets);
    box->UpdateWithNewItems(sauces);
    SetUIType(UIContainerType::CombinedStage2);
    CreateFluidEnvironment(bottles, *box, table.Surface(), *slots);
    MarkTargetBottles(*box);
    if (engine::Transform* board = table.CuttingBoard()) {
        // As a child of the board, the box with its burger is carried along by the board's tween.
        box->transform().SetParent(board, true);
        const engine::Transform* placement = slots->TargetOrderPlacement();
        if (placement != nullptr) {
            const engine::Ref<BurgerTargetBoxBase> boxRef(box);
            engine::Tween::Move(*board, placement->position(), BoardMoveTime)
                .SetDelay(StageMoveDelay)
                .SetEase(engine::Ease::OutExpo)
                .OnStart([boxRef] {
                    // Done when the move begins, not when it is set up, so the parts stay under
                    // physics during the delay. Kinematic parts then follow the board instead of
                    // sliding or toppling.
                    if (BurgerTargetBoxBase* live = boxRef.get()) {
                        for (const engine::Ref<Item>& item : live->CollectedItems()) {
                            if (Item* part = item.get(); part != nullptr && part->Rigidbody()) {
                                part->Rigidbody()->SetIsKinematic(true);
                            }
                        }
                    }
                });
        }
    }
    GameCamera* camera = GameCamera::Instance();
    if (camera != nullptr && table.SaucesCamera() != nullptr) {
        // Uses the same delay as the board's tween, so the view and the board set off together.
        camera->TranslateTo(*table.SaucesCamera(), CameraMoveTime, engine::Ease::InOutQuart,
                            StageMoveDelay);
    }
    if (DragInputManager* input = DragInputManager::Instance()) {
        // Pouring needs the anchored drag processor, so input is switched over once the bottles
        // exist.
        input->SetActiveProcessor(DragInputManager::Processor::Anchored);
        input->SetGrabAnchor(0.0f);
    }
}

BaseLevel::StageAnswer BurgerLevelBase::DropTopBun() {
    if (const GameManager* game = GameManager::Instance()) {
        if (const TablesManager* tables = game->TableManager()) {
            if (SingleViewRoom* room = tables->Room()) {
                room->SetGeometryActive(false);
            }
        }
    }
    BurgerTargetBoxBase* box = _targetBox.get();
    const Item* top = BurgerTop();
    if (box != nullptr && top != nullptr) {
        // A fresh copy under the box, so the scale, rotation and position set next are relative to
        // the box and the template stays untouched.
        Item* bun = engine::Instantiate(*top, &box->transform());
        if (bun != nullptr) {
            bun->transform().SetLocalScale(engine::Vector3::one());
            bun->transform().SetLocalRotation(engine::Quaternion::identity());
            bun->transform().SetLocalPosition(TopBunPosition);
            // Kept so that the next RunNextStage call can freeze this bun.
            _topPun = bun;
            box->SetEnabled(false);
            // The box gets a list with the bun alone, and the delayed call below collects it
            // without any action by the player.
            const CustomersOrder::ItemList onlyBun{engine::Ref<Item>(bun)};
            box->UpdateWithNewItems(onlyBun);
            const engine::Ref<BurgerTargetBoxBase> boxRef(box);
            const engine::Ref<Item> bunRef(bun);
            EngineClassesExtensions::Delayed(
                *box,
                [boxRef, bunRef] {
                    // Box and bun can each disappear during the delay, so both are checked before
                    // the collection.
                    BurgerTargetBoxBase* live = boxRef.get();
                    Item* liveBun = bunRef.get();
                    if (live != nullptr && liveBun != nullptr) {
                        live->SimulateCollectionOf(*liveBun);
                    }
                },
                TopBunCollectDelay);
        }
    } else {
        engine::Log::Warning("BurgerLevelBase: no top bun or plate; the burger stays open");
    }
    // Set even when no bun could be dropped, so the next call finishes instead of trying again.
    _stage = 3;
    return {true, false};
}

::TargetBox* BurgerLevelBase::CreateBoxForResultScreen(engine::Transform& boxesRoot,
                                                       const CustomersOrder& order) {
    BurgerTargetBoxBase* box = _targetBox.get();
    if (box == nullptr) {
        return FluidBottlesLevel::CreateBoxForResultScreen(boxesRoot, order);
    }
    // The played box goes to the result screen as it is, with the burger the player built; the
    // base creates one only when there is no box.
    box->PrepareForResultScreen();
    const engine::Ref<BurgerTargetBoxBase> boxRef(box);
    EngineClassesExtensions::Delayed(
        *box,
        [this, boxRef] {
            const GameManager* game = GameManager::Instance();
            // Freezes only while the box exists and this level is still the current one, since
            // another may have started during the delay. With no game manager there is nothing to
            // compare, and the box alone decides.
            if (boxRef && (game == nullptr || game->Level() == this)) {
                FreezeLiquids();
            }
        },
        FreezeDelay);
    return box;
}
