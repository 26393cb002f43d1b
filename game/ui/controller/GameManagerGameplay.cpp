/*
 * Handles what follows from play at the table: a failed target rebuilds the same part, and
 * completing all targets either runs another stage or ends the part. An ended part goes through a
 * chain of delayed callbacks: the camera turns to the customer, the customer reacts, the result
 * screen opens, and the finished box is parked beside the table. The continuation stored in
 * afterWellDone_ then starts the next part or finishes the whole order. _boxForCustomer carries
 * the box from generation to parking, and _order keeps pointing at the finished part until the
 * next one is loaded.
 */
#include "game/ui/controller/GameManager.h"

#include "game/customers/ComplexOrder.h"
#include "game/customers/CustomerController.h"
#include "game/customers/CustomersOrder.h"
#include "game/customers/CustomersQueueController.h"
#include "game/customers/ICustomerElixirModule.h"
#include "game/flow/BaseLevel.h"
#include "game/flow/GameCamera.h"
#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettings.h"
#include "game/flow/LevelSetting.h"
#include "game/flow/TablesManager.h"
#include "game/flow/TargetBoxesManager.h"
#include "game/items/DragInputManager.h"
#include "game/items/Item.h"
#include "game/items/Table.h"
#include "game/items/TargetBox.h"
#include "game/ui/Announcer.h"
#include "game/ui/TutorialController.h"
#include "game/ui/VendelHudManager.h"

#include "framework/app/AdsHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/text/TextCase.h"

#include <string>
#include <utility>

namespace {

constexpr float CountersHideDelay = 0.5f;
// The customer reacts while the camera is still turning to it.
constexpr float ReactionDelay = 0.275f;
constexpr engine::Vector3 BoxForCustomerPosition{0.0f, 0.7f, -4.3f};
constexpr const char* LevelInterstitialPlacement = "ad_interstitial_level";

// Parked boxes stand in a row beside the table, 1.5 apart; n counts from 1.
engine::Vector3 ParkedBoxPosition(std::size_t n) {
    // The first box gets z = -1.5 * 1 - 3.5 = -5.0, the second -6.5, the third -8.0.
    return {-5.0f, 0.3f, -1.5f * static_cast<float>(n) - 3.5f};
}

}  // namespace

void GameManager::OnPartialTargetCompleted() {
    if (::Announcer* announcer = _hudManager ? _hudManager->Announcer() : nullptr) {
        announcer->ShowGood();
    }
}

void GameManager::OnSomeTargetFailed() {
    RestartLevel();
}

// Rebuilds the current part from its own setting: a fresh level object, emptied and refilled table
// items, and boxes initialised again. It does nothing until OnArrivedAtTable has raised
// isLevelInProgress_. _currentOrder is untouched, so the same part is replayed, including any
// items swapped in at the menu board.
void GameManager::RestartLevel() {
    if (!isLevelInProgress_ || _order == nullptr) {
        return;
    }
    // The cached order is the one being played; a different object would leave the part behind,
    // so the part keeps its own order then.
    std::shared_ptr<ComplexOrder> again =
        GameSettings::Instance()->GetOrderFor(GameSaveData::Instance().CurrentLevel());
    if (again == _complexOrder) {
        _complexOrder = std::move(again);
    }
    // The first attempt's input set-up stays in force: no PrepareInput.
    ReplaceLevel(LevelSetting::GetFor(_order->Setting()));
    if (VendelHudManager* hud = _hudManager.get()) {
        hud->DeinitGameplay(0.0f, true, {}, true);
    }
    PrepareItemsOnTable();
    Table* table = _tableManager ? _tableManager->Table() : nullptr;
    if (_boxes.get() == nullptr || table == nullptr || _level == nullptr) {
        return;
    }
    _boxes->Init(*_order, true);
    // The level is prepared only once the items and boxes it receives have been rebuilt;
    // SwitchToGameplay then starts it.
    _level->PrepareLevelToStart(*table, _boxes->Boxes());
    SwitchToGameplay();
}

