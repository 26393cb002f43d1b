/*
 * Runs the in-game HUD: the pause button, level counters, money counter, vignette and bottle
 * progress bar. Awake hooks the pause button, records the bar's home position and installs
 * feedback hooks, and OnDestroy takes the hooks down again. Level flow goes through
 * InitForGameplay and DeinitGameplay, which share one pending build so that a delayed build cannot
 * outlive a newer request. Callbacks that may run later hold engine references and check them
 * before touching the HUD or its controls.
 */
#include "game/ui/VendelHudManager.h"

#include "game/ui/Announcer.h"
#include "game/ui/ContainersCountersManager.h"
#include "game/ui/FlyingCurrencyFx.h"
#include "game/ui/OptionsScreen.h"
#include "game/ui/UIEmojiAnnouncer.h"
#include "game/ui/VignetteEffect.h"

#include "game/flow/GameSaveData.h"
#include "game/ui/controller/GameManager.h"

#include "game/customers/IconSpeechBubble.h"
#include "game/customers/MenuBoard.h"
#include "game/customers/TextSpeechBubble.h"
#include "game/flow/HudFeedback.h"
#include "game/items/EmojiFeedback.h"
#include "game/items/TargetBox.h"

#include "framework/tween/TweenPresets.h"
#include "framework/ui/CurrencyControl.h"
#include "framework/ui/PlexaButton.h"
#include "framework/ui/ProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Sdk.h"
#include "engine/tween/Tweens.h"

#include <memory>
#include <utility>

using PlexaTools::Currencies;
using PlexaTools::Extensions::TweenPresets;
using PlexaTools::UI::CurrencyControl;
using PlexaTools::UI::PlexaButton;
using PlexaTools::UI::ProgressBar;

// Constructor and destructor are defined here because the header only forward-declares
// VignetteEffect, and the unique_ptr member needs the full type.
VendelHudManager::VendelHudManager() = default;

VendelHudManager::VendelHudManager(const VendelHudManager& other)
    : PlexaTools::UI::HudManager(other) {
    // Copies just the fields listed in AuthoredFields. The rest keep their defaults, so a clone
    // starts not awake, with no hooked button, no pending build and no vignette of its own.
    engine::CopyAuthored(*this, other);
}

VendelHudManager::~VendelHudManager() = default;

VendelHudManager* VendelHudManager::Current() {
    return dynamic_cast<VendelHudManager*>(PlexaTools::UI::HudManager::Instance());
}

// Scene references

::Announcer* VendelHudManager::Announcer() const {
    return _announcer.get();
}

::MenuBoard* VendelHudManager::MenuBoard() const {
    return _menuBoard.get();
}

::ContainersCountersManager* VendelHudManager::ContainersCountersManager() const {
    return _containersCountersManager.get();
}

::TextSpeechBubble* VendelHudManager::TextBubble() const {
    return _textBubble.get();
}

::IconSpeechBubble* VendelHudManager::IconBubble() const {
    return _iconBubble.get();
}

PlexaButton* VendelHudManager::PauseButton() const {
    return _pauseButton.get();
}

ProgressBar* VendelHudManager::BottleProgressBar() const {
    return _bottleProgressBar.get();
}

void VendelHudManager::SetPauseButton(PlexaButton* value) {
    _pauseButton = value;
    // Before Awake the button is only stored, and Awake does the hooking. Afterwards the
    // subscription has to move to the new button straight away.
    if (isAwake_) {
        HookPauseButton();
    }
}

void VendelHudManager::SetContainersCountersManager(::ContainersCountersManager* value) {
    _containersCountersManager = value;
}

void VendelHudManager::SetAnnouncer(::Announcer* value) {
    _announcer = value;
}

void VendelHudManager::SetBottleProgressBar(ProgressBar* value) {
    // The bar's home position is read in Awake only, so the bar should be assigned before the HUD
    // wakes.
    _bottleProgressBar = value;
}

