/*
 * Runs the screen shown before an order, switching between a general view with a start button and
 * a rewarded-video offer with a delayed decline button. OnLoaded wires the buttons, then
 * UpdateViewWith copies the input's flags and callbacks into members and opens one of the two
 * views. Clicks end in those callbacks, and the start and map buttons also close the screen. The
 * views share the VIP backdrop and the bounce on the buttons root, so a refill stops the old
 * bounce before choosing a view. Close runs its body once and hands over to the base class after
 * the level group has hidden.
 */
#include "game/ui/StartScreen.h"

#include "game/ui/UiHelpers.h"

#include "game/ui/VipBackground.h"

#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettings.h"

#include "framework/app/AdsHelper.h"
#include "framework/tween/TweenPresets.h"
#include "framework/ui/PlexaButton.h"
#include "framework/ui/RewardedVideoPlexaButtonModule.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "engine/text/TextCase.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using UiHelpers::IdOf;
using UiHelpers::SetActive;
using UiHelpers::SetText;

using PlexaTools::Extensions::TweenPresets;
using PlexaTools::UI::PlexaButton;

// Offsets of 150 units handed to the tweens: buttons are shown with Down, while the level group is
// shown with Up and everything hidden in Close uses Up.
constexpr engine::Vector3 Up{0.0f, StartScreen::Shift, 0.0f};
constexpr engine::Vector3 Down{0.0f, -StartScreen::Shift, 0.0f};

void SetInteractable(PlexaButton* button, bool value) {
    if (button != nullptr) {
        button->SetInteractable(value);
    }
}

void Lift(engine::Component* component, float units) {
    if (component == nullptr) {
        return;
    }
    // The shift is added to the current position, so calling this twice would lift the component
    // twice.
    if (auto* rect = component->gameObject().GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2{0.0f, units});
    }
}

void CopyColor(engine::Image* to, const engine::Image* from) {
    if (to != nullptr && from != nullptr) {
        to->SetColor(from->color());
    }
}

}  // namespace

void StartScreen::SetStartButton(PlexaButton* button, engine::Image* side, engine::Image* top,
                                 engine::Text* text) {
    _startButton = button;
    _startButtonSide = side;
    _startButtonTop = top;
    _startButtonText = text;
}

void StartScreen::SetRewardedVideoModule(PlexaTools::UI::RewardedVideoPlexaButtonModule* module,
                                         engine::Image* side, engine::Image* top,
                                         engine::Text* text) {
    _rewardedVideoModule = module;
    _rewardedVideoButtonSide = side;
    _rewardedVideoButtonTop = top;
    _rewardedVideoText = text;
}

// The offer button belongs to the module, so this is null when no module is set as well as when
// the module has no button.
PlexaButton* StartScreen::RewardedVideoButton() const {
    return _rewardedVideoModule ? _rewardedVideoModule->Button() : nullptr;
}

void StartScreen::OnLoaded(const Input& input) {
    // The offer button is left out of this table because its outcome arrives through the module's
    // AdImpressionComplete, not through a click handler here.
    for (const auto& [button, handler] :
         {std::pair{_startButton.get(), &StartScreen::OnStartButtonClick},
          std::pair{_noButton.get(), &StartScreen::OnNoButtonClick},
          std::pair{_storeButton.get(), &StartScreen::OnStoreButtonClick},
          std::pair{_metagameButton.get(), &StartScreen::OnMetagameButtonClick}}) {
        if (button != nullptr) {
            button->onClick.Subscribe(*this, handler);
        }
    }
    if (auto* module = _rewardedVideoModule.get()) {
        // The placement must be set before UpdateViewWith runs, since the offer tracking there
        // reads it back from the module.
        module->SetAdsPlacement(AdsPlacement);
        module->AdImpressionComplete.Subscribe(*this, &StartScreen::OnRewardedVideoComplete);
    }
    const GameSettings* settings = GameSettings::Instance();
    // Only the decline and offer buttons make room for the banner. They are moved before
    // UpdateViewWith, which may already start tweens on them.
    if (settings != nullptr && settings->IsBannerEnabled()) {
        Lift(_noButton.get(), BannerLift);
        Lift(RewardedVideoButton(), BannerLift);
    }
    UpdateViewWith(input);
    AnimateIn();
    UiScreen::OnLoaded(input);
}

