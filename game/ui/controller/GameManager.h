#pragma once

#include "game/ui/controller/GameScreens.h"
#include "game/customers/MenuBoardPageStatus.h"
#include "game/shared/ItemCategory.h"
#include "game/shared/LevelEnums.h"
#include "game/shared/OrdersCategory.h"
#include "game/shared/TargetSetting.h"
#include "game/ui/RewardControl.h"

#include "framework/core/Singleton.h"

#include "engine/core/AuthoredFields.h"
#include "engine/core/Event.h"
#include "engine/core/Guid.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <optional>
#include <string>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

class BaseLevel;
class CashBoxManager;
class MenuComposer;
class ComplexOrder;
class CustomerController;
class CustomersOrder;
class CustomersQueueController;
class Item;
class PassersController;
class Table;
class TablesManager;
class TargetBox;
class TargetBoxesManager;
class TutorialController;
class VendelHudManager;

namespace PlexaTools {
class AppSimpleSplash;
}  // namespace PlexaTools

namespace engine {
class AudioClip;
class Camera;
class EventSystem;
class PhysicMaterial;
class Transform;
}  // namespace engine

/// The play scene's controller: starts the game after the splash and drives the cycle of
/// customer orders (start screen, menu board, each part at its table, the customer's reaction,
/// the well-done screen, cash box, hand-over, result and the next order).
class GameManager : public PlexaTools::Singleton<GameManager> {
public:
    using Callback = std::function<void()>;

    static constexpr float FastCameraSwitchTime = 0.55f;
    static constexpr float SlowCameraSwitchTime = 0.9f;
    static constexpr float MasterVolume = 0.8f;
    static constexpr float SFXVolume = 0.8f;
    static constexpr float BGMVolume = 0.7f;

    GameManager();
    GameManager(const GameManager& other);
    ~GameManager() override;

    // Authored references, set by the play scene.
    void SetAppSplash(engine::Ref<PlexaTools::AppSimpleSplash> value);
    void SetTableManager(engine::Ref<TablesManager> value);
    void SetBoxes(engine::Ref<TargetBoxesManager> value);
    void SetCustomers(engine::Ref<CustomersQueueController> value);
    void SetPassers(engine::Ref<PassersController> value);
    void SetCashBoxPlacement(engine::Ref<engine::Transform> value);
    void SetCustomerCamera(engine::Ref<engine::Camera> value);
    void SetResultCamera(engine::Ref<engine::Camera> value);
    void SetEventSystem(engine::Ref<engine::EventSystem> value);
    void SetTutorialControllerRef(engine::Ref<::TutorialController> value);
    void SetFillItemsMaterialSource(engine::Ref<engine::PhysicMaterial> value);

    // State other subsystems read
    bool IsInputEnabled() const;
    void SetIsInputEnabled(bool value);
    bool IsMenuBoardOpened() const { return isMenuBoardOpened_; }
    bool IsLevelInProgress() const { return isLevelInProgress_; }
    TablesManager* TableManager() const;
    TargetBoxesManager* TargetBoxes() const;
    ::TutorialController* TutorialController() const;
    VendelHudManager* HudManager() const;
    // The loaded order and the part being played; null before the first load.
    const ComplexOrder* CurrentComplexOrder() const;
    const CustomersOrder* CurrentOrder() const;
    int CurrentOrderIndex() const { return _currentOrder; }

    // Catalogue category of the current part's first target item; -1 without one.
    ItemCategory GetCurrentItemsCategory() const;

    // The order cycle
    void LoadComplexOrder(bool forceReload);
    void StartCustomersOrder();
    void SwitchToCustomer(float delay, Callback callback);
    void SwitchToCashBox(Callback callback);
    void SwitchToResult(Callback callback);
    void ShowMetagameOrStartCustomersOrder();
    void ShowMetagame(bool reloadOrder);
    void ShowItemsStoreView();
    void RestartLevel();
    void AbortLevel();
    RewardControl::Input CalculateLevelReward();
    void SetMenuState();

    // Called once by the splash.
    void Initialize();

    // The screens the cycle opens; the real ones unless a test puts its own.
    GameScreens& Screens() const { return *screens_; }
    void SetScreens(std::unique_ptr<GameScreens> screens);
    // The level object of the part being played, the box made for the customer and the boxes
    // parked until the hand-over.
    BaseLevel* Level() const { return _level.get(); }
    TargetBox* BoxForCustomer() const;
    const std::vector<engine::Ref<TargetBox>>& FinishedOrders() const { return _finishedOrders; }
    CashBoxManager* CashBoxIfMade() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // --- Shared glue (GameManager.cpp)
    CashBoxManager* CashBox();
    void OnCurrencyChanged(int type, std::int64_t total, std::int64_t diff,
                           const std::string& placement);
    void UpdateBannerView();
    // False, after the error line, when the scene's HUD is not the game's own.
    bool SetUpHud();
    void InstallAdverts();
    void ApplySoundOptions();
    void ApplyHapticsOptions();
    void TryLoadCheatSettings();
    CustomerController* CurrentCustomer() const;
    // The continuations of one order cycle: an abort drops them all.
    void After(float delay, Callback action);
    Callback Guarded(Callback action);
    void CancelPendingCycle();
    void PlaySfx(engine::AudioClip* clip) const;

