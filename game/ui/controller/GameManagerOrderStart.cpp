/*
 * Takes an order from the save's current level to the moment play begins. Loading picks the order,
 * selects its first part and brings the customer forward; the start screen then leads to the menu
 * board, or for a VIP order straight to play, since its table is built behind the screen. Each
 * part needs the same sequence: level object, input, table and items, boxes, level preparation,
 * and only then SwitchToGameplay. _order points into the order held by _complexOrder and is null
 * when no part could be selected, which the methods here use as their sign that nothing is loaded.
 */
#include "game/ui/controller/GameManager.h"

#include "game/customers/CategoryNames.h"
#include "game/customers/ComplexOrder.h"
#include "game/customers/CustomerController.h"
#include "game/customers/CustomersOrder.h"
#include "game/customers/CustomersQueueController.h"
#include "game/customers/ElixirTypeHelper.h"
#include "game/customers/ICustomerElixirModule.h"
#include "game/customers/PassersController.h"
#include "game/customers/TextSpeechBubble.h"
#include "game/flow/AnalyticsHelper.h"
#include "game/flow/BaseLevel.h"
#include "game/flow/GameCamera.h"
#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettings.h"
#include "game/flow/LevelSetting.h"
#include "game/flow/SingleViewRoom.h"
#include "game/flow/TablesManager.h"
#include "game/flow/TargetBoxesManager.h"
#include "game/items/DragInputManager.h"
#include "game/items/Item.h"
#include "game/items/Table.h"
#include "game/items/TargetBox.h"
#include "game/ui/VendelHudManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <string>

namespace {

const CustomersOrder::ItemList& TargetsOf(const CustomersOrder& part) {
    // A static empty list lets the function return a reference even when the part has no targets.
    static const CustomersOrder::ItemList None;
    return part.TargetItems() ? *part.TargetItems() : None;
}

}  // namespace

// Selects the order for the saved level and resets to its first part, without building that part's
// table. A forced reload first clears the table and the bottles; the bottles belong to the current
// level object, so this has to happen before that object is replaced.
void GameManager::LoadComplexOrder(bool forceReload) {
    if (forceReload) {
        if (Table* table = _tableManager ? _tableManager->Table() : nullptr) {
            table->DestroyAllItems();
        }
        DestroyLevelBottles();
        _loadedDay = -1;
    }
    GameSettings* settings = GameSettings::Instance();
    VENDEL_FAIL_COND(settings == nullptr, "GameManager: no GameSettings asset");
    GameSaveData& save = GameSaveData::Instance();
    const int level = save.CurrentLevel();
    // Replacing the order can free the parts _order points into, so LoadOrderAndLevel has to renew
    // that pointer before it is used again.
    _complexOrder = settings->GetOrderFor(level);
    _currentOrder = 0;
    LoadOrderAndLevel();
    if (_order == nullptr) {
        return;
    }
    if (_complexOrder->IsVip()) {
        save.SetLastVipLevel(_order->OrdersCategory());
    } else {
        save.SetCurrentOrderCategory(_order->OrdersCategory());
    }
    PrepareDayToPlay(level);
}

// Selects the part at _currentOrder and creates its level. _order is cleared first, so on failure
// both part and level are null. The index equals the number of parts once EndPart has counted past
// the last one, and that is rejected too.
void GameManager::LoadOrderAndLevel() {
    _order = nullptr;
    if (_complexOrder == nullptr || _currentOrder < 0 ||
        _currentOrder >= static_cast<int>(_complexOrder->Orders().size())) {
        engine::Log::Error("GameManager: the order has no part " + std::to_string(_currentOrder));
        ReplaceLevel(nullptr);
        return;
    }
    _order = &_complexOrder->Orders()[static_cast<std::size_t>(_currentOrder)];
    ReplaceLevel(LevelSetting::GetFor(_order->Setting()));
}

// The caller builds the new level before the old one is destroyed here, so the two exist side by
// side for a moment. Passing null just drops the old one.
void GameManager::ReplaceLevel(std::unique_ptr<BaseLevel> level) {
    // The old object leaves the table's generators as it goes.
    _level = std::move(level);
}

// Has to run before a table is filled, because PrepareItemsOnTable takes the non-target count from
// _loadedDay.
void GameManager::PrepareDayToPlay(int level) {
    // Every new order brings its own customer forward; the day still sets the trash count.
    _loadedDay = GameSaveData::GetDayForLevel(level);
    if (CustomersQueueController* customers = _customers.get()) {
        customers->EnsureNextCustomer(_complexOrder->Customer());
        customers->MoveLine(0.0f);
    }
}