void StartScreen::AnimateIn() {
    engine::Canvas::ForceUpdateCanvases();
    if (engine::CanvasGroup* group = _levelGroup.get()) {
        TweenPresets::TweenShow(*group, Up, InDuration, InEase, 0.4f);
    }
}

// Also runs on a screen that is already open, so each input-driven flag, callback and label is
// written again before a view is chosen. The views read _isVip, _showStoreButton and
// _showMetagameButton, which is why these are set first.
void StartScreen::UpdateViewWith(const Input& input) {
    SetText(_levelText.get(),
            engine::Localization::Get(DayKey) + " " + engine::Format("{0}", input.Day + 1));
    _isVip = input.IsVip;
    _showMetagameButton = input.ShowMetagameButton;
    _showStoreButton = input.ShowStoreButton;
    if (input.IsVip) {
        if (!input.OfferRewardedVideo) {
            // A free VIP level starts from the plain button dressed as the offer.
            CopyColor(_startButtonSide.get(), _rewardedVideoButtonSide.get());
            CopyColor(_startButtonTop.get(), _rewardedVideoButtonTop.get());
        }
        // Has to come before the views below, because they show the backdrop only if it already
        // exists.
        EnsureVipBackground();
    }
    _vipSkipped = input.VipSkipped;
    _startClicked = input.StartClicked;
    _storeClicked = input.StoreClicked;
    _metagameClicked = input.MetagameClicked;

    std::string text;
    // A given text wins and is upper-cased; otherwise a VIP order gets the fixed word and any
    // other order the localised start word. Both buttons receive the same text, whichever of them
    // ends up visible.
    if (!input.ButtonText.empty()) {
        text = engine::ToUpperInvariant(input.ButtonText);
    } else {
        text = input.IsVip ? std::string(VipText) : engine::Localization::Get(StartKey);
    }
    SetText(_startButtonText.get(), text);
    SetText(_rewardedVideoText.get(), text);

    // A refill may find the previous offer still bouncing. Stopping it here keeps the general view
    // still, and keeps a new offer from overwriting the only handle to a running tween.
    StopButtonBounce();
    if (input.OfferRewardedVideo) {
        // Counted on each refill that carries an offer, not once per screen.
        if (_rewardedVideoModule) {
            PlexaTools::AdsHelper::TrackRewardedVideoOffer(_rewardedVideoModule->AdsPlacement());
        }
        ShowRewardedVideoOfferView(0.3f);
    } else {
        ShowGeneralView(0.3f);
    }
}

// Creates the backdrop on first need and keeps it for later refills. Without an asset or a scene
// it quietly does nothing, and the views then run without a backdrop.
void StartScreen::EnsureVipBackground() {
    if (_vipBackground || !_vipBackgroundAsset) {
        return;
    }
    engine::Scene* scene = gameObject().scene();
    if (scene == nullptr) {
        return;
    }
    const engine::Ref<engine::GameObject> made =
        engine::Instantiate(_vipBackgroundAsset->gameObject(), *scene);
    _vipBackground = made ? made->GetComponent<VipBackground>() : nullptr;
    if (VipBackground* backdrop = _vipBackground.get()) {
        // Starts hidden, so that the view's Show call is what brings it in.
        backdrop->HideImmediate();
    }
}