void VendelHudManager::SetMenuBoard(::MenuBoard* value) {
    _menuBoard = value;
}

void VendelHudManager::SetTextBubble(::TextSpeechBubble* value) {
    _textBubble = value;
}

void VendelHudManager::SetIconBubble(::IconSpeechBubble* value) {
    _iconBubble = value;
}

// Lifecycle

void VendelHudManager::Awake() {
    PlexaTools::UI::HudManager::Awake();
    isAwake_ = true;
    HookPauseButton();
    if (const engine::RectTransform* bar = BarRect()) {
        // Home and desired position start out equal; SetProgressBarAnchoredPosition moves the
        // desired one, and the reset returns it to home.
        _progressBarDefaultPosition = bar->anchoredPosition();
        _progressBarDesiredPosition = _progressBarDefaultPosition;
    }
    // The boxes live below the HUD and reach the popups through this seam.
    EmojiFeedback::SetPositiveHook(&UIEmojiAnnouncer::ShowPositiveEmoji);
    EmojiFeedback::SetNegativeHook(&UIEmojiAnnouncer::ShownegativeEmoji);
    // The hook is kept outside this object, so it holds a reference and checks that the HUD is
    // still there and has an announcer.
    HudFeedback::SetBadHook([hud = engine::Ref<VendelHudManager>(this)] {
        if (hud && hud->Announcer() != nullptr) {
            hud->Announcer()->ShowBad();
        }
    });
}

void VendelHudManager::OnDestroy() {
    UnhookPauseButton();
    // The hooks are installed through static functions and would otherwise stay set after this HUD
    // is gone.
    EmojiFeedback::ClearHooks();
    HudFeedback::ClearHooks();
    PlexaTools::UI::HudManager::OnDestroy();
}

// Pause

void VendelHudManager::HookPauseButton() {
    // Dropping the old subscription first keeps it to one per HUD, so a click cannot open the
    // options screen twice after a repeated hook.
    UnhookPauseButton();
    if (PlexaButton* button = _pauseButton.get()) {
        pauseSubscription_ =
            button->onClick.Subscribe(*this, &VendelHudManager::OnPauseButtonClick);
        hookedPauseButton_ = button;
    }
}

void VendelHudManager::UnhookPauseButton() {
    // Uses the remembered button rather than _pauseButton, because SetPauseButton has already
    // overwritten that one by the time this runs.
    if (PlexaButton* button = hookedPauseButton_.get()) {
        button->onClick.Unsubscribe(pauseSubscription_);
    }
    hookedPauseButton_ = nullptr;
    pauseSubscription_ = {};
}

void VendelHudManager::OnPauseButtonClick() {
    PlexaButton* pause = _pauseButton.get();
    if (pause != nullptr) {
        // One options screen at a time.
        pause->SetInteractable(false);
    }
    const GameSaveData& save = GameSaveData::Instance();
    // May be null, in which case the restart option is not offered.
    const GameManager* manager = GameManager::Instance();
    OptionsScreen::Input input;
    input.IsBgmEnabled = save.IsBgmEnabled();
    input.IsSfxEnabled = save.IsSfxEnabled();
    input.IsHapticEnabled = save.IsHapticEnabled();
    input.IsRealisticLiquidsEnabled = save.IsRealisticLiquids();
    input.IsShowRestart = manager != nullptr && manager->IsLevelInProgress();
    // An unknown consent state is treated as not applying, so the button stays hidden.
    input.IsShowGdprButton = engine::Sdk::ConsentApplies().value_or(false);
    // Written into the record in memory; stored with the next save.
    input.BGMProcessor = [](bool value) { GameSaveData::Instance().SetIsBgmEnabled(value); };
    // The processors capture nothing and look the save data up on each call, so they do not depend
    // on the HUD while the options screen is open.
    input.SFXProcessor = [](bool value) { GameSaveData::Instance().SetIsSfxEnabled(value); };
    input.HapticProcessor = [](bool value) { GameSaveData::Instance().SetIsHapticEnabled(value); };
    input.RealisticLiquidsProcessor = [](bool value) {
        GameSaveData::Instance().SetIsRealisticLiquids(value);
    };
    // The options screen can outlast the button, so the result handler gets a reference instead of
    // the raw pointer.
    const engine::Ref<PlexaButton> button(pause);
    OptionsScreen::Show(
        std::move(input), [button](const std::optional<OptionsScreen::Output>& result) {
            // Runs before the restart check, so the button works again however the screen was
            // closed, including without a result.
            if (PlexaButton* live = button.get()) {
                live->SetInteractable(true);
            }
            if (!result.has_value() || !result->IsRestart) {
                return;
            }
            // Looked up again instead of reusing the pointer from when the screen opened, since
            // the manager may have changed in between.
            if (GameManager* game = GameManager::Instance()) {
                game->AbortLevel();
            } else {
                engine::Log::Warning("VendelHudManager: restart asked without a game manager");
            }
        });
}