    // --- Starting an order (GameManagerOrderStart.cpp)
    void LoadOrderAndLevel();
    void ReplaceLevel(std::unique_ptr<BaseLevel> level);
    void PrepareDayToPlay(int level);
    StartScreen::Input CreateStartScreenInput();
    void OnStartClicked();
    void SkipLevel();
    void OnVipSkipped();
    void LoadNextOrderWithinComplex();
    void LoadTableAndBoxes();
    void PrepareItemsOnTable();
    void TryGenerateItems();
    void IncreaseBoxesCatchPowers();
    void SwitchToGameplay(Callback callback = {});
    // Generation layer 0 for a pre-generating table while its items settle; the remembered
    // layer comes back after the settling time, or at once on RestoreGenerationLayer.
    void HoldGenerationLayer(Table& table);
    void RestoreGenerationLayer();
    void OnArrivedAtTable(float boxAppearTime, Callback callback);
    void DestroyLevelBottles();

    // --- Menu board (GameManagerMenu.cpp)
    void OpenMenuBoard();
    engine::Routine MenuBoardRoutine();
    engine::Routine OpenMenu(CustomersOrder& part, Item& targetItem);
    void OpenBubble(Item& bubbleItem, bool force3D);
    void OnItemSelected(const engine::Guid& requiredItemId, const engine::Guid& selectedItemId,
                        MenuBoardPageStatus pageStatus);

    // --- Gameplay (GameManagerGameplay.cpp)
    void OnPartialTargetCompleted();
    void OnAllTargetsComplete();
    void OnSomeTargetFailed();
    void EndPart();
    void GenerateFinalOrder();
    void FinishOrderPart();
    void FinishOrder();
    void ToCustomersReaction(Callback callback, bool showAds);
    void PrepareFinalOrder();
    void InjectAdsAfterReaction();
    void OnReactionComplete();
    void ParkBoxForCustomer();
    void SwitchToTheNextOrder();
    std::optional<ElixirType> BrewElixir() const;

    // --- Finishing (GameManagerFinish.cpp)
    void FinishComplexOrder();
    void StartCashBoxGameplay();
    void OnCashBoxTargetCompleted(int penalty);
    void SkipCashBoxGameplay();
    void FinalizeCashBoxGameplay();
    void GrabOrder();
    void ShowResult();
    void TryShowItemsShop();
    void UnlockItem(const ItemsLibrary::ItemForSale& item, ItemCategory category);
    void ShowRateUsOrInterstitial();
    void PrepareNextLevel();
    void LoadNextOrder();
    void GetMoneyReward(int reward, const std::string& placement, float delay);
    void DiscardFinishedOrders();

    // Authored
    engine::Ref<PlexaTools::AppSimpleSplash> _appSplash;
    engine::Ref<TablesManager> _tableManager;
    engine::Ref<TargetBoxesManager> _boxes;
    engine::Ref<CustomersQueueController> _customers;
    engine::Ref<PassersController> _passers;
    engine::Ref<engine::Transform> _cashBoxPlacement;
    engine::Ref<engine::Camera> _customerCamera;
    engine::Ref<engine::Camera> _resultCamera;
    engine::Ref<engine::EventSystem> _eventSystem;
    engine::Ref<::TutorialController> _tutorialController;
    engine::Ref<engine::PhysicMaterial> _fillItemsMaterialSource;
    // The fields a clone carries.
    friend struct engine::AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return engine::Authored<GameManager>(
            &GameManager::_appSplash, &GameManager::_tableManager, &GameManager::_boxes,
            &GameManager::_customers, &GameManager::_passers, &GameManager::_cashBoxPlacement,
            &GameManager::_customerCamera, &GameManager::_resultCamera, &GameManager::_eventSystem,
            &GameManager::_tutorialController, &GameManager::_fillItemsMaterialSource);
    }
    // Run-time
    engine::Ref<VendelHudManager> _hudManager;
    int _loadedDay = -1;
    std::shared_ptr<ComplexOrder> _complexOrder;
    int _currentOrder = 0;
    CustomersOrder* _order = nullptr;
    std::unique_ptr<BaseLevel> _level;
    bool _waitingForInput = false;
    engine::Ref<TargetBox> _boxForCustomer;
    std::vector<engine::Ref<TargetBox>> _finishedOrders;
    engine::Ref<CashBoxManager> _cashBox;
    std::function<engine::Vector3()> _rewardControlPosition;
    bool isMenuBoardOpened_ = false;
    bool isLevelInProgress_ = false;
    std::unique_ptr<GameScreens> screens_;

    // Menu board routine
    engine::RoutineHandle menuRoutine_;
    std::unique_ptr<MenuComposer> composer_;
    CustomersOrder* processedPart_ = nullptr;
    engine::SubscriptionId itemSelectedSubscription_{};
    // Part end
    bool isLastPart_ = false;
    Callback afterWellDone_;
    // Result
    std::optional<OrdersCategory> lockedOrdersCategory_;
    ItemCategory resultItemsCategory_ = ItemCategory::None;
    // Continuations of the cycle under way; an abort stops them and bumps the cycle number.
    std::vector<engine::RoutineHandle> pending_;
    std::uint64_t cycle_ = 0;
    // The table whose generation layer is held at 0, the layer it had and the hold's number.
    engine::Ref<Table> heldLayerTable_;
    int heldLayer_ = 0;
    std::uint64_t layerHold_ = 0;
    engine::SubscriptionId cashBoxSubscription_{};
    bool cashBoxSubscribed_ = false;
    bool initialized_ = false;
};