void GameManager::OnAllTargetsComplete() {
    Table* table = _tableManager ? _tableManager->Table() : nullptr;
    if (_level == nullptr || _order == nullptr || table == nullptr || _boxes.get() == nullptr) {
        return;
    }
    if (::TutorialController* tutorial = _tutorialController.get()) {
        tutorial->HideAll();
    }
    // RunNextStage answers two questions: whether the part goes on, and whether the HUD has to be
    // rebuilt for the new stage. The second matters only when the first is true, since EndPart
    // takes the HUD down anyway.
    const auto [anotherStage, rebuildHud] = _level->RunNextStage(*table, _boxes->Boxes(), *_order);
    if (!anotherStage) {
        EndPart();
        return;
    }
    VendelHudManager* hud = _hudManager.get();
    if (rebuildHud && hud != nullptr) {
        // The HUD is filled again from the teardown's callback, so both HUD and level are looked
        // up anew there instead of relying on the pointers checked above.
        hud->DeinitGameplay(CountersHideDelay, true, Guarded([this] {
                                if (VendelHudManager* live = _hudManager.get(); live && _level) {
                                    live->InitForGameplay(_level->UIType(), _boxes->Boxes(), true,
                                                          0.0f);
                                }
                            }));
    }
}

void GameManager::EndPart() {
    if (VendelHudManager* hud = _hudManager.get()) {
        hud->DeinitGameplay(CountersHideDelay, false);
    }
    _level->PrepareLevelToEnd();
    if (DragInputManager* input = DragInputManager::Instance()) {
        input->ResetToDefaults();
    }
    // The index moves on here while _order still refers to the finished part, which the final box
    // and the reaction need. With two parts, ending the first gives 1 >= 2, so another follows;
    // ending the second gives 2 >= 2, the last.
    ++_currentOrder;
    isLastPart_ = _currentOrder >= static_cast<int>(_complexOrder->Orders().size());
    // A level that delays its final box gets it in PrepareFinalOrder, from the callback of the
    // turn to the customer.
    if (!_level->FinalOrderGenerationDelayed()) {
        GenerateFinalOrder();
    }
    if (isLastPart_) {
        After(_level->DelayInTheEnd(), [this] { FinishOrder(); });
    } else {
        After(_level->DelayInTheEnd(), [this] { FinishOrderPart(); });
    }
}

// Replaces the customer's box. The old one is destroyed and the reference cleared before the
// checks, so an early return leaves no box at all. Parked boxes are not affected, because
// ParkBoxForCustomer clears the reference after handing a box over.
void GameManager::GenerateFinalOrder() {
    if (TargetBox* old = _boxForCustomer.get()) {
        engine::Destroy(&old->gameObject());
    }
    _boxForCustomer = nullptr;
    if (_level == nullptr || _order == nullptr || _boxes.get() == nullptr) {
        return;
    }
    _boxForCustomer =
        _level->GetBoxForCustomer(*_order, _boxes->transform(), _fillItemsMaterialSource.get());
}

void GameManager::FinishOrderPart() {
    ToCustomersReaction([this] { SwitchToTheNextOrder(); }, true);
}

void GameManager::FinishOrder() {
    ToCustomersReaction([this] { FinishComplexOrder(); }, false);
}

// Keeps the callback for ParkBoxForCustomer, which runs it after the result screen. The
// interstitial is inserted only between parts: FinishOrderPart passes true, FinishOrder false.
// With no customer present the reaction is skipped, but the chain still goes on.
void GameManager::ToCustomersReaction(Callback callback, bool showAds) {
    afterWellDone_ = std::move(callback);
    SwitchToCustomer(0.0f, Guarded([this] { PrepareFinalOrder(); }));
    Callback next = showAds ? Callback([this] { InjectAdsAfterReaction(); })
                            : Callback([this] { OnReactionComplete(); });
    After(ReactionDelay, [this, next = std::move(next)] {
        CustomerController* customer = CurrentCustomer();
        if (customer == nullptr) {
            next();
            return;
        }
        const std::optional<ElixirType> elixir = BrewElixir();
        ICustomerElixirModule* module = customer->GetComponent<ICustomerElixirModule>();
        if (elixir && module != nullptr && _customers.get() != nullptr) {
            // The elixir replaces the reaction, and with it the interstitial.
            module->ApplyElixir(*elixir, *_customers, Guarded([this] { OnReactionComplete(); }));
        } else if (_order != nullptr && _order->IsWrong()) {
            customer->NegativeReaction(Guarded(next));
        } else {
            customer->HappyReaction(Guarded(next));
        }
    });
}