// The three buttons are staggered around the delay: with 0.3 the store gets 0.25, start 0.3 and
// the map 0.35.
void StartScreen::ShowGeneralView(float delay) {
    SetActive(_startButton.get(), true);
    SetActive(RewardedVideoButton(), false);
    SetActive(_noButton.get(), false);
    SetActive(_storeButton.get(), _showStoreButton);
    SetActive(_metagameButton.get(), _showMetagameButton);

    if (PlexaButton* start = _startButton.get()) {
        const engine::Ref<PlexaButton> button(start);
        // The start button becomes clickable again when its show tween completes, which undoes the
        // lock set by OnNoButtonClick. The callback holds a Ref and checks it, as the button may
        // be gone by then.
        TweenPresets::TweenShow(*start, Down, InDuration, InEase, delay)
            .second.OnComplete([button] {
                if (PlexaButton* live = button.get()) {
                    live->SetInteractable(true);
                }
            });
    }
    if (PlexaButton* store = _storeButton.get()) {
        TweenPresets::TweenShow(*store, Down, InDuration, InEase, delay - 0.05f);
    }
    if (PlexaButton* map = _metagameButton.get()) {
        TweenPresets::TweenShow(*map, Down, InDuration, InEase, delay + 0.05f);
    }
    if (_isVip && _vipBackground) {
        _vipBackground->Show(0.4f, 0.0f);
    }
}

void StartScreen::ShowRewardedVideoOfferView(float delay) {
    // The decline button is switched off as well and returns only through the timed sequence
    // below.
    SetActive(_startButton.get(), false);
    SetActive(_noButton.get(), false);
    SetActive(_storeButton.get(), false);
    SetActive(_metagameButton.get(), false);
    SetActive(RewardedVideoButton(), true);

    if (engine::Transform* root = _startButtonsRoot.get()) {
        _rewardedVideoBounce = TweenPresets::TweenBounceInfinite(*root, 0.03f, 0.18f);
    }
    if (PlexaButton* offer = RewardedVideoButton()) {
        TweenPresets::TweenShow(*offer, Down, InDuration, InEase, delay);
    }
    if (_isVip && _vipBackground) {
        _vipBackground->Show(0.4f, 0.0f);
    }
    if (PlexaButton* no = _noButton.get()) {
        // Made transparent while inactive, so that it fades in from nothing instead of popping up
        // when the callback activates it.
        no->SetAlpha(0.0f);
        const engine::Ref<PlexaButton> button(no);
        // The button stays inactive for 2 seconds, then is activated and fades in over 0.6,
        // reaching full alpha after about 2.6 seconds. The sequence carries the button's id so
        // that KillScreenTweens can cancel it; otherwise closing early could still bring the
        // button up.
        engine::Sequence::Create()
            .AppendInterval(NoButtonWait)
            .AppendCallback([button] {
                if (PlexaButton* live = button.get()) {
                    live->gameObject().SetActive(true);
                }
            })
            .Append(TweenPresets::TweenFade(*no, 1.0f, 0.6f))
            .SetId(IdOf(no));
    }
}

void StartScreen::StopButtonBounce() {
    TweenPresets::TryKill(_rewardedVideoBounce);
    _rewardedVideoBounce = {};
    if (engine::Transform* root = _startButtonsRoot.get()) {
        // Killing the bounce can leave the root at any scale within its swing, so the scale is put
        // back to 1 by hand.
        root->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    }
}

// Shared by a plain click, a watched video and the free VIP start. The buttons are locked before
// the callback runs, so a second click cannot report another start while the screen is closing.
void StartScreen::OnStartButtonClick() {
    SetInteractable(_startButton.get(), false);
    SetInteractable(_metagameButton.get(), false);
    SetInteractable(_storeButton.get(), false);
    SetInteractable(_noButton.get(), false);
    if (_startClicked) {
        _startClicked();
    }
    Close(std::nullopt);
}

void StartScreen::OnRewardedVideoComplete(PlexaTools::UI::RewardedVideoPlexaButtonModule&,
                                          bool isWatched) {
    // An unwatched video leaves the offer open. The flag is shared with StartVipLevel, so the
    // level is started by whichever comes first and later reports are ignored.
    if (isWatched && !_isLevelStarting) {
        _isLevelStarting = true;
        OnStartButtonClick();
    }
}

