/*
 * Brings the game session up and holds the pieces its later steps share. Awake sets global engine
 * options, Start builds the library caches and hands Initialize to the splash or calls it
 * directly, and Initialize applies settings and saved values, then the HUD, adverts and event
 * subscriptions, before the first order starts. Delayed work goes through After and Guarded, which
 * tie a callback to the current cycle number, so CancelPendingCycle can void it by raising that
 * number. Camera switches run their callback even when a camera is missing, so the flow carries
 * on.
 */
#include "game/ui/controller/GameManager.h"

#include "game/customers/ComplexOrder.h"
#include "game/customers/CustomerController.h"
#include "game/customers/CustomersLibrary.h"
#include "game/customers/CustomersOrder.h"
#include "game/customers/CustomersQueueController.h"
#include "game/customers/MenuBoard.h"
#include "game/customers/MenuComposer.h"
#include "game/customers/PassersController.h"
#include "game/flow/AdsHelperInterstitialFilter.h"
#include "game/flow/AdsHelperRewardedVideoFilter.h"
#include "game/flow/BaseLevel.h"
#include "game/flow/CashBoxManager.h"
#include "game/flow/CashBoxTable.h"
#include "game/flow/GameCamera.h"
#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettings.h"
#include "game/flow/LayerCollisionMatrix.h"
#include "game/flow/TablesManager.h"
#include "game/flow/TargetBoxesManager.h"
#include "game/flow/VendelAudioLibrary.h"
#include "game/items/Item.h"
#include "game/items/ItemsLibrary.h"
#include "game/items/TargetBox.h"
#include "game/ui/TutorialController.h"
#include "game/ui/TutorialModules.h"
#include "game/ui/VendelHudManager.h"

#include "framework/app/AdsHelper.h"
#include "framework/app/AppSimpleSplash.h"
#include "framework/app/EventSystemAdsTouchManager.h"
#include "framework/app/OstrelKitGameConfig.h"
#include "framework/core/Currencies.h"
#include "framework/core/PlexaSaveData.h"
#include "framework/core/RemoteConfigUtils.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/UiScreenLayout.h"
#include "libs/extensions/EngineClassesExtensions.h"
#include "libs/sound/SoundTovikger.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Haptics.h"
#include "engine/services/Sdk.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

using Tovik::Extensions::EngineClassesExtensions;
using Tovik::SoundTovikger::SoundTovikger;

constexpr int TargetFrameRate = 60;
constexpr float UiPlaneStart = -250.0f;
constexpr const char* CheatPanelScene = "CheatPanel";
constexpr const char* CashBoxResource = "CashBox";

// Balances are 64-bit while the HUD and the SDK take int. A plain cast of 3,000,000,000 would come
// out negative; here it becomes 2,147,483,647.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

// Both constructors create a default set of screens and SetScreens replaces null with one, so
// screens_ can be used without a null check.
GameManager::GameManager() : screens_(std::make_unique<GameScreens>()) {}

// A copy takes the authored references; the run-time state starts fresh.
GameManager::GameManager(const GameManager& other)
    : PlexaTools::Singleton<GameManager>(other), screens_(std::make_unique<GameScreens>()) {
    engine::CopyAuthored(*this, other);
}

GameManager::~GameManager() = default;

