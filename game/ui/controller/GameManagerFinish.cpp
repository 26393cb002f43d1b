/*
 * Takes a finished order from its last part to the start of the next one, and handles leaving an
 * order early. FinishComplexOrder leads through an advert into the till or straight past it; both
 * routes meet in FinalizeCashBoxGameplay, which hands over the boxes and schedules the result.
 * From there the unlock screen, the mini shop and the rating prompt or a second advert follow,
 * until PrepareNextLevel advances the saved counters and loads the next order. Steps are chained
 * by delayed or guarded continuations that an abort drops, so each must start the next one.
 * ShowResult stores the categories that the later steps read.
 */
#include "game/ui/controller/GameManager.h"

#include "game/customers/ComplexOrder.h"
#include "game/customers/CustomerController.h"
#include "game/customers/CustomersOrder.h"
#include "game/customers/CustomersQueueController.h"
#include "game/customers/ElixirTypeHelper.h"
#include "game/flow/AnalyticsHelper.h"
#include "game/flow/BaseLevel.h"
#include "game/flow/CashBoxManager.h"
#include "game/flow/CashBoxTable.h"
#include "game/flow/GameCamera.h"
#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettings.h"
#include "game/flow/SingleViewRoom.h"
#include "game/flow/TablesManager.h"
#include "game/flow/VendelAudioLibrary.h"
#include "game/items/DragInputManager.h"
#include "game/items/Item.h"
#include "game/items/ItemsLibrary.h"
#include "game/items/OrderTray.h"
#include "game/items/Table.h"
#include "game/items/TargetBox.h"
#include "game/ui/Announcer.h"
#include "game/ui/TutorialController.h"
#include "game/ui/VendelHudManager.h"

#include "framework/app/AdsHelper.h"
#include "framework/app/PlexaTaptic.h"
#include "framework/core/Currencies.h"
#include "libs/extensions/VectorExtensions.h"
#include "libs/sound/SoundTovikger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/services/Sdk.h"

#include <algorithm>
#include <limits>

namespace {

using Tovik::SoundTovikger::SoundTovikger;

constexpr const char* LevelInterstitialPlacement = "ad_interstitial_level";
constexpr const char* ShopInterstitialPlacement = "ad_interstitial_shop";
constexpr float CustomerToCashBoxDelay = 0.275f;
// The first two delays count from the till's completion, the third from the hand-over: the boxes
// are handed over at 0.63 s, praise comes at 0.9 s and the result at 0.63 + 1.5 = 2.13 s. With the
// till skipped, the result comes 1.5 s after the skip.
constexpr float HandOverAfterChange = 0.63f;
constexpr float PraiseAfterChange = 0.9f;
constexpr float ResultAfterHandOver = 1.5f;
constexpr float CameraBackAfterUnlock = 0.6f;
constexpr float CoinsCountDuration = 1.5f;
constexpr float MapMusicVolume = 0.679f;
// The next order is loaded this long after the map was asked to open; without a map it is loaded
// at once.
constexpr float LoadAfterMapDelay = 0.2f;
// The small excess makes the last level of a category reach 1 despite rounding.
constexpr float ProgressExcess = 0.0001f;

// The save counts money in 64 bits while the HUD is given an int, so the balance is clamped before
// narrowing: 3,000,000,000 becomes 2,147,483,647 and a negative balance becomes 0.
int Money() {
    const std::int64_t money = GameSaveData::Instance().GetMoney();
    return static_cast<int>(std::clamp<std::int64_t>(money, 0, std::numeric_limits<int>::max()));
}

// Takes the effect as a member pointer so that callers need no null check of their own; without a
// taptic instance nothing is played.
void PlayTaptic(void (PlexaTools::PlexaTaptic::*effect)()) {
    if (PlexaTools::PlexaTaptic* taptic = PlexaTools::PlexaTaptic::Instance()) {
        (taptic->*effect)();
    }
}

}  // namespace

