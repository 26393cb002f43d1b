/*
 * Presents a finished box: borrows it from the level, films it with a dedicated camera into a
 * texture shown in the UI, spins it, and hands it back on close. OnLoaded prepares the box,
 * fluids, buttons, texture and scale, then starts the entry animation; the base class's own load
 * step waits until the box has grown to full size. Close animates everything out and runs Dispose
 * before the base close, so the box has its old parent and layer again and the texture is released
 * by the time the base class takes over.
 */
#include "game/ui/WellDoneScreen.h"

#include "game/ui/UiHelpers.h"

#include "game/ui/CheersFx.h"
#include "game/ui/VendelHudManager.h"

#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettings.h"
#include "game/shared/Layers.h"

#include "framework/app/BackButtonPressedEventArgsExtensions.h"
#include "framework/tween/TweenPresets.h"
#include "framework/ui/HudManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace {

using UiHelpers::Fade;

using PlexaTools::Extensions::TweenPresets;

// A function-local static is built on first use, so registration works even from another file's
// static initialisation. One maker serves every screen instance.
WellDoneScreen::FluidsModuleMaker& Maker() {
    static WellDoneScreen::FluidsModuleMaker maker;
    return maker;
}

// The cast yields null both when there is no HUD and when it is of another type; the request is
// then dropped.
void SetMoneyControlOnTop(bool onTop) {
    if (auto* hud = dynamic_cast<VendelHudManager*>(PlexaTools::UI::HudManager::Instance())) {
        hud->SetMoneyControlOnTop(onTop);
    }
}

// Overwrites the layer of the object and all its descendants, since the order camera has to see
// the whole box and not just its root. Former layers of the children are not recorded.
void SetLayerRecursively(engine::GameObject& go, int layer) {
    go.SetLayer(layer);
    engine::Transform& transform = go.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        SetLayerRecursively(transform.GetChild(i)->gameObject(), layer);
    }
}

void ResetLocalPose(engine::Transform& transform) {
    transform.SetLocalPosition(engine::Vector3{});
    transform.SetLocalRotation(engine::Quaternion::identity());
    transform.SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
}

}  // namespace

// Affects only screens loaded afterwards; a screen already open keeps the module it was given.
void WellDoneScreen::SetFluidsModuleMaker(FluidsModuleMaker maker) {
    Maker() = std::move(maker);
}

void WellDoneScreen::ClearFluidsModuleMaker() {
    Maker() = {};
}

// Falls back to the screen's own position when there is no reward panel, so callers get a usable
// point either way.
engine::Vector3 WellDoneScreen::GetRewardControlPosition() const {
    const RewardControl* panel = _rewardControl.get();
    return panel != nullptr ? panel->RewardTextPosition() : transform().position();
}

// The order matters at the end: AnimateIn looks at which of the button and the panel BindButtons
// left active, and it grows the box to placementScale_, so both must be settled before it runs.
// The base OnLoaded is not called here but from OnBoxShown.
void WellDoneScreen::OnLoaded(const Input& input) {
    if (TargetBox* box = input.OrderForCustomer.get()) {
        TakeBox(*box);
    }
    if (!input.Caption.empty() && _itemTitle) {
        _itemTitle->SetText(input.Caption);
    }
    AddFluids(input);
    if (engine::Camera* camera = _orderCamera.get()) {
        camera->transform().SetLocalPosition(engine::Vector3{0.0f, input.OrderOffsetY, 0.0f});
    }
    BindButtons(input);
    MakeRenderTexture();

    const GameSettings* settings = GameSettings::Instance();
    if (RewardControl* panel = _rewardControl.get();
        panel != nullptr && settings != nullptr && settings->IsBannerEnabled()) {
        if (auto* rect = panel->gameObject().GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2{0.0f, BannerLift});
        }
    }

    // Brings the canvas layout up to date first, because the scale read next depends on it.
    engine::Canvas::ForceUpdateCanvases();
    float s = transform().localScale().x;
    // A collapsed canvas would divide by zero; the box then keeps the scene's scale.
    if (s == 0.0f) {
        s = 1.0f;
    }
    // Cancels the canvas scale for the box: a scale of 0.5 gives a placement scale of 2, and 0.5 *
    // 2 = 1.
    placementScale_ = engine::Vector3{1.0f / s, 1.0f / s, 1.0f / s};
    if (engine::Transform* placement = _orderPlacement.get()) {
        placement->SetLocalScale(placementScale_);
    }
    if (Confetti* confetti = _confetti.get()) {
        engine::Vector3 position = confetti->transform().localPosition();
        // The same correction for depth only: with a scale of 0.5 a local z of 10 becomes 20,
        // which is 10 again once the canvas scale is applied.
        position.z /= s;
        confetti->transform().SetLocalPosition(position);
    }
    AnimateIn();
}