void GameManager::SetAppSplash(engine::Ref<PlexaTools::AppSimpleSplash> value) {
    _appSplash = value;
}
void GameManager::SetTableManager(engine::Ref<TablesManager> value) {
    _tableManager = value;
}
void GameManager::SetBoxes(engine::Ref<TargetBoxesManager> value) {
    _boxes = value;
}
void GameManager::SetCustomers(engine::Ref<CustomersQueueController> value) {
    _customers = value;
}
void GameManager::SetPassers(engine::Ref<PassersController> value) {
    _passers = value;
}
void GameManager::SetCashBoxPlacement(engine::Ref<engine::Transform> value) {
    _cashBoxPlacement = value;
}
void GameManager::SetCustomerCamera(engine::Ref<engine::Camera> value) {
    _customerCamera = value;
}
void GameManager::SetResultCamera(engine::Ref<engine::Camera> value) {
    _resultCamera = value;
}
void GameManager::SetEventSystem(engine::Ref<engine::EventSystem> value) {
    _eventSystem = value;
}
// The leading :: names the class. Inside GameManager the plain name finds the member function
// TutorialController() instead.
void GameManager::SetTutorialControllerRef(engine::Ref<::TutorialController> value) {
    _tutorialController = value;
}
void GameManager::SetFillItemsMaterialSource(engine::Ref<engine::PhysicMaterial> value) {
    _fillItemsMaterialSource = value;
}

// Passing null restores the default screens rather than leaving none.
void GameManager::SetScreens(std::unique_ptr<GameScreens> screens) {
    screens_ = screens ? std::move(screens) : std::make_unique<GameScreens>();
}

// Without an event system input reads as disabled, and SetIsInputEnabled has no effect.
bool GameManager::IsInputEnabled() const {
    const engine::EventSystem* events = _eventSystem.get();
    return events != nullptr && events->enabled();
}

void GameManager::SetIsInputEnabled(bool value) {
    if (engine::EventSystem* events = _eventSystem.get()) {
        events->SetEnabled(value);
    }
}

TablesManager* GameManager::TableManager() const {
    return _tableManager.get();
}
TargetBoxesManager* GameManager::TargetBoxes() const {
    return _boxes.get();
}
::TutorialController* GameManager::TutorialController() const {
    return _tutorialController.get();
}
VendelHudManager* GameManager::HudManager() const {
    return _hudManager.get();
}
const ComplexOrder* GameManager::CurrentComplexOrder() const {
    return _complexOrder.get();
}
const CustomersOrder* GameManager::CurrentOrder() const {
    return _order;
}
TargetBox* GameManager::BoxForCustomer() const {
    return _boxForCustomer.get();
}
// Only looks, unlike CashBox(), which creates the cash box when there is none. Null here means it
// has not been needed yet or is gone.
CashBoxManager* GameManager::CashBoxIfMade() const {
    return _cashBox.get();
}

// The first target item decides the category for the whole order; the others are not looked at. No
// order, no items or no library gives None.
ItemCategory GameManager::GetCurrentItemsCategory() const {
    if (_order == nullptr || !_order->TargetItems() || _order->TargetItems()->empty()) {
        return ItemCategory::None;
    }
    const Item* item = _order->TargetItems()->front().get();
    const ItemsLibrary* library = ItemsLibrary::Instance();
    if (item == nullptr || library == nullptr) {
        return ItemCategory::None;
    }
    return library->GetCategoryFor(item->Id());
}

void GameManager::SetMenuState() {
    isLevelInProgress_ = false;
}

void GameManager::Awake() {
    engine::Application::SetTargetFrameRate(TargetFrameRate);
    LayerCollisionMatrix::Apply();
    // Before any table makes its hint module.
    RegisterTutorialModules();
}

void GameManager::Start() {
    // The splash may call back after this object is gone, so the callback goes through a Ref and
    // checks it first.
    const engine::Ref<GameManager> self(this);
    // Without a splash there is nothing to wait behind: the game starts at once.
    auto initialize = [self] {
        if (GameManager* manager = self.get()) {
            manager->Initialize();
        }
    };
    // Subscribed before Initialize can run, so a currency change raised during start-up already
    // finds its handler.
    PlexaTools::PlexaSaveData::Instance().CurrencyChanged.Subscribe(
        *this, &GameManager::OnCurrencyChanged);
    if (ItemsLibrary* items = ItemsLibrary::Instance()) {
        items->BuildRuntimeCache();
    }
    // Before any customer of the line is made.
    if (CustomersLibrary* customers = CustomersLibrary::Instance()) {
        customers->BuildRuntimeCache();
    }
    if (const GameSettings* settings = GameSettings::Instance()) {
        // The max guards the cast: a negative setting such as -1 would turn into an enormous
        // unsigned size and make reserve throw.
        _finishedOrders.reserve(
            static_cast<std::size_t>(std::max(0, settings->MainTargetsInComplex().y)));
    }
    if (PlexaTools::AppSimpleSplash* splash = _appSplash.get()) {
        splash->Show(initialize);
    } else {
        initialize();
    }
}

