/*
 * Shows the shade by driving two values of one graphic, its alpha and its hole lerp, while keeping
 * the hole over the target. Show() clears the previous state through Destroy(), stores the new
 * parameters and opens the hole; Hide() closes it and also ends in Destroy(). A null _params means
 * hidden, and Update(), Hide() and the touch filter all test it. The tweens carry this object's
 * id, so KillTweens() can stop an opening or a closing before the next one starts.
 */
#include "game/ui/TutorialRectHoleShade.h"

#include "framework/app/BackButtonController.h"
#include "framework/ui/RectHoleShade.h"

#include "engine/core/Color.h"
#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <utility>

TutorialRectHoleShade::Params::WorldRect
TutorialRectHoleShade::BindToRectTransform::GetTargetWorldRect() {
    if (const engine::RectTransform* target = Target.get()) {
        // The corners are stored while the target lives, so the hole stays put afterwards. A local
        // rectangle from (-50, -20) to (50, 20) on an unscaled, unrotated target at (200, 100)
        // gives (150, 80) and (250, 120).
        const engine::Rect local = target->rect();
        LastRect.min = target->TransformPoint(engine::Vector3(local.xMin(), local.yMin(), 0.0f));
        LastRect.max = target->TransformPoint(engine::Vector3(local.xMax(), local.yMax(), 0.0f));
    }
    return LastRect;
}

TutorialRectHoleShade::TutorialRectHoleShade(const TutorialRectHoleShade& other)
    : engine::Behaviour(other) {
    // Only _shade is carried over. _isInited stays false, so the copy runs InitDefaults() on its
    // own first Show().
    engine::CopyAuthored(*this, other);
}

void TutorialRectHoleShade::Show(std::unique_ptr<Params> parameters) {
    PlexaTools::UI::RectHoleShade* graphic = Shade();
    VENDEL_FAIL_COND(graphic == nullptr, "TutorialRectHoleShade: no shade graphic");
    // Must come before Destroy(), which sets the alpha to 0; read after that, the default alpha
    // would be 0 and the shade would never darken.
    if (!_isInited) {
        InitDefaults(*graphic);
    }
    // Also stops a fade-out still running from Hide(), whose completion would otherwise drop the
    // parameters stored below.
    Destroy();
    if (parameters == nullptr) {
        return;
    }
    _params = std::move(parameters);
    PlexaTools::BackButtonController::Instance().Add(*this);
    gameObject().SetActive(true);
    // Only negative values fall back to the authored ones: a padding of 0 is used as 0, while -1
    // gives _defaultPadding.
    graphic->SetPadding(_params->Padding >= 0.0f ? _params->Padding : _defaultPadding);
    graphic->SetMargin(_params->Margin >= 0.0f ? _params->Margin : _defaultMargin);
    // Places the hole once even without tracking, before it starts to open.
    UpdateHole();

    if (!_params->Animate) {
        graphic->SetRectLerp(1.0f);
        SetAlpha(_defaultAlpha);
        return;
    }
    const engine::TweenId id(engine::Ref<engine::Object>(this));
    engine::Tween::To<float>([this] { return Alpha(); }, [this](float a) { SetAlpha(a); },
                             _defaultAlpha, FadeTime)
        .SetEase(engine::Ease::OutQuad)
        .SetId(id)
        .SetTarget(engine::Ref<engine::Object>(this));
    engine::TweenRef open = graphic->DoLerpRect(1.0f, FadeTime)
                                .SetEase(engine::Ease::OutQuad)
                                .SetId(id)
                                .SetTarget(engine::Ref<engine::Object>(this));
    // Delays the hole but not the darkening: with a PreDelay of 1 the shade is fully dark after
    // 0.4 seconds and the hole opens from 1.0 to 1.4.
    if (_params->PreDelay > 0.0f) {
        open.SetDelay(_params->PreDelay);
    }
}

void TutorialRectHoleShade::Hide() {
    if (_params == nullptr) {
        return;
    }
    PlexaTools::UI::RectHoleShade* graphic = Shade();
    // Without a graphic there is nothing to fade, so the state is cleared directly.
    if (!_params->Animate || graphic == nullptr) {
        Destroy();
        return;
    }
    // An opening still in progress would write the same alpha and lerp as the closing sequence.
    KillTweens();
    // The back key is released as the fade begins, but _params stays until the sequence completes,
    // so touches outside the hole are still caught meanwhile.
    PlexaTools::BackButtonController::Instance().Remove(*this);
    const engine::TweenId id(engine::Ref<engine::Object>(this));
    engine::Sequence::Create()
        .Append(engine::Tween::To<float>([this] { return Alpha(); },
                                         [this](float a) { SetAlpha(a); }, 0.0f, FadeTime)
                    .SetEase(engine::Ease::InQuad))
        .Join(graphic->DoLerpRect(0.0f, FadeTime).SetEase(engine::Ease::InQuad))
        .OnComplete([this] { Destroy(); })
        .SetId(id)
        .SetTarget(engine::Ref<engine::Object>(this));
}