// Asks the level whether the current part yields an elixir. The result is empty without a part or
// level, so callers need no check of their own.
std::optional<ElixirType> GameManager::BrewElixir() const {
    if (_order == nullptr || _level == nullptr) {
        return std::nullopt;
    }
    return _level->Elixir(*_order);
}

// Presents the loaded order on the start screen and has the customer place it. An already open
// screen is only updated. A VIP order also gets its quote and its first part; any other order gets
// the base table and waits for the menu board to load its part.
void GameManager::StartCustomersOrder() {
    if (_complexOrder == nullptr || _order == nullptr) {
        engine::Log::Warning("GameManager: no order is loaded to start");
        return;
    }
    const StartScreen::Input input = CreateStartScreenInput();
    CustomerController* customer = CurrentCustomer();
    if (!screens_->IsStartScreenOpen()) {
        screens_->ShowStartScreen(input);
        const std::optional<ElixirType> elixir = BrewElixir();
        ICustomerElixirModule* module =
            customer != nullptr ? customer->GetComponent<ICustomerElixirModule>() : nullptr;
        if (elixir && module != nullptr) {
            module->PrepareCustomerForElixir(*elixir, *customer);
        }
    } else {
        screens_->UpdateStartScreen(input);
    }
    if (customer != nullptr) {
        customer->MakeOrder();
    }
    if (_complexOrder->IsVip()) {
        if (TextSpeechBubble* bubble = _hudManager ? _hudManager->TextBubble() : nullptr) {
            bubble->Init(_complexOrder->Quote().value_or(""));
            bubble->Show(0.0f);
        }
        // A VIP order skips the board: its first part is ready behind the start screen.
        LoadNextOrderWithinComplex();
        return;
    }
    TablesManager* tables = _tableManager.get();
    if (tables == nullptr) {
        return;
    }
    if (tables->InitTable(TargetSetting::BaseBoxes, true)) {
        return;
    }
    // Reached when InitTable returned false: the current table's items are destroyed so that none
    // lie there behind the start screen.
    if (Table* table = tables->Table()) {
        table->DestroyAllItems();
    }
}

// Needs a loaded order with at least one part, which StartCustomersOrder has checked through
// _order.
StartScreen::Input GameManager::CreateStartScreenInput() {
    const GameSettings& settings = *GameSettings::Instance();
    const GameSaveData& save = GameSaveData::Instance();
    const bool vip = _complexOrder->IsVip();
    StartScreen::Input input;
    input.Day = save.CurrentDay();
    // The comparison is strict: with a setting of 3, the button is hidden on day 3 and appears on
    // day 4.
    input.ShowStoreButton = settings.NoMetaGameFor() < save.CurrentDay();
    input.ShowMetagameButton = screens_->IsMetaGameAvailableToShow();
    // With two free VIP levels, the video is not offered at 0 or 1 passed and is offered from 2
    // on.
    input.OfferRewardedVideo = vip && save.VipLevelsPassed() >= settings.FreeVipLevels();
    if (vip) {
        input.ButtonText =
            std::string(CategoryNames::GetFor(_complexOrder->Orders()[0].OrdersCategory()));
    }
    input.IsVip = vip;
    input.StartClicked = Guarded([this] { OnStartClicked(); });
    input.VipSkipped = Guarded([this] { SkipLevel(); });
    input.MetagameClicked = Guarded([this] { ShowMetagame(false); });
    input.StoreClicked = Guarded([this] { ShowItemsStoreView(); });
    return input;
}

void GameManager::OnStartClicked() {
    if (_complexOrder == nullptr || _complexOrder->Orders().empty()) {
        return;
    }
    UpdateBannerView();
    GameSaveData& save = GameSaveData::Instance();
    save.RemoveItemsFromRecentlyPurchased(_complexOrder->Orders()[0].TargetItems());
    // This flag only affects the tracked event. With a launch threshold of 3 and two common levels
    // completed, a VIP order is tracked as an ordinary one but still takes the VIP path below.
    const bool isVip = _complexOrder->IsVip() && save.CompletedCommonLevels() >=
                                                     GameSettings::Instance()->VipLevelsOnLaunch();
    AnalyticsHelper::TrackLevelStarted(-1, isVip);
    if (!_complexOrder->IsVip()) {
        OpenMenuBoard();
        return;
    }
    if (TextSpeechBubble* bubble = _hudManager ? _hudManager->TextBubble() : nullptr) {
        bubble->Hide(0.0f);
    }
    // No loading is needed here, because StartCustomersOrder has already built the VIP part.
    SwitchToGameplay();
}