// Borrows the box. Its parent and layer are recorded before they are overwritten, because Dispose
// needs both to give it back.
void WellDoneScreen::TakeBox(TargetBox& box) {
    _box = &box;
    engine::Transform& boxTransform = box.transform();
    _baseOrderParent = boxTransform.parent();
    _baseOrderLayer = box.gameObject().layer();
    boxTransform.SetParent(_orderPlacement.get(), false);
    ResetLocalPose(boxTransform);
    SetLayerRecursively(box.gameObject(), Layers::Ui3Dto2D);
}

void WellDoneScreen::AddFluids(const Input& input) {
    const bool realistic = GameSaveData::Instance().IsRealisticLiquids();
    const std::size_t count = input.FluidParticles.size();
    // Particles and settings are paired by index, so lists of different length are refused as a
    // whole rather than matched up partly.
    if (!realistic || count == 0 || count != input.FluidRendererData.size() || !Maker() ||
        !_orderCamera) {
        return;
    }
    fluids_ = Maker()(*_orderCamera);
    if (!fluids_) {
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        engine::FluidParticleRenderer* particles = input.FluidParticles[i].get();
        engine::FluidRendererSettings* data = input.FluidRendererData[i].get();
        // A pair with either half gone is skipped on its own; the remaining pairs are still added.
        if (particles == nullptr || data == nullptr) {
            continue;
        }
        if (input.AppendRenderers) {
            fluids_->AppendRenderer(*particles, *data);
        } else {
            fluids_->AddNewRenderer(*particles, *data);
        }
    }
}

// Chooses what closes the screen. With a reward and a panel, the panel's completion does it and
// the next button is hidden. Otherwise the panel is hidden and the next button closes the screen,
// but it is bound only when the input carries a box. A reward without a panel takes the second
// route.
void WellDoneScreen::BindButtons(const Input& input) {
    RewardControl* panel = _rewardControl.get();
    const engine::Ref<WellDoneScreen> self(this);
    const auto close = [self] {
        if (WellDoneScreen* live = self.get()) {
            live->Close(std::nullopt);
        }
    };
    if (input.Reward && panel != nullptr) {
        panel->Init(*input.Reward);
        panel->InteractionCompleted.Subscribe(close, engine::Ref<engine::Object>(this));
        if (_nextButton) {
            _nextButton->gameObject().SetActive(false);
        }
        SetMoneyControlOnTop(true);
        // Undoes the raise above when the screen closes. The lambda captures nothing, so it does
        // not depend on the screen still existing.
        ScreenClosed.Subscribe([](const Result&) { SetMoneyControlOnTop(false); });
        return;
    }
    if (_nextButton && input.OrderForCustomer) {
        _nextButton->onClick.Subscribe(close, engine::Ref<engine::Object>(this));
    }
    if (panel != nullptr) {
        panel->gameObject().SetActive(false);
    }
}

void WellDoneScreen::MakeRenderTexture() {
    engine::RawImage* render = _orderRender.get();
    engine::RenderTextureDescriptor descriptor;
    if (render != nullptr && render->rectTransform() != nullptr) {
        const engine::Vector2 size = render->rectTransform()->rect().size();
        descriptor.width = static_cast<int>(size.x);
        descriptor.height = static_cast<int>(size.y);
    }
    descriptor.depthBufferBits = TextureDepth;
    descriptor.msaaSamples = TextureSamples;
    descriptor.format = engine::RenderTextureFormat::RGBA8_UNorm;
    descriptor.useMipMap = false;
    // A temporary texture is on loan and has to go back through ReleaseTemporary, which Dispose
    // does.
    _renderTexture = engine::RenderTexture::GetTemporary(descriptor);
    if (engine::Camera* camera = _orderCamera.get()) {
        camera->SetTargetTexture(_renderTexture.get());
    }
    if (render != nullptr) {
        render->SetTexture(_renderTexture.get());
    }
}

void WellDoneScreen::AnimateIn() {
    if (engine::CanvasGroup* back = _back.get()) {
        back->SetAlpha(0.0f);
        Fade(*back, 1.0f, Duration).SetEase(FadeInEase);
    }
    if (engine::Text* title = _itemTitle.get()) {
        TweenPresets::TweenShow(*title, ShiftTop, Duration, ShowEase, 0.0f);
    }
    const engine::Ref<WellDoneScreen> self(this);
    if (engine::Transform* placement = _orderPlacement.get()) {
        // The box starts at zero size and grows to the corrected scale, not to 1, so that it ends
        // up at its intended size on the scaled canvas.
        placement->SetLocalScale(engine::Vector3{});
        engine::Tween::Scale(*placement, placementScale_, 0.4f)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(0.1f)
            .OnComplete([self] {
                if (WellDoneScreen* live = self.get()) {
                    live->OnBoxShown();
                }
            });
    } else {
        // With nothing to grow, the follow-up runs at once; otherwise the base load step would
        // never happen.
        OnBoxShown();
    }
    spin_ = StartRoutine(Spin());
    PlexaTools::UI::PlexaButton* next = _nextButton.get();
    // The panel comes in only when the next button is missing or was hidden by BindButtons.
    if (next != nullptr && next->gameObject().activeSelf()) {
        TweenPresets::TweenShow(*next, ShiftTop, Duration, ShowEase, 0.1f);
    } else if (RewardControl* panel = _rewardControl.get()) {
        panel->AnimateIn(0.1f);
    }
}