void GameManager::OnDestroy() {
    // The currency event drops this handler by itself once the controller is gone; the boxes
    // may outlive it in a scene change.
    if (TargetBoxesManager* boxes = _boxes.get()) {
        // These mirror the three subscriptions in Initialize; a handler added there needs its
        // counterpart here.
        boxes->PartialTargetCompleted.Unsubscribe(*this, &GameManager::OnPartialTargetCompleted);
        boxes->AllTargetsCompleted.Unsubscribe(*this, &GameManager::OnAllTargetsComplete);
        boxes->SomeTargetFailed.Unsubscribe(*this, &GameManager::OnSomeTargetFailed);
    }
}

void GameManager::Initialize() {
    // The flag is set before any work is done, so a repeated callback returns at once, and a
    // start-up that stopped half-way is not tried again by the same object.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    GameSettings* settings = GameSettings::Instance();
    VENDEL_FAIL_COND(settings == nullptr, "GameManager: no GameSettings asset");
    // From here on the settings are dereferenced without another check, in SetUpHud as well.
    if (engine::ShaderVariantCollection* shaders = settings->ShaderVariantCollection.get()) {
        shaders->WarmUp();
    }
    // Before the first-launch defaults are copied, so remote values reach them.
    PlexaTools::RemoteConfigUtils::ApplyRemoteConfig(
        *settings, OstrelKitGameConfig::Current().RemoteConfigJson);
    GameSaveData& save = GameSaveData::Instance();
    const bool firstLoad = save.IsFirstLoad();
    // Copies the configured defaults into the save once. Later launches keep what the player has
    // earned or chosen, even if the settings have changed since.
    if (firstLoad) {
        save.SetMoney(settings->StartingMoney(), "starting_money");
        save.SetIsRealisticLiquids(settings->IsRealisticLiquidsInitialValue());
        save.SetLevelsBeforeShop(settings->ItemsShopPeriod());
    }
    engine::Tweens::Init(settings->TweenSafeMode());

    // Without the right HUD the start-up ends here: no adverts, no event subscriptions, no
    // customers and no order.
    if (!SetUpHud()) {
        return;
    }
    InstallAdverts();
    UpdateBannerView();

    if (TargetBoxesManager* boxes = _boxes.get()) {
        boxes->PartialTargetCompleted.Subscribe(*this, &GameManager::OnPartialTargetCompleted);
        boxes->AllTargetsCompleted.Subscribe(*this, &GameManager::OnAllTargetsComplete);
        boxes->SomeTargetFailed.Subscribe(*this, &GameManager::OnSomeTargetFailed);
    }
    if (PassersController* passers = _passers.get()) {
        passers->Play();
    }
    if (CustomersQueueController* customers = _customers.get()) {
        customers->InitEndlessQueue(settings->CustomersQueueLength(), CustomerType::AnyCommon);
    }
    LoadComplexOrder(false);
    if (CustomersQueueController* customers = _customers.get()) {
        customers->MoveLine(0.0f);
    }
    // The first-load flag is cleared only now, so a launch that stopped earlier, for example for
    // want of a HUD, still counts as a first load and copies the defaults again. The local
    // firstLoad keeps the answer read at the top. A first launch goes straight to the customer and
    // skips the metagame.
    if (firstLoad) {
        save.SetIsFirstLoad(false);
        StartCustomersOrder();
    } else {
        ShowMetagameOrStartCustomersOrder();
    }
    // After the map may have opened: it keeps its low-pass but plays at the normal volume.
    ApplySoundOptions();
    ApplyHapticsOptions();
    TryLoadCheatSettings();
}