void GameManager::SkipLevel() {
    if (CustomersQueueController* customers = _customers.get()) {
        customers->FreeCurrentCustomerWithoutOrder(Guarded([this] { OnVipSkipped(); }));
    } else {
        OnVipSkipped();
    }
    if (TextSpeechBubble* bubble = _hudManager ? _hudManager->TextBubble() : nullptr) {
        bubble->Hide(0.0f);
    }
}

void GameManager::OnVipSkipped() {
    // Read before LoadComplexOrder, which replaces the part and level the elixir is derived from.
    if (const std::optional<ElixirType> elixir = BrewElixir()) {
        ElixirTypeHelper::MarkElixirShown(*elixir);
    }
    GameSaveData& save = GameSaveData::Instance();
    // The save has to advance before the reload, since LoadComplexOrder picks the order by the
    // saved level.
    save.MoveToNextVipLevel();
    // The day stays, so the start screen's day label does not change.
    save.SetCurrentLevel(save.CurrentLevel() + 1);
    LoadComplexOrder(false);
    // The next order is placed and loaded as any other, also when it is a VIP order too.
    StartCustomersOrder();
}

// Builds the part at _currentOrder without advancing the index; EndPart does that. It serves the
// first part as well as later ones. Input is set up before the table, and the level is prepared
// last because it needs both the table and the initialised boxes.
void GameManager::LoadNextOrderWithinComplex() {
    LoadOrderAndLevel();
    if (_order == nullptr || _level == nullptr) {
        return;
    }
    _level->PrepareInput();
    LoadTableAndBoxes();
    Table* table = _tableManager ? _tableManager->Table() : nullptr;
    if (table == nullptr || _boxes.get() == nullptr) {
        engine::Log::Error("GameManager: no table or boxes for the part");
        return;
    }
    _level->PrepareLevelToStart(*table, _boxes->Boxes());
}

void GameManager::LoadTableAndBoxes() {
    TablesManager* tables = _tableManager.get();
    if (tables == nullptr) {
        engine::Log::Error("GameManager: no tables manager");
        return;
    }
    tables->InitTable(_order->Setting(), false);
    Table* table = tables->Table();
    if (table == nullptr) {
        return;
    }
    PrepareItemsOnTable();
    // Such a table gets its items now, ahead of play; for the others SwitchToGameplay triggers the
    // generation.
    if (table->IsItemsPreGeneration()) {
        TryGenerateItems();
    }
    if (TargetBoxesManager* boxes = _boxes.get()) {
        // The table's own boxes are used only if the part asks for manual boxes and the table has
        // some; otherwise the manager sets up its boxes from the order.
        if (_order->Sorting() == SortMode::ManualBoxesInit && !table->CustomTargetBoxes().empty()) {
            boxes->ManualInitBoxes(*_order, table->CustomTargetBoxes());
        } else {
            boxes->Init(*_order, false);
        }
    }
}

void GameManager::PrepareItemsOnTable() {
    Table* table = _tableManager ? _tableManager->Table() : nullptr;
    if (table == nullptr || _order == nullptr) {
        return;
    }
    // Old items go before InitWith hands over the new targets, so a restart does not add to what
    // is left on the table.
    table->DestroyAllItems();
    table->InitWith(TargetsOf(*_order), GameSettings::Instance()->GetNonTargetCountFor(_loadedDay));
}

// Can be called again for the same table: items already generated are kept and only the boxes'
// auto-catch is switched on. Otherwise auto-catch follows one second after generation reports
// back.
void GameManager::TryGenerateItems() {
    Table* table = _tableManager ? _tableManager->Table() : nullptr;
    if (table == nullptr) {
        return;
    }
    if (table->IsItemsGenerated()) {
        IncreaseBoxesCatchPowers();
        return;
    }
    table->GenerateItems(Guarded([this] { After(1.0f, [this] { IncreaseBoxesCatchPowers(); }); }));
}

void GameManager::IncreaseBoxesCatchPowers() {
    if (_order == nullptr || _level == nullptr || !_level->AutoCatchesItems() ||
        _boxes.get() == nullptr) {
        return;
    }
    for (const engine::Ref<TargetBox>& box : _boxes->Boxes()) {
        if (TargetBox* live = box.get()) {
            live->SetAutoCatchItems(true);
        }
    }
}