void WellDoneScreen::OnBoxShown() {
    if (Confetti* confetti = _confetti.get()) {
        confetti->Show();
    }
    // The base load step runs here, 0.1 + 0.4 = 0.5 seconds after AnimateIn began. The real input
    // is not stored by OnLoaded, so the base gets a default one.
    Input none;
    UiScreen::OnLoaded(none);
    CheersFx::Play();
}

// Turns the placement a little each frame and has no exit of its own; Close stops it through spin_
// once the box has shrunk. Unscaled time keeps the box turning while game time is paused. At 30
// degrees per second, a frame of 0.02 seconds adds 0.6 degrees.
engine::Routine WellDoneScreen::Spin() {
    co_await engine::Seconds(0.0);
    while (true) {
        if (engine::Transform* placement = _orderPlacement.get()) {
            placement->Rotate(
                engine::Vector3{0.0f, _angularSpeed * engine::Time::unscaledDeltaTime(), 0.0f});
        }
        co_await engine::NextFrame();
    }
}

void WellDoneScreen::Close(Result result) {
    if (IsClosingInvoked()) {
        return;
    }
    ClosingStarted();
    if (engine::Text* title = _itemTitle.get()) {
        TweenPresets::TweenHide(*title, ShiftTop, Duration, HideEase, 0.0f);
    }
    const engine::Ref<WellDoneScreen> self(this);
    if (engine::Transform* placement = _orderPlacement.get()) {
        engine::Tween::Scale(*placement, 0.0f, 0.4f)
            .SetEase(HideEase)
            .SetDelay(0.1f)
            .OnComplete([self] {
                if (WellDoneScreen* live = self.get()) {
                    live->StopRoutine(live->spin_);
                    live->spin_ = {};
                }
            });
    }
    PlexaTools::UI::PlexaButton* next = _nextButton.get();
    if (next != nullptr && next->gameObject().activeSelf()) {
        TweenPresets::TweenHide(*next, ShiftBottom, Duration, HideEase, 0.0f);
    }
    float delay = 0.0f;
    if (RewardControl* panel = _rewardControl.get();
        panel != nullptr && panel->gameObject().activeSelf()) {
        // The panel reports how long the background should wait, so the fade does not start under
        // a panel that is still leaving.
        delay = panel->AnimateOut(0.0f);
    }
    engine::CanvasGroup* back = _back.get();
    if (back == nullptr) {
        // No background means no tween to finish the job, so the clean-up and the base close
        // happen immediately.
        Dispose();
        UiScreen::Close(std::move(result));
        return;
    }
    Fade(*back, 0.0f, Duration).SetEase(FadeOutEase).SetDelay(delay).OnComplete([self, result] {
        if (WellDoneScreen* live = self.get()) {
            live->Dispose();
            // The qualified call goes straight to the base class. A plain Close would come back to
            // this override and stop at its first check.
            live->UiScreen::Close(result);
        }
    });
}

void WellDoneScreen::Dispose() {
    if (TargetBox* box = _box.get()) {
        // The box returns to the origin of its former parent with no rotation and unit scale, not
        // to whatever local pose it had before it was taken.
        box->transform().SetParent(_baseOrderParent.get(), false);
        SetLayerRecursively(box->gameObject(), _baseOrderLayer);
        ResetLocalPose(box->transform());
    }
    _box = nullptr;
    if (engine::Camera* camera = _orderCamera.get()) {
        // The camera is switched off and detached before the texture is released, so it cannot
        // draw into a texture that has gone back to the pool.
        camera->SetEnabled(false);
        camera->SetTargetTexture(nullptr);
    }
    if (engine::RenderTexture* texture = _renderTexture.get()) {
        engine::RenderTexture::ReleaseTemporary(texture);
    }
    _renderTexture = nullptr;
}

void WellDoneScreen::OnBackButtonPressed(PlexaTools::IBackButtonPressedEventArgs& args) {
    const RewardControl* panel = _rewardControl.get();
    // A hidden panel never blocks; a visible one does until it becomes interactable, so the player
    // cannot back out while it is busy.
    const bool panelBlocks =
        panel != nullptr && panel->gameObject().activeSelf() && !panel->IsInteractable();
    if (!IsInputActive() || panelBlocks) {
        PlexaTools::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    PlexaTools::BackButtonPressedEventArgsExtensions::Hold(args);
    Close(std::nullopt);
}