bool GameManager::SetUpHud() {
    const GameSettings& settings = *GameSettings::Instance();
    const GameSaveData& save = GameSaveData::Instance();
    // The cast gives null for a missing HUD as well as for one of another type, so the single
    // check below covers both.
    _hudManager = dynamic_cast<VendelHudManager*>(PlexaTools::UI::HudManager::Instance());
    if (_hudManager.get() == nullptr) {
        engine::Log::Error("HUD Manager used in project is NOT a VendelHudManager! PLS FIX!");
        return false;
    }
    VendelHudManager& hud = *_hudManager;
    // Runs after the first-launch defaults were saved, so a new player sees the starting money
    // rather than the balance from before.
    hud.SetCurrency(PlexaTools::Currencies::Bucks, ClampToInt(save.GetMoney()), 0.0f);
    hud.RecalculateForBanner(settings.IsBannerEnabled());
    // The screens stack up above the HUD.
    if (const engine::Canvas* canvas = hud.Canvas()) {
        PlexaTools::UI::UiScreenLayout::SetOrderStart(canvas->sortingOrder());
    }
    PlexaTools::UI::UiScreenLayout::SetUiPlaneStart(UiPlaneStart);
    return true;
}

void GameManager::InstallAdverts() {
    // AdsHelper takes ownership of the three objects. The touch manager is given the same event
    // system that IsInputEnabled reads, so a change it makes there also shows in that method.
    PlexaTools::AdsHelper::SetTouchManager(
        std::make_unique<PlexaTools::EventSystemAdsTouchManager>(_eventSystem.get()));
    PlexaTools::AdsHelper::SetInterstitialFilter(std::make_unique<AdsHelperInterstitialFilter>());
    PlexaTools::AdsHelper::SetRewardedVideoFilter(std::make_unique<AdsHelperRewardedVideoFilter>());
}

void GameManager::ApplySoundOptions() {
    SoundTovikger* sound = SoundTovikger::Instance();
    if (sound == nullptr) {
        return;
    }
    const GameSaveData& save = GameSaveData::Instance();
    // The save stores what is enabled while the player takes what is muted, hence the negation.
    // Mutes and volumes are set before PlayMusic, so the track does not start at the wrong level.
    sound->SetMuteMusic(!save.IsBgmEnabled());
    sound->SetMuteSfx(!save.IsSfxEnabled());
    sound->SetMasterVolume(MasterVolume);
    sound->SetSfxVolume(SFXVolume);
    sound->SetBgmVolume(BGMVolume);
    if (const VendelAudioLibrary* audio = VendelAudioLibrary::Instance()) {
        sound->PlayMusic(audio->MainMusic());
    }
}

void GameManager::ApplyHapticsOptions() {
    engine::Haptics::SetEnabled(GameSaveData::Instance().IsHapticEnabled());
    // The package's own units.
    engine::Haptics::SetAmplitude(engine::Impact::Light, 10);
    engine::Haptics::SetAmplitude(engine::Impact::Soft, 10);
    engine::Haptics::SetDuration(engine::Impact::Soft, 20);
    engine::Haptics::SetAmplitude(engine::Impact::Medium, 40);
    engine::Haptics::SetAmplitude(engine::Impact::Heavy, 70);
    engine::Haptics::SetDuration(engine::Impact::Heavy, 40);
    engine::Haptics::SetAmplitude(engine::Impact::Rigid, 60);
    // Comes last so that the patterns are built from the amplitudes and durations set above.
    engine::Haptics::RebuildPatterns();
}