void GameManager::FinishComplexOrder() {
    // PrepareNextLevel forces a category when it has just unlocked it. The force ends here, once
    // an order has been completed, and not when the level is merely restarted or aborted.
    GameSaveData::Instance().SetForcedOrderCategory(std::nullopt);
    PlexaTools::AdsHelper::ShowInterstitial(LevelInterstitialPlacement, Guarded([this] {
                                                // The setting is read when the advert's continuation
                                                // runs, not when the advert is requested. Being
                                                // guarded, the continuation does nothing if the
                                                // order was aborted in between.
                                                if (GameSettings::Instance()->IsCashBoxEnabled()) {
                                                    StartCashBoxGameplay();
                                                } else {
                                                    SkipCashBoxGameplay();
                                                }
                                            }));
}

// Does the same hand-over as a played till, but at once and with the camera at the customer.
// StartCashBoxGameplay also falls back to it, so it must not rely on any till state.
void GameManager::SkipCashBoxGameplay() {
    SwitchToCustomer(0.0f, {});
    FinalizeCashBoxGameplay();
}

void GameManager::StartCashBoxGameplay() {
    // A till that is missing or stays passive (unusable banknotes) would keep the camera there
    // for ever: the order is handed over as with the till switched off.
    CashBoxManager* cashBox = CashBox();
    if (cashBox == nullptr) {
        SkipCashBoxGameplay();
        return;
    }
    const int total = Tovik::Extensions::VectorExtensions::RandomBetween(
        GameSettings::Instance()->TotalPrice(), false);
    // Prepare is the last step that can refuse. Everything below changes the scene or waits for
    // the till's event, so a refusal has to leave before it.
    if (!cashBox->Prepare(total)) {
        SkipCashBoxGameplay();
        return;
    }
    // The table's items and the room stay as they were until the till really plays.
    if (Table* table = _tableManager ? _tableManager->Table() : nullptr) {
        // Kinematic bodies are not moved by gravity or forces, so the items keep their places
        // while the room's geometry is switched off.
        for (const engine::Ref<Item>& item : table->Items()) {
            if (Item* live = item.get()) {
                live->SetIsKinematic(true);
            }
        }
    }
    if (SingleViewRoom* room = _tableManager ? _tableManager->Room() : nullptr) {
        room->SetGeometryActive(false);
    }
    // A round that ended without reaching its completion handler could still be subscribed.
    // Dropping that subscription first keeps one completion from running the hand-over twice.
    if (cashBoxSubscribed_) {
        cashBox->TargetCompleted.Unsubscribe(cashBoxSubscription_);
    }
    cashBoxSubscription_ = cashBox->TargetCompleted.Subscribe(
        [this](int penalty) { OnCashBoxTargetCompleted(penalty); },
        engine::Ref<engine::Object>(this));
    cashBoxSubscribed_ = true;
    SwitchToCashBox({});
    if (const VendelAudioLibrary* audio = VendelAudioLibrary::Instance()) {
        PlaySfx(audio->GOToCashBox());
    }
    // The queue is looked up when the delay has run out, because it may have gone since the camera
    // switch began.
    After(CustomerToCashBoxDelay, [this] {
        if (CustomersQueueController* customers = _customers.get()) {
            customers->TeleportCurrentCustomerToCashBox();
        }
    });
}

