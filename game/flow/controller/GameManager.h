#pragma once

#include "game/ui/RewardControl.h"
#include "game/shared/ItemCategory.h"

#include "framework/core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <memory>
#include <vector>

class BaseLevel;
class CashBoxManager;
class ComplexOrder;
class CustomersOrder;
class CustomersQueueController;
class PassersController;
class TablesManager;
class TargetBox;
class TargetBoxesManager;
class TutorialController;
class VendelHudManager;

namespace PlexaTools {
class AppSimpleSplash;
}  // namespace PlexaTools

namespace engine {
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

protected:
    void Awake() override;
    void Start() override;

private:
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
};