// Gameplay

void VendelHudManager::StopPendingBuild() {
    if (pendingBuild_.IsRunning()) {
        StopRoutine(pendingBuild_);
    }
    // Clears the handle as well, so that it no longer refers to a finished or stopped routine.
    pendingBuild_ = {};
}

void VendelHudManager::BuildCounters(UIContainerType containerType,
                                     const std::vector<engine::Ref<TargetBox>>& boxes,
                                     bool reinit) {
    ::ContainersCountersManager* manager = _containersCountersManager.get();
    if (manager == nullptr) {
        engine::Log::Warning(gameObject().name() + ": no counters host, no counters shown");
        return;
    }
    // Init hands the manager its boxes before Show displays them. The 0 makes Show start without a
    // further delay, as any wait has already happened in BuildAfter.
    manager->Init(containerType, boxes);
    manager->Show(0.0f, reinit);
}

engine::Routine VendelHudManager::BuildAfter(UIContainerType containerType,
                                             std::vector<engine::Ref<TargetBox>> boxes, bool reinit,
                                             float delay) {
    // The boxes are a by-value parameter because the routine resumes after its caller has
    // returned; a reference to the caller's vector could dangle by then.
    co_await engine::Seconds(delay);
    BuildCounters(containerType, boxes, reinit);
}

void VendelHudManager::InitForGameplay(UIContainerType containerType,
                                       const std::vector<engine::Ref<TargetBox>>& boxes,
                                       bool reinit, float delay) {
    // Comes before the None check, so asking for no counters still cancels a build that is
    // waiting.
    StopPendingBuild();
    if (containerType == UIContainerType::None) {
        return;
    }
    // A delay of 0 builds before this call returns, while 0.5 returns first and builds half a
    // second later, with HasPendingBuild true in between.
    if (delay <= 0.0f) {
        BuildCounters(containerType, boxes, reinit);
        return;
    }
    pendingBuild_ = StartRoutine(BuildAfter(containerType, boxes, reinit, delay));
}

void VendelHudManager::DeinitGameplay(float delay, bool reinit, std::function<void()> callback,
                                      bool /*instantDisable*/) {
    // A build still waiting would otherwise bring the counters back after they had been hidden.
    StopPendingBuild();
    ResetProgressBarAnchoredPosition();
    ::ContainersCountersManager* manager = _containersCountersManager.get();
    if (manager == nullptr) {
        // With nothing to hide the callback runs inside this call, so a caller waiting on it is
        // not left hanging.
        if (callback) {
            callback();
        }
        return;
    }
    manager->Hide(delay, reinit, std::move(callback));
}