// The penalty has no effect on the reward or the flow. The handler unsubscribes itself first, so
// the hand-over is scheduled once per round even if the till were to report again.
void GameManager::OnCashBoxTargetCompleted(int /*penalty*/) {
    CashBoxManager* cashBox = _cashBox.get();
    if (cashBox != nullptr && cashBoxSubscribed_) {
        cashBox->TargetCompleted.Unsubscribe(cashBoxSubscription_);
    }
    cashBoxSubscribed_ = false;
    GameCamera* camera = GameCamera::Instance();
    const CashBoxTable* table = cashBox != nullptr ? cashBox->Table() : nullptr;
    engine::Camera* target = table != nullptr ? table->CustomerCamera() : nullptr;
    if (camera != nullptr && target != nullptr) {
        camera->TranslateTo(*target, SlowCameraSwitchTime, GameCamera::DefaultEase, 0.0f);
    }
    After(HandOverAfterChange, [this] { FinalizeCashBoxGameplay(); });
    After(PraiseAfterChange, [this] {
        if (::Announcer* announcer = _hudManager ? _hudManager->Announcer() : nullptr) {
            announcer->ShowGood();
        }
        if (const VendelAudioLibrary* audio = VendelAudioLibrary::Instance()) {
            PlaySfx(audio->TargetCompleted());
        }
        PlayTaptic(&PlexaTools::PlexaTaptic::DoSuccess);
    });
}

// Common end of both till routes. The result is scheduled before GrabOrder, which can return early
// when there is no customer, so the cycle goes on even then.
void GameManager::FinalizeCashBoxGameplay() {
    // Back on when the result is shown.
    SetIsInputEnabled(false);
    After(ResultAfterHandOver, [this] { ShowResult(); });
    if (GameCamera* camera = GameCamera::Instance()) {
        camera->FluidRenderer().SetActive(true);
    }
    GrabOrder();
    // From here AbortLevel returns without doing anything: the order counts as completed and its
    // remaining screens run to their end.
    isLevelInProgress_ = false;
    AnalyticsHelper::TrackLevelCompleted();
}

void GameManager::GrabOrder() {
    // Only boxes that still exist are handed over, and their number decides how: three parked
    // boxes of which two were destroyed are treated as a single box. The parked list is emptied
    // even if no customer is there to take them.
    std::vector<engine::Ref<TargetBox>> boxes;
    for (const engine::Ref<TargetBox>& box : _finishedOrders) {
        if (box.get() != nullptr) {
            boxes.push_back(box);
        }
    }
    _finishedOrders.clear();
    engine::Transform* container = nullptr;
    TargetSetting setting = TargetSetting::BaseBoxes;
    // A single box is carried as it is, held according to the setting of the current part. Any
    // other number goes onto a tray, which is held with the BaseBoxes setting whatever the parts
    // used.
    if (boxes.size() == 1) {
        container = &boxes.front()->transform();
        setting = _order != nullptr ? _order->Setting() : TargetSetting::BaseBoxes;
    } else {
        const ItemsLibrary* library = ItemsLibrary::Instance();
        const OrderTray* trayTemplate = library != nullptr ? library->OrderTray() : nullptr;
        if (trayTemplate != nullptr) {
            OrderTray* tray = engine::Instantiate(*trayTemplate);
            tray->CombineOrders(boxes);
            container = &tray->transform();
        } else {
            engine::Log::Error("GameManager: no order tray template to combine the boxes");
        }
    }
    CustomerController* customer = CurrentCustomer();
    if (customer == nullptr) {
        return;
    }
    // The setting chooses the hand anchor, so it is recorded before the grab.
    customer->TakeOrderAndGo(setting, Guarded([this] {
                                 if (CustomersQueueController* customers = _customers.get()) {
                                     customers->FreeCurrentCustomer([] {
                                         if (GameCamera* camera = GameCamera::Instance()) {
                                             camera->FluidRenderer().Clear();
                                         }
                                     });
                                 }
                             }));
    // Without a container the customer still leaves, so a missing tray template does not hold up
    // the queue.
    if (container != nullptr) {
        customer->GrabContainer(*container);
    }
}