void GameManager::TryLoadCheatSettings() {
    const GameSettings* settings = GameSettings::Instance();
    // Missing settings count as off, which also turns multi-touch off for the whole game. The
    // panel's scene is loaded next to the current one and does not replace it.
    const bool load = settings != nullptr && settings->LoadCheatSettings();
    // The panel is toggled by a three-finger touch.
    engine::Input::SetMultiTouchEnabled(load);
    if (load) {
        engine::Scenes::LoadAdditive(CheatPanelScene);
    }
}

void GameManager::OnCurrencyChanged(int type, std::int64_t total, std::int64_t diff,
                                    const std::string& placement) {
    // Only real changes in Bucks with a named placement are reported. Another currency, a zero
    // difference or an empty placement is dropped.
    if (type != static_cast<int>(PlexaTools::Currencies::Bucks) || diff == 0 || placement.empty()) {
        return;
    }
    // The SDK is given the balance before the change.
    const int before = ClampToInt(total - diff);
    // A gain of 20 that ends at 120 reports an income of 20 with 100 before. A purchase of 30 that
    // ends at 70 has a difference of -30, so 70 + 30 = 100 was there before, and the amount is
    // sent as a positive 30.
    if (diff > 0) {
        engine::Sdk::SoftCurrencyIncome(ClampToInt(diff), before, placement);
    } else {
        engine::Sdk::SoftCurrencyOutcome(ClampToInt(-diff), before, placement);
    }
}

void GameManager::UpdateBannerView() {
    // Missing settings hide the banner, the same as a disabled one.
    const GameSettings* settings = GameSettings::Instance();
    if (settings != nullptr && settings->IsBannerEnabled()) {
        PlexaTools::AdsHelper::ShowBanner();
    } else {
        PlexaTools::AdsHelper::HideBanner();
    }
}

// Creates the cash box on first use and returns the same one afterwards. A failure is not
// remembered: each later call tries again and logs again, so callers must handle null.
CashBoxManager* GameManager::CashBox() {
    if (_cashBox.get() == nullptr) {
        CashBoxManager* made = EngineClassesExtensions::Instantiate<CashBoxManager>(
            CashBoxResource, _cashBoxPlacement.get());
        if (made == nullptr) {
            engine::Log::Error("GameManager: no cash box template \"" +
                               std::string(CashBoxResource) + "\"");
            return nullptr;
        }
        EngineClassesExtensions::Reset(made->transform());
        _cashBox = made;
    }
    return _cashBox.get();
}

CustomerController* GameManager::CurrentCustomer() const {
    const CustomersQueueController* customers = _customers.get();
    return customers != nullptr ? customers->CurrentCustomer() : nullptr;
}

// Wraps a callback so that it runs only while this manager exists and the cycle is the one in
// which it was wrapped. A callback wrapped in cycle 4 does nothing once CancelPendingCycle has
// moved on to 5. An empty action is accepted and ignored. Since the check comes first, the wrapped
// action may capture a raw this.
GameManager::Callback GameManager::Guarded(Callback action) {
    const engine::Ref<GameManager> self(this);
    const std::uint64_t cycle = cycle_;
    return [self, cycle, action = std::move(action)] {
        const GameManager* manager = self.get();
        if (manager != nullptr && manager->cycle_ == cycle && action) {
            action();
        }
    };
}

// Runs the action after a delay unless the cycle is cancelled first. A delay of zero or less runs
// it before this method returns, so callers must have their state ready before calling.
void GameManager::After(float delay, Callback action) {
    Callback guarded = Guarded(std::move(action));
    if (delay <= 0.0f) {
        guarded();
        return;
    }
    // Handles of finished routines are dropped on each addition; without this the list would grow
    // until the next cancel.
    std::erase_if(pending_,
                  [](const engine::RoutineHandle& handle) { return !handle.IsRunning(); });
    pending_.push_back(EngineClassesExtensions::Delayed(*this, std::move(guarded), delay));
}