void VendelHudManager::RecalculateForBanner(bool isBannerEnabled) {
    // The board's shift is relative, so repeating the same state would add it again: y 0 would go
    // to 250 and then 500. With the check, on and off bring it back to 0.
    if (isBannerEnabled == _isBannerShifted) {
        return;
    }
    _isBannerShifted = isBannerEnabled;
    if (::MenuBoard* board = _menuBoard.get()) {
        if (engine::RectTransform* rect = board->RectTransform()) {
            const engine::Vector2 shift =
                isBannerEnabled ? MenuBoardBannerShift : -MenuBoardBannerShift;
            rect->SetAnchoredPosition(rect->anchoredPosition() + shift);
        }
    }
    if (::ContainersCountersManager* manager = _containersCountersManager.get()) {
        if (engine::RectTransform* rect = manager->RectTransform()) {
            // Unlike the board, this sets an absolute offset: the lower edge is either at the
            // banner value or at zero, whatever it was before.
            rect->SetOffsetMin(isBannerEnabled ? TargetsBannerShift : engine::Vector2{});
        }
    }
}

// Currency

void VendelHudManager::SetCurrency(Currencies currency, int value, float duration) {
    // A currency without a control on this HUD is skipped silently.
    if (CurrencyControl* control = GetCurrencyControl(static_cast<int>(currency))) {
        control->SetValueTo(value, duration);
    }
}

void VendelHudManager::SetCurrencyWithFx(Currencies currency, int increaseAmount,
                                         std::function<int()> valueGetter,
                                         engine::Vector3 sourcePosition,
                                         float counterIncreaseDuration) {
    if (currency != Currencies::Bucks) {
        return;
    }
    CurrencyControl* control = GetCurrencyControl(static_cast<int>(currency));
    if (control == nullptr) {
        return;
    }
    // Coins aim at the counter's icon when it has one, otherwise at the counter itself.
    const engine::Image* icon = control->Image();
    const engine::Vector3 target =
        icon != nullptr ? icon->transform().position() : control->transform().position();
    engine::Vector3 source = sourcePosition;
    // Source and target get the same depth, so the coins fly within the counter's plane.
    source.z = target.z;
    const engine::Ref<VendelHudManager> self(this);
    const engine::Ref<CurrencyControl> counter(control);
    // The counter moves once: at the first landing, or at once when no coin can fly (the
    // effect's end callback then runs inside Show), so the money never waits for coins that
    // never land.
    auto updated = std::make_shared<bool>(false);
    // This closure is copied for the two callbacks below, and the shared flag lets the copies see
    // each other's update; a plain bool would be separate in each copy.
    auto updateCounter = [self, currency, valueGetter = std::move(valueGetter),
                          counterIncreaseDuration, updated] {
        if (*updated) {
            return;
        }
        *updated = true;
        // The getter is called at this moment, not when the coins were launched, so the counter
        // aims for the amount current at landing time.
        if (VendelHudManager* live = self.get(); live != nullptr && valueGetter) {
            live->SetCurrency(currency, valueGetter(), counterIncreaseDuration);
        }
    };
    // Runs apart from the counter update and has no once-only flag, so each landing can squeeze
    // the counter.
    auto flyEnd = [counter] {
        if (const CurrencyControl* live = counter.get()) {
            if (engine::RectTransform* root = live->Root()) {
                TweenPresets::TweenBounceSimple(*root, 0.9f, 0.15f);
            }
        }
    };
    // updateCounter is passed twice, for the landing and for the effect's end; whichever comes
    // first moves the counter and the other does nothing.
    FlyingCurrencyFx::Show(currency, increaseAmount, control->RectTransform(), source, target,
                           std::nullopt, updateCounter, std::move(flyEnd), updateCounter);
}

void VendelHudManager::SetMoneyControlOnTop(bool onTop) {
    if (CurrencyControl* control = GetCurrencyControl(static_cast<int>(Currencies::Bucks))) {
        control->SetOnTop(onTop);
    }
}

// Effects