void GameManager::ShowResult() {
    GameSaveData& save = GameSaveData::Instance();
    const GameSettings& settings = *GameSettings::Instance();
    // Both categories are stored now because PrepareNextLevel and TryShowItemsShop use them after
    // further screens. The category shown on the unlock screen is thereby the one that
    // PrepareNextLevel advances. A VIP order has no item category for the shop.
    lockedOrdersCategory_ = save.GetNextLockedOrdersCategory();
    const bool vip = _complexOrder != nullptr && _complexOrder->IsVip();
    resultItemsCategory_ = vip ? ItemCategory::None : GetCurrentItemsCategory();

    UnlockOrdersCategoryScreen::Input input;
    // Must be computed before PrepareNextLevel raises the current level, since the amount depends
    // on it.
    input.Reward = CalculateLevelReward();
    if (lockedOrdersCategory_) {
        input.ShowProgress = true;
        input.OrdersCategory = *lockedOrdersCategory_;
        // Progress is the value before this order. The increase is passed separately because the
        // save is only advanced later, in PrepareNextLevel.
        input.Progress = save.NextOrderCategoryProgress();
        input.ProgressIncrease = settings.GetNextOrderCategoryIncrease(*lockedOrdersCategory_);
    }
    // Without the unlock screen its callbacks never come, so their work of enabling input and
    // bringing the camera back is done here.
    if (!settings.IsUnlockScreenEnabled()) {
        // The reward was paid on the last well-done screen.
        SetIsInputEnabled(true);
        if (settings.IsCashBoxEnabled()) {
            // The camera is still at the till: back to the customer before the next order.
            SwitchToCustomer(0.0f, {});
        }
        TryShowItemsShop();
        return;
    }
    // The position callback needs only a living manager, so it holds a reference that reads as
    // null once the manager is gone. The two guarded callbacks after it are also dropped by an
    // abort.
    const engine::Ref<GameManager> self(this);
    screens_->ShowUnlock(
        std::move(input),
        [self](GameScreens::PositionGetter position) {
            if (GameManager* manager = self.get()) {
                manager->SetIsInputEnabled(true);
                // GetMoneyReward reads this getter when its coin effect starts, so the coins leave
                // from where the reward control is at that moment.
                manager->_rewardControlPosition = std::move(position);
            }
        },
        Guarded([this] { SwitchToCustomer(CameraBackAfterUnlock, {}); }),
        Guarded([this] { TryShowItemsShop(); }));
}

void GameManager::TryShowItemsShop() {
    GameSaveData& save = GameSaveData::Instance();
    const GameSettings& settings = *GameSettings::Instance();
    const int level = save.CurrentLevel();
    if (level >= settings.ShowRateUsAfterLevel()) {
        // The test uses the value before the decrement. With a period of 3, the next qualifying
        // levels see 3, 2 and 1 and pass by, and the fourth sees 0 and may offer the shop.
        const int before = save.LevelsBeforeShop();
        save.SetLevelsBeforeShop(before - 1);
        ItemsLibrary* library = ItemsLibrary::Instance();
        // The shop gives way to a map that is due and to a VIP level coming next. The counter has
        // already gone down and stays at or below zero, so the offer is tried again after the next
        // level.
        if (before <= 0 && !screens_->IsMetaGameRequiredToShow(level) &&
            !settings.IsVipLevelAvailable(level + 1) && library != nullptr) {
            std::optional<std::vector<ItemsLibrary::ItemForSale>> offers =
                library->GetItemsForSale(resultItemsCategory_, 2);
            if (offers && !offers->empty()) {
                // Replaces the decremented value, and only when there is something to offer; an
                // empty offer list does not start a new period.
                save.SetLevelsBeforeShop(settings.ItemsShopPeriod());
                GameScreens::MiniShopOffer offer;
                offer.Category = resultItemsCategory_;
                offer.FirstItem = (*offers)[0];
                if (offers->size() > 1) {
                    offer.SecondItem = (*offers)[1];
                }
                const engine::Ref<GameManager> self(this);
                // Not guarded, so that a purchase is applied for as long as the manager lives,
                // whatever happens to the order cycle.
                offer.BuyItemAction = [self](const ItemsLibrary::ItemForSale& item,
                                             ItemCategory category) {
                    if (GameManager* manager = self.get()) {
                        manager->UnlockItem(item, category);
                    }
                };
                screens_->ShowMiniShop(std::move(offer),
                                       Guarded([this] { ShowRateUsOrInterstitial(); }));
                // The shop's closing callback carries on the chain. Falling through as well would
                // open the next step twice and advance the level counters twice.
                return;
            }
        }
    }
    ShowRateUsOrInterstitial();
}