// Voids everything the current cycle has left open. Raising the number disarms callbacks that
// others still hold, while stopping the routines ends the waits this manager started. The rest
// resets the menu state, so the next cycle starts without a composer, a processed part or a
// listener on the menu board. Delayed work that should survive must be scheduled after this call.
void GameManager::CancelPendingCycle() {
    // Callbacks already handed to customers, screens and adverts check the cycle number.
    ++cycle_;
    for (const engine::RoutineHandle& handle : pending_) {
        StopRoutine(handle);
    }
    pending_.clear();
    if (menuRoutine_.IsRunning()) {
        StopRoutine(menuRoutine_);
    }
    // The HUD handle can still be empty if start-up never got that far, so it is checked before
    // the board is asked for.
    if (MenuBoard* board = _hudManager ? _hudManager->MenuBoard() : nullptr) {
        board->ItemSelected.Unsubscribe(itemSelectedSubscription_);
    }
    composer_.reset();
    processedPart_ = nullptr;
    _waitingForInput = false;
    isMenuBoardOpened_ = false;
}

// A null clip or a missing sound player is skipped silently, so callers can pass a clip that was
// never assigned.
void GameManager::PlaySfx(engine::AudioClip* clip) const {
    if (SoundTovikger* sound = SoundTovikger::Instance(); sound != nullptr && clip != nullptr) {
        sound->PlaySfx(clip, SoundTovikger::DuckType::None);
    }
}

// The passers start at once; only the camera move waits for the delay.
void GameManager::SwitchToCustomer(float delay, Callback callback) {
    if (PassersController* passers = _passers.get()) {
        passers->Play();
    }
    // The raw this relies on After, whose guard checks the manager and the cycle before the lambda
    // runs.
    After(delay, [this, callback = std::move(callback)] {
        GameCamera* camera = GameCamera::Instance();
        engine::Camera* target = _customerCamera.get();
        if (camera == nullptr || target == nullptr) {
            engine::Log::Warning("GameManager: no game camera or customer camera to move to");
            // The callback still runs without a camera move, as the next step of the flow hangs on
            // it.
            if (callback) {
                callback();
            }
            return;
        }
        // The callback is handed to the camera as it is. Once the move has begun,
        // CancelPendingCycle voids it only if the caller wrapped it with Guarded.
        camera->TranslateTo(*target, FastCameraSwitchTime, GameCamera::DefaultEase, 0.0f, callback);
    });
}

// Moves at once, without the delay SwitchToCustomer offers, and may create the cash box on the
// way. A missing cash box, table or gameplay camera leaves the target null and ends in the same
// fallback: a warning, then the callback.
void GameManager::SwitchToCashBox(Callback callback) {
    if (PassersController* passers = _passers.get()) {
        passers->Play();
    }
    CashBoxManager* cashBox = CashBox();
    const CashBoxTable* table = cashBox != nullptr ? cashBox->Table() : nullptr;
    engine::Camera* target = table != nullptr ? table->GameplayCamera() : nullptr;
    GameCamera* camera = GameCamera::Instance();
    if (camera == nullptr || target == nullptr) {
        engine::Log::Warning("GameManager: no game camera or cash box camera to move to");
        if (callback) {
            callback();
        }
        return;
    }
    camera->TranslateTo(*target, FastCameraSwitchTime, GameCamera::DefaultEase, 0.0f,
                        std::move(callback));
}

// Same pattern as the other two switches, but it leaves the passers as they are. The callback runs
// immediately if either camera is missing, so callers must not count on a pause before it.
void GameManager::SwitchToResult(Callback callback) {
    GameCamera* camera = GameCamera::Instance();
    engine::Camera* target = _resultCamera.get();
    if (camera == nullptr || target == nullptr) {
        engine::Log::Warning("GameManager: no game camera or result camera to move to");
        if (callback) {
            callback();
        }
        return;
    }
    camera->TranslateTo(*target, FastCameraSwitchTime, GameCamera::DefaultEase, 0.0f,
                        std::move(callback));
}