void StartScreen::StartVipLevel() {
    if (_isLevelStarting) {
        return;
    }
    _isLevelStarting = true;
    OnStartButtonClick();
}

// Declining has two outcomes. If the free VIP level is unused and the settings allow it, the level
// starts at once as VIP; otherwise the offer and backdrop are taken away and the _vipSkipped
// callback is told. The general view is not opened here.
void StartScreen::OnNoButtonClick() {
    const GameSettings* settings = GameSettings::Instance();
    GameSaveData& save = GameSaveData::Instance();
    if (!save.IsFreeVipConsumed() && settings != nullptr && settings->FreeVipOnDecline()) {
        // Written with the record's next save.
        save.SetIsFreeVipConsumed(true);
        StartVipLevel();
        return;
    }
    SetActive(RewardedVideoButton(), false);
    SetActive(_noButton.get(), false);
    // Stays locked until the show tween in ShowGeneralView completes.
    SetInteractable(_startButton.get(), false);
    if (VipBackground* backdrop = _vipBackground.get()) {
        backdrop->Hide(0.5f, 0.0f);
    }
    // Cleared before the callback, so IsVip() already answers false while the callback runs.
    _isVip = false;
    if (_vipSkipped) {
        _vipSkipped();
    }
}

// Unlike the map button, this one leaves the screen open.
void StartScreen::OnStoreButtonClick() {
    if (_storeClicked) {
        _storeClicked();
    }
}

void StartScreen::OnMetagameButtonClick() {
    if (_metagameClicked) {
        _metagameClicked();
    }
    Close(std::nullopt);
}

void StartScreen::KillScreenTweens() {
    for (engine::Object* object : {static_cast<engine::Object*>(_startButton.get()),
                                   static_cast<engine::Object*>(RewardedVideoButton()),
                                   static_cast<engine::Object*>(_levelGroup.get()),
                                   static_cast<engine::Object*>(_storeButton.get()),
                                   static_cast<engine::Object*>(_metagameButton.get()),
                                   static_cast<engine::Object*>(_noButton.get()),
                                   static_cast<engine::Object*>(_startButtonsRoot.get())}) {
        engine::Tweens::Kill(IdOf(object));
    }
}

void StartScreen::Close(Result result) {
    // The start callback may itself call Close, and OnStartButtonClick closes afterwards anyway;
    // only the first call gets past this check.
    if (_isClosing) {
        return;
    }
    _isClosing = true;
    ClosingStarted();
    // Running show tweens and the pending decline button are removed first, before the hide tweens
    // below start on the same objects.
    KillScreenTweens();
    StopButtonBounce();
    if (VipBackground* backdrop = _vipBackground.get()) {
        backdrop->Hide(0.3f, 0.0f);
    }
    for (PlexaButton* button :
         {_startButton.get(), RewardedVideoButton(), _storeButton.get(), _metagameButton.get()}) {
        if (button != nullptr) {
            TweenPresets::TweenHide(*button, Up, OutDuration, OutEase, 0.0f);
        }
    }
    engine::CanvasGroup* group = _levelGroup.get();
    // The base close normally waits for the level group's hide tween. With no group there is
    // nothing to wait for, so it happens at once.
    if (group == nullptr) {
        UiScreen::Close(std::move(result));
        return;
    }
    const engine::Ref<StartScreen> self(this);
    TweenPresets::TweenHide(*group, Up, OutDuration, OutEase, 0.0f)
        .second.OnComplete([self, result] {
            if (StartScreen* live = self.get()) {
                // The qualified call goes straight to the base class. A virtual Close would come
                // back to the override above and stop at _isClosing, leaving the screen open.
                live->UiScreen::Close(result);
            }
        });
}

void StartScreen::OnDestroy() {
    if (VipBackground* backdrop = _vipBackground.get()) {
        // The backdrop was instantiated into the scene as an object of its own, so the screen
        // destroys it explicitly.
        engine::Destroy(&backdrop->gameObject());
    }
    UiScreen::OnDestroy();
}