void GameManager::UnlockItem(const ItemsLibrary::ItemForSale& forSale, ItemCategory category) {
    Item* item = forSale.Item();
    if (item == nullptr) {
        engine::Log::Warning("GameManager: a bought offer has no item");
        return;
    }
    GameSaveData& save = GameSaveData::Instance();
    item->SetAvailable(true, true);
    save.RecentlyPurchasedItems().insert(item->Id());
    // The cost step rises only for items obtainable with money in a real category. After a VIP
    // order the category is None, so the step stays as it is.
    if (category != ItemCategory::None && forSale.IsObtainableWithMoney()) {
        save.IncreaseCostStepFor(category);
    }
    save.Save();
    engine::Sdk::ItemEvent(item->gameObject().name(), "items", 1, "soft");
    if (VendelHudManager* hud = _hudManager.get()) {
        hud->SetCurrency(PlexaTools::Currencies::Bucks, Money(), CoinsCountDuration);
    }
}

// Shown once the level about to be completed equals the setting: for a setting of 5 that is at
// CurrentLevel 4, while the shop starts at level 5. Either way PrepareNextLevel follows.
void GameManager::ShowRateUsOrInterstitial() {
    if (GameSettings::Instance()->ShowRateUsAfterLevel() ==
        GameSaveData::Instance().CurrentLevel() + 1) {
        screens_->ShowRateUs(Guarded([this] { PrepareNextLevel(); }));
        return;
    }
    PlexaTools::AdsHelper::ShowInterstitial(ShopInterstitialPlacement,
                                            Guarded([this] { PrepareNextLevel(); }));
}

// Moves the save on to the next order. The stored order is still the finished one here, so
// everything that depends on its being VIP must be done before LoadNextOrder replaces it.
void GameManager::PrepareNextLevel() {
    GameSaveData& save = GameSaveData::Instance();
    const GameSettings& settings = *GameSettings::Instance();
    float progress = save.NextOrderCategoryProgress();
    if (lockedOrdersCategory_) {
        const int levels = settings.GetLevelsToUnlockOrderCategory(*lockedOrdersCategory_);
        // For a category that takes 3 levels each step is about 0.33343, and three of them give
        // about 1.0003, past the threshold. A count of zero or less adds nothing instead of
        // dividing by zero.
        progress += levels > 0 ? 1.0f / static_cast<float>(levels) + ProgressExcess : 0.0f;
    } else {
        progress += settings.GetDefaultOrderCategoryIncrease();
    }
    save.SetNextOrderCategoryProgress(progress);
    if (progress >= 1.0f) {
        // Any surplus is dropped: 0.9 plus 0.2 unlocks the category and restarts at 0, not at 0.1.
        save.SetNextOrderCategoryProgress(0.0f);
        if (lockedOrdersCategory_) {
            save.SetOrdersCategoryUnlocked(*lockedOrdersCategory_);
            save.SetCurrentOrderCategory(*lockedOrdersCategory_);
            save.SetForcedOrderCategory(*lockedOrdersCategory_);
        } else {
            save.SetCurrentOrderCategory(save.GetNextUnlockedOrdersCategory());
        }
    }
    if (_complexOrder != nullptr && _complexOrder->IsVip()) {
        if (const std::optional<ElixirType> elixir = BrewElixir()) {
            ElixirTypeHelper::MarkElixirShown(*elixir);
        }
        // VIP and common orders advance separate counters, while the day and the level below
        // advance for both.
        save.MoveToNextVipLevel();
    } else {
        save.SetCompletedCommonLevels(save.CompletedCommonLevels() + 1);
    }
    save.SetCurrentDay(save.CurrentDay() + 1);
    save.SetCurrentLevel(save.CurrentLevel() + 1);
    save.Save();
    // The day was raised just above, so the question is about the day just finished: after day 4
    // CurrentDay is 5 and the test asks for 4. ShowMetagameOrStartCustomersOrder asks the same, so
    // loading and showing follow the same branch.
    if (screens_->IsMetaGameRequiredToShow(save.CurrentDay() - 1)) {
        After(LoadAfterMapDelay, [this] { LoadNextOrder(); });
    } else {
        // Must come before the call below, which starts the customer's order straight away when no
        // map is due.
        LoadNextOrder();
    }
    ShowMetagameOrStartCustomersOrder();
}