void TutorialRectHoleShade::SetShade(PlexaTools::UI::RectHoleShade* value) {
    _shade = value;
}

PlexaTools::UI::RectHoleShade* TutorialRectHoleShade::Shade() const {
    if (PlexaTools::UI::RectHoleShade* authored = _shade.get()) {
        return authored;
    }
    return GetComponent<PlexaTools::UI::RectHoleShade>();
}

void TutorialRectHoleShade::OnBackButtonPressed(PlexaTools::IBackButtonPressedEventArgs& args) {
    // Nothing below may react while the player is guided to the hole.
    args.SetResult(PlexaTools::BackButtonPressedEventResult::Suppress);
}

bool TutorialRectHoleShade::IsRaycastLocationValid(engine::Vector2 screenPoint,
                                                   const engine::Camera* camera) const {
    const PlexaTools::UI::RectHoleShade* graphic = Shade();
    if (_params == nullptr || graphic == nullptr || graphic->rectTransform() == nullptr) {
        return false;
    }
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *graphic->rectTransform(), screenPoint, camera, local)) {
        return false;
    }
    // True means the shade takes the touch, false lets it through. With a hole from (-50, -20) to
    // (50, 20), a touch at (0, 0) passes and one at (80, 0) is caught.
    return !graphic->FocusedRect().Contains(local);
}

void TutorialRectHoleShade::Update() {
    if (_params != nullptr && _params->TrackingEnabled) {
        UpdateHole();
    }
}

void TutorialRectHoleShade::OnDestroy() {
    Destroy();
}

// Records the authored look before the graphic is closed and made transparent; _isInited keeps
// later calls of Show() from recording the run-time values instead.
void TutorialRectHoleShade::InitDefaults(PlexaTools::UI::RectHoleShade& graphic) {
    _defaultAlpha = graphic.color().a;
    _defaultMargin = graphic.Margin();
    _defaultPadding = graphic.Padding();
    graphic.SetRectLerp(0.0f);
    SetAlpha(0.0f);
    _isInited = true;
}

void TutorialRectHoleShade::UpdateHole() {
    PlexaTools::UI::RectHoleShade* graphic = Shade();
    if (_params == nullptr || graphic == nullptr) {
        return;
    }
    const Params::WorldRect world = _params->GetTargetWorldRect();
    const engine::Vector3 min = graphic->transform().InverseTransformPoint(world.min);
    const engine::Vector3 max = graphic->transform().InverseTransformPoint(world.max);
    // The graphic's own rotation or negative scale can swap the corners, so each axis is sorted
    // again: x values 50 and -50 become a range from -50 to 50.
    graphic->SetFocusedRect(engine::Rect::MinMaxRect(std::min(min.x, max.x), std::min(min.y, max.y),
                                                     std::max(min.x, max.x),
                                                     std::max(min.y, max.y)));
}

// Common end of Show(), Hide() and OnDestroy(), usable when nothing is shown. It frees the
// parameters, so a pointer from CurrentParams() must not be kept across it. Lerp and alpha go back
// to 0 so that the next opening starts closed and clear.
void TutorialRectHoleShade::Destroy() {
    PlexaTools::BackButtonController::Instance().Remove(*this);
    KillTweens();
    // An object that is already going away must not be switched off.
    if (!IsDestroyed()) {
        gameObject().SetActive(false);
    }
    _params.reset();
    if (PlexaTools::UI::RectHoleShade* graphic = Shade()) {
        graphic->SetRectLerp(0.0f);
    }
    SetAlpha(0.0f);
}

void TutorialRectHoleShade::SetAlpha(float alpha) {
    if (PlexaTools::UI::RectHoleShade* graphic = Shade()) {
        engine::Color color = graphic->color();
        color.a = alpha;
        graphic->SetColor(color);
    }
}

float TutorialRectHoleShade::Alpha() const {
    const PlexaTools::UI::RectHoleShade* graphic = Shade();
    return graphic != nullptr ? graphic->color().a : 0.0f;
}

void TutorialRectHoleShade::KillTweens() {
    engine::Tweens::Kill(engine::TweenId(engine::Ref<engine::Object>(this)));
}