void VendelHudManager::ShowVignette() {
    // The effect is created on first use and then kept, so later calls skip straight to showing
    // it.
    if (!_vignette) {
        engine::RectTransform* root = RootTransform();
        if (root == nullptr) {
            // Falls back to the HUD's own transform, which serves only if it is a RectTransform.
            root = dynamic_cast<engine::RectTransform*>(&transform());
        }
        if (root == nullptr) {
            engine::Log::Error(gameObject().name() + ": no root transform for the vignette");
            return;
        }
        _vignette = std::make_unique<VignetteEffect>(*root);
        // Without its image (the resource is missing) the effect is dropped, so the next call
        // tries the resource again.
        if (_vignette->VignetteObject() == nullptr) {
            _vignette.reset();
            return;
        }
    }
    _vignette->Show(true);
}

void VendelHudManager::HideVignette() {
    // Hiding keeps the effect object, so the next ShowVignette reuses it.
    if (_vignette) {
        _vignette->Hide(true, false);
    }
}

// Bottle progress bar

engine::RectTransform* VendelHudManager::BarRect() const {
    const ProgressBar* bar = _bottleProgressBar.get();
    // Null covers both a missing bar and a bar without a rectangle; callers need just one check.
    return bar != nullptr ? bar->RectTransform() : nullptr;
}

ProgressBar* VendelHudManager::ShowProgressBar(float value) {
    ProgressBar* bar = _bottleProgressBar.get();
    // For a bar already showing, the new value is ignored; callers that want it changed must set
    // it on the returned bar, which may be null.
    if (bar == nullptr || _isProgressBarVisible) {
        return bar;
    }
    _isProgressBarVisible = true;
    // A hide may still be running, and its completion would switch the bar off after it had been
    // shown again.
    engine::Tweens::Kill(engine::Ref<engine::Object>(bar));
    bar->SetValue(value);
    bar->gameObject().SetActive(true);
    if (engine::RectTransform* rect = BarRect()) {
        // An interrupted hide can leave the bar partway through its shift, so it is placed before
        // the show tween starts. This also applies a position that was set while the bar was
        // hidden.
        rect->SetAnchoredPosition(_progressBarDesiredPosition);
    }
    TweenPresets::TweenShow(*bar, BarShiftIn, BarShowHideTime, engine::Ease::OutSine);
    return bar;
}

void VendelHudManager::HideProgressBar(std::function<void()> callback) {
    ProgressBar* bar = _bottleProgressBar.get();
    if (bar == nullptr || !_isProgressBarVisible) {
        if (callback) {
            callback();
        }
        return;
    }
    // Cleared when the hide starts, not when it ends. During the 0.25 second tween the bar already
    // counts as hidden, so a second hide calls back at once and a show can take over.
    _isProgressBarVisible = false;
    engine::Tweens::Kill(engine::Ref<engine::Object>(bar));
    const engine::Ref<ProgressBar> ref(bar);
    TweenPresets::TweenHide(*bar, BarShiftOut, BarShowHideTime, engine::Ease::InSine)
        .first.OnComplete([ref, callback = std::move(callback)] {
            // Only the switch-off needs the bar; the callback below runs even if the bar has been
            // destroyed by then.
            if (ProgressBar* live = ref.get()) {
                live->gameObject().SetActive(false);
            }
            if (callback) {
                callback();
            }
        });
}

void VendelHudManager::SetProgressBarAnchoredPosition(engine::Vector2 position) {
    // The position is stored even when the bar is hidden, and ShowProgressBar applies it on the
    // next show.
    _progressBarDesiredPosition = position;
    if (engine::RectTransform* rect = BarRect(); rect != nullptr && _isProgressBarVisible) {
        rect->SetAnchoredPosition(position);
    }
}

void VendelHudManager::ResetProgressBarAnchoredPosition() {
    // Goes through the setter, so a visible bar moves home at once and a hidden one does so when
    // next shown.
    SetProgressBarAnchoredPosition(_progressBarDefaultPosition);
}