void GameManager::LoadNextOrder() {
    LoadComplexOrder(false);
    // Disables the till only if one exists already; loading an order is no reason to make one.
    if (CashBoxManager* cashBox = _cashBox.get()) {
        cashBox->Disable();
    }
}

RewardControl::Input GameManager::CalculateLevelReward() {
    const GameSettings& settings = *GameSettings::Instance();
    const int level = GameSaveData::Instance().CurrentLevel();
    const bool vip = _complexOrder != nullptr && _complexOrder->IsVip();
    const bool wrong = _complexOrder != nullptr && _complexOrder->IsWrong();
    const int multiplier = settings.ResultMoneyMultiplier();
    RewardControl::Input input;
    // The first level has its own fixed reward, which the VIP multiplier does not touch. Later VIP
    // orders get the multiplier built in, and so neither tips nor the video offer.
    input.MoneyReward = level == 0 ? settings.FirstLevelMoneyReward()
                                   : settings.ResultMoneyReward() * (vip ? multiplier : 1);
    input.Tips = vip || wrong ? 0 : settings.ResultMoneyRewardTip();
    input.Multiplier = multiplier;
    input.OfferRewardedVideo = level >= 1 && !vip;
    const int total = input.MoneyReward + input.Tips;
    const engine::Ref<GameManager> self(this);
    // The total is captured by value, so the payment matches the amount shown even if the level or
    // the settings change before the player collects it.
    input.GetBaseReward = [self, total](float delay) {
        if (GameManager* manager = self.get()) {
            manager->GetMoneyReward(total, "result", delay);
        }
    };
    // Pays only what the base reward left out. With a reward of 100, a tip of 20 and a multiplier
    // of 3, the base is 120 and the extra is 2 × 120 = 240, 360 together.
    input.GetExtraReward = [self, total, multiplier] {
        if (GameManager* manager = self.get()) {
            manager->GetMoneyReward((multiplier - 1) * total, "result_x3", 0.0f);
        }
    };
    return input;
}

void GameManager::GetMoneyReward(int reward, const std::string& placement, float delay) {
    // Saved with the record of the payment, so a run that ends before the counters advance
    // never has the next run pay this order again.
    GameSaveData& save = GameSaveData::Instance();
    save.PayLevelReward(save.CurrentLevel(), reward, placement);
    // Only the coin effect, sound and vibration wait for the delay. An abort that drops them takes
    // nothing from the money already recorded.
    After(delay, [this, reward] {
        const engine::Vector3 source =
            _rewardControlPosition ? _rewardControlPosition() : engine::Vector3::zero();
        if (VendelHudManager* hud = _hudManager.get()) {
            hud->SetCurrencyWithFx(
                PlexaTools::Currencies::Bucks, reward, [] { return Money(); }, source,
                CoinsCountDuration);
        }
        if (const VendelAudioLibrary* audio = VendelAudioLibrary::Instance()) {
            PlaySfx(audio->CashBoxMoneyTap());
        }
        PlayTaptic(&PlexaTools::PlexaTaptic::DoSuccess);
    });
}

void GameManager::ShowMetagameOrStartCustomersOrder() {
    if (screens_->IsMetaGameRequiredToShow(GameSaveData::Instance().CurrentDay() - 1)) {
        ShowMetagame(false);
    } else {
        StartCustomersOrder();
    }
}

