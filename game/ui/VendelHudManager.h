#pragma once

#include "game/shared/UIContainerType.h"

#include "framework/core/Currencies.h"
#include "framework/ui/HudManager.h"

#include "engine/core/AuthoredFields.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

class Announcer;
class ContainersCountersManager;
class IconSpeechBubble;
class MenuBoard;
class TargetBox;
class TextSpeechBubble;
class VignetteEffect;

namespace PlexaTools::UI {
class PlexaButton;
class ProgressBar;
}  // namespace PlexaTools::UI

/// The game's HUD: money counter with flying coins, level target counters, announcer, emoji
/// root, bottle progress bar and vignette, plus the menu board and speech bubbles the flow reads
/// through it. It never decides when a level starts or ends.
class VendelHudManager : public PlexaTools::UI::HudManager {
public:
    static constexpr engine::Vector2 MenuBoardBannerShift{0.0f, 250.0f};
    static constexpr engine::Vector2 TargetsBannerShift{0.0f, 200.0f};
    static constexpr engine::Vector3 BarShiftIn{0.0f, 50.0f, 0.0f};
    static constexpr engine::Vector3 BarShiftOut{0.0f, -50.0f, 0.0f};
    static constexpr float BarShowHideTime = 0.25f;

    VendelHudManager();
    // A copy takes the authored references; run-time state starts fresh.
    VendelHudManager(const VendelHudManager& other);
    ~VendelHudManager() override;

    // The loaded HUD when it is the game's own, else null.
    static VendelHudManager* Current();

    // Gameplay
    // Stops a pending build; then, unless the type is None, builds and shows the counters after
    // `delay` seconds of game time (inside the call when `delay` <= 0).
    void InitForGameplay(UIContainerType containerType,
                         const std::vector<engine::Ref<TargetBox>>& boxes, bool reinit,
                         float delay);
    // Stops a pending build, resets the bar's position and hides the counters from `delay` on;
    // `callback` once they are gone (at once when there are none). `instantDisable` changes
    // nothing: the hide animates either way.
    void DeinitGameplay(float delay, bool reinit, std::function<void()> callback = {},
                        bool instantDisable = false);
    // Shifts the menu board and the counters host when the banner state changes.
    void RecalculateForBanner(bool isBannerEnabled);
    bool IsBannerShifted() const { return _isBannerShifted; }
    bool HasPendingBuild() const { return pendingBuild_.IsRunning(); }

    // Currency
    // Counts to `value` over `duration` real seconds (at once for 0 or less).
    void SetCurrency(PlexaTools::Currencies currency, int value, float duration);
    // Bucks only: coins fly from `sourcePosition` into the counter, which counts to
    // `valueGetter()` from the first landing on; each landing squeezes the counter. When no
    // coin can fly (nothing earned, no coin template, no counter rectangle) it counts at once.
    void SetCurrencyWithFx(PlexaTools::Currencies currency, int increaseAmount,
                           std::function<int()> valueGetter, engine::Vector3 sourcePosition,
                           float counterIncreaseDuration);
    void SetMoneyControlOnTop(bool onTop);

    // Effects
    void ShowVignette();
    // Nothing before the first ShowVignette.
    void HideVignette();
    VignetteEffect* Vignette() const { return _vignette.get(); }

    // Bottle progress bar
    // A visible bar is returned unchanged.
    PlexaTools::UI::ProgressBar* ShowProgressBar(float value);
    // A hidden bar calls back at once.
    void HideProgressBar(std::function<void()> callback = {});
    void SetProgressBarAnchoredPosition(engine::Vector2 position);
    void ResetProgressBarAnchoredPosition();
    bool IsProgressBarVisible() const { return _isProgressBarVisible; }

    // Scene references
    engine::RectTransform* TipAnnouncerBase() const { return _tipAnnouncerBase.get(); }
    ::Announcer* Announcer() const;
    ::MenuBoard* MenuBoard() const;
    ::ContainersCountersManager* ContainersCountersManager() const;
    ::TextSpeechBubble* TextBubble() const;
    ::IconSpeechBubble* IconBubble() const;
    PlexaTools::UI::PlexaButton* PauseButton() const;
    PlexaTools::UI::ProgressBar* BottleProgressBar() const;

    // Authored
    // The button opens the options screen; set after waking it is hooked at once.
    void SetPauseButton(PlexaTools::UI::PlexaButton* value);
    void SetContainersCountersManager(::ContainersCountersManager* value);
    void SetAnnouncer(::Announcer* value);
    void SetBottleProgressBar(PlexaTools::UI::ProgressBar* value);
    void SetMenuBoard(::MenuBoard* value);
    void SetTextBubble(::TextSpeechBubble* value);
    void SetIconBubble(::IconSpeechBubble* value);
    void SetTipAnnouncerBase(engine::RectTransform* value) { _tipAnnouncerBase = value; }

    // The base wakes first (counters paired with currencies); then the bar's home is noted and
    // the emoji popups are offered to the boxes.
    void Awake() override;
    void OnDestroy() override;

private:
    void HookPauseButton();
    void UnhookPauseButton();
    // Opens the options screen; the button stays off until it closes, and its restart answer
    // abandons the level.
    void OnPauseButtonClick();
    void StopPendingBuild();
    void BuildCounters(UIContainerType containerType,
                       const std::vector<engine::Ref<TargetBox>>& boxes, bool reinit);
    engine::Routine BuildAfter(UIContainerType containerType,
                               std::vector<engine::Ref<TargetBox>> boxes, bool reinit, float delay);
    engine::RectTransform* BarRect() const;

    // Authored
    engine::Ref<PlexaTools::UI::PlexaButton> _pauseButton;
    engine::Ref<::ContainersCountersManager> _containersCountersManager;
    engine::Ref<::Announcer> _announcer;
    engine::Ref<PlexaTools::UI::ProgressBar> _bottleProgressBar;
    engine::Ref<::MenuBoard> _menuBoard;
    engine::Ref<::TextSpeechBubble> _textBubble;
    engine::Ref<::IconSpeechBubble> _iconBubble;
    engine::Ref<engine::RectTransform> _tipAnnouncerBase;
    // The fields a clone carries.
    friend struct engine::AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return engine::Authored<VendelHudManager>(
            &VendelHudManager::_pauseButton, &VendelHudManager::_containersCountersManager,
            &VendelHudManager::_announcer, &VendelHudManager::_bottleProgressBar,
            &VendelHudManager::_menuBoard, &VendelHudManager::_textBubble,
            &VendelHudManager::_iconBubble, &VendelHudManager::_tipAnnouncerBase);
    }
    // Run-time state
    engine::RoutineHandle pendingBuild_;
    bool isAwake_ = false;
    engine::Ref<PlexaTools::UI::PlexaButton> hookedPauseButton_;
    engine::SubscriptionId pauseSubscription_;
    std::unique_ptr<VignetteEffect> _vignette;
    bool _isBannerShifted = false;
    bool _isProgressBarVisible = false;
    engine::Vector2 _progressBarDesiredPosition;
    engine::Vector2 _progressBarDefaultPosition;
};