// Starts play on a part that is already loaded. Boxes and level start at once, while the camera is
// still travelling; the HUD, the in-progress flag and the callback wait for OnArrivedAtTable.
void GameManager::SwitchToGameplay(Callback callback) {
    Table* table = _tableManager ? _tableManager->Table() : nullptr;
    if (table == nullptr || _boxes.get() == nullptr || _level == nullptr) {
        engine::Log::Error("GameManager: the part has no table, boxes or level to play");
        return;
    }
    if (PassersController* passers = _passers.get()) {
        passers->Stop();
    }
    float boxAppearTime = 0.0f;
    for (const engine::Ref<TargetBox>& box : _boxes->Boxes()) {
        if (TargetBox* live = box.get()) {
            live->SetEnabled(true);
            // Keeps the longest of the boxes' animations, so the HUD can be timed to the last box:
            // 0.4, 0.9 and 0.6 give 0.9.
            boxAppearTime = std::max(boxAppearTime, live->PlayAnimateIn());
        }
    }
    if (table->IsItemsPreGeneration()) {
        // The settled items stay on the default layer until they have had time to rest.
        for (const engine::Ref<Item>& item : table->Items()) {
            if (Item* live = item.get()) {
                live->gameObject().SetLayer(0);
            }
        }
        HoldGenerationLayer(*table);
    } else {
        TryGenerateItems();
    }
    _level->StartLevel(*table, _boxes->Boxes());
    Callback arrive = Guarded([this, boxAppearTime, callback = std::move(callback)] {
        OnArrivedAtTable(boxAppearTime, callback);
    });
    GameCamera* camera = GameCamera::Instance();
    engine::Camera* target = table->GameplayCamera();
    if (camera == nullptr || target == nullptr) {
        engine::Log::Warning("GameManager: no game camera or table camera to move to");
        arrive();
        // With no camera to move, arrival is reported immediately, so the level still gets
        // started.
        return;
    }
    camera->TranslateTo(*target, FastCameraSwitchTime, GameCamera::DefaultEase, 0.0f, arrive);
}

// Sets the table's generation layer to 0 for GenerationTime and then puts the old value back. Only
// one table is held at a time: holding another one first restores the previous.
void GameManager::HoldGenerationLayer(Table& table) {
    // A hold already on this table keeps the layer it remembered, not the 0 it set.
    if (heldLayerTable_.get() != &table) {
        RestoreGenerationLayer();
        heldLayerTable_ = engine::Ref<Table>(&table);
        heldLayer_ = table.GenerationLayer();
    }
    table.SetGenerationLayer(0);
    // Each hold takes a new number and its timer acts only if that number is still current. If
    // hold 2 begins before the timer of hold 1 fires, that timer sees 1 against 2 and does
    // nothing, and the layer comes back with the timer of hold 2.
    const std::uint64_t hold = ++layerHold_;
    After(BaseLevel::GenerationTime, [this, hold] {
        if (hold == layerHold_) {
            RestoreGenerationLayer();
        }
    });
}

void GameManager::RestoreGenerationLayer() {
    if (Table* table = heldLayerTable_.get()) {
        table->SetGenerationLayer(heldLayer_);
    }
    // Forgetting the table makes a second restore harmless and lets the next hold remember the
    // layer afresh.
    heldLayerTable_ = {};
}

void GameManager::OnArrivedAtTable(float boxAppearTime, Callback callback) {
    if (_level == nullptr) {
        return;
    }
    if (VendelHudManager* hud = _hudManager.get(); hud != nullptr && _boxes.get() != nullptr) {
        // The camera move has already used up part of the boxes' animation, so only the rest is
        // passed as delay: 0.9 seconds of animation after a 0.5 second move leaves 0.4.
        hud->InitForGameplay(_level->UIType(), _boxes->Boxes(), false,
                             boxAppearTime - FastCameraSwitchTime);
    }
    // From here on RestartLevel accepts a failed target.
    isLevelInProgress_ = true;
    if (CustomerController* customer = CurrentCustomer()) {
        customer->ResetToIdle();
    }
    _level->LevelStarted();
    if (callback) {
        callback();
    }
}

// Acts on the current level object, so it has to be called before ReplaceLevel swaps that object.
void GameManager::DestroyLevelBottles() {
    if (_level != nullptr) {
        _level->DestroyBottles();
    }
}