// With reloadOrder the order is loaded afresh while the map is up, as after an abort.
// PrepareNextLevel passes through with false because it loads the next order itself. A second call
// while the map is open changes nothing.
void GameManager::ShowMetagame(bool reloadOrder) {
    if (screens_->IsMetaGameOpen()) {
        return;
    }
    if (VendelHudManager* hud = _hudManager.get()) {
        hud->DeinitGameplay(0.5f, false);
    }
    if (SoundTovikger* sound = SoundTovikger::Instance()) {
        sound->Lowpass(true);
        sound->SetBgmVolume(MapMusicVolume);
    }
    const engine::Ref<GameManager> self(this);
    // The first callback prepares the scene behind the map and the second starts the order. The
    // second also undoes the muffled, quieter music set above, so the sound stays that way until
    // the map lets play begin.
    screens_->ShowMetaGame(
        [self, reloadOrder] {
            if (GameManager* manager = self.get()) {
                if (reloadOrder) {
                    manager->LoadComplexOrder(true);
                }
                manager->SwitchToCustomer(0.0f, {});
            }
        },
        [self] {
            GameManager* manager = self.get();
            if (manager == nullptr) {
                return;
            }
            manager->StartCustomersOrder();
            if (VendelHudManager* hud = manager->_hudManager.get()) {
                hud->HideTransitShadow({});
            }
            if (SoundTovikger* sound = SoundTovikger::Instance()) {
                sound->Lowpass(false);
                sound->SetBgmVolume(BGMVolume);
            }
        });
}

void GameManager::AbortLevel() {
    if (!isLevelInProgress_) {
        return;
    }
    // What was still due for the abandoned order never runs; the settling table gets its own
    // generation layer back now, since the pending restore is dropped with the rest.
    CancelPendingCycle();
    RestoreGenerationLayer();
    AnalyticsHelper::TrackLevelFailed();
    if (VendelHudManager* hud = _hudManager.get()) {
        hud->DeinitGameplay(0.5f, false);
        hud->HideVignette();
    }
    if (GameCamera* camera = GameCamera::Instance()) {
        camera->FluidRenderer().Clear();
        camera->FluidRenderer().SetActive(false);
    }
    if (DragInputManager* input = DragInputManager::Instance()) {
        input->ResetToDefaults();
    }
    isLevelInProgress_ = false;
    // A part that had already ended may have its well-done screen up; it would stay over the
    // map with nothing behind it.
    screens_->CloseWellDone();
    // The old boxes go before the map is opened, since its callback loads the order again and the
    // new round must not meet leftovers of the old one.
    DiscardFinishedOrders();
    ShowMetagame(true);
    if (::TutorialController* tutorial = _tutorialController.get()) {
        tutorial->HideAll();
    }
    if (::Announcer* announcer = _hudManager ? _hudManager->Announcer() : nullptr) {
        announcer->Hide();
    }
}

void GameManager::DiscardFinishedOrders() {
    for (const engine::Ref<TargetBox>& box : _finishedOrders) {
        if (TargetBox* live = box.get()) {
            engine::Destroy(&live->gameObject());
        }
    }
    _finishedOrders.clear();
    // The box for the customer may not have been parked yet, so it is not covered by the loop
    // above.
    if (TargetBox* box = _boxForCustomer.get()) {
        engine::Destroy(&box->gameObject());
    }
    _boxForCustomer = nullptr;
    // Drops what was to follow the well-done screen, so the ended part of an abandoned order
    // cannot carry the cycle on.
    afterWellDone_ = {};
}

void GameManager::ShowItemsStoreView() {
    const ItemCategory category = GetCurrentItemsCategory();
    // None is -1 and no shop category, so without a current item the shop opens on category 0.
    screens_->ShowItemsShop(
        category == ItemCategory::None ? static_cast<ItemCategory>(0) : category, true);
}