void GameManager::PrepareFinalOrder() {
    if (_level == nullptr) {
        return;
    }
    if (_level->FinalOrderGenerationDelayed()) {
        GenerateFinalOrder();
    }
    // Freezing comes after the possible late generation above, so a box made just now has its
    // items frozen too.
    _level->FreezeFinalOrderItems();
    if (TargetBox* box = _boxForCustomer.get()) {
        box->transform().SetLocalPosition(BoxForCustomerPosition);
        if (Item* item = box->GetComponent<Item>()) {
            item->SetCollisionsActive(false);
        }
    }
}

void GameManager::InjectAdsAfterReaction() {
    PlexaTools::AdsHelper::ShowInterstitial(LevelInterstitialPlacement,
                                            Guarded([this] { OnReactionComplete(); }));
}

void GameManager::OnReactionComplete() {
    GameCamera* camera = GameCamera::Instance();
    if (camera != nullptr) {
        camera->FluidRenderer().SetActive(false);
    }
    WellDoneScreen::Input input;
    TargetBox* box = _boxForCustomer.get();
    if (box != nullptr) {
        // The fluids are moved out of the box before DestroyLevelBottles runs, so the result
        // screen takes them over first.
        TargetBox::BottleFluids fluids = box->TakeBottleFluids();
        input.FluidParticles = std::move(fluids.renderers);
        input.FluidRendererData = std::move(fluids.rendererData);
    }
    DestroyLevelBottles();
    input.OrderForCustomer = box;
    input.OrderOffsetY = _level ? _level->ResultScreenOrderOffsetY() : 0.0f;
    if (box != nullptr) {
        if (const std::optional<std::string> description = box->Description()) {
            input.Caption = engine::ToUpperInvariant(*description);
        }
    }
    input.AppendRenderers = _level != nullptr && _level->AppendFluids();
    // The reward is filled in only after the last part, and only when the unlock screen is
    // disabled.
    if (isLastPart_ && !GameSettings::Instance()->IsUnlockScreenEnabled()) {
        input.Reward = CalculateLevelReward();
    }
    // The position arrives through a callback that may outlive this manager or this order. The
    // lambda therefore holds a Ref and the cycle number instead of a bare this, and stores the
    // position only if both still match.
    const engine::Ref<GameManager> self(this);
    const std::uint64_t cycle = cycle_;
    screens_->ShowWellDone(
        std::move(input),
        [self, cycle](GameScreens::PositionGetter position) {
            GameManager* manager = self.get();
            if (manager == nullptr) {
                return;
            }
            // Abandoned before the screen had opened: it goes with its order.
            if (manager->cycle_ != cycle) {
                manager->screens_->CloseWellDone();
                return;
            }
            manager->_rewardControlPosition = std::move(position);
        },
        Guarded([this] { ParkBoxForCustomer(); }));
}

// Turns the customer's box into a parked one and resumes the flow. The box leaves the box manager
// and its items leave the table, so later resets of either do not reach them. Without a box only
// the continuation runs.
void GameManager::ParkBoxForCustomer() {
    if (TargetBox* box = _boxForCustomer.get()) {
        if (TargetBoxesManager* boxes = _boxes.get()) {
            boxes->UnlinkBox(*box);
        }
        // Clearing the table must leave the box's items in the box.
        if (Table* table = _tableManager ? _tableManager->Table() : nullptr) {
            table->UnlinkItems(box->CollectedItems());
        }
        _finishedOrders.emplace_back(box);
        if (TablesManager* tables = _tableManager.get()) {
            box->transform().SetParent(&tables->transform(), true);
        }
        // The position is local, so it is set after the new parent. The list already contains this
        // box, which makes n equal 1 for the first.
        box->transform().SetLocalPosition(ParkedBoxPosition(_finishedOrders.size()));
    }
    _boxForCustomer = nullptr;
    // The field is emptied before the call, so a continuation that stores a new one does not have
    // it wiped afterwards.
    const Callback next = std::move(afterWellDone_);
    afterWellDone_ = {};
    if (next) {
        next();
    }
}

// Loads the part EndPart has already advanced to. The menu board is not opened again, since its
// routine went through all parts before play began.
void GameManager::SwitchToTheNextOrder() {
    if (GameCamera* camera = GameCamera::Instance()) {
        camera->FluidRenderer().Clear();
    }
    LoadNextOrderWithinComplex();
    SwitchToGameplay();
}
