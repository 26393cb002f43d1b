/*
 * Maps points of the game world and of the HUD onto the hint overlay, and gives access to the
 * hints placed there. Every mapping goes through screen pixels: the source camera projects the
 * point, then the overlay canvas's camera turns the pixel into a local point of the surface
 * rectangle. The static mappers look the overlay up through Current() on each call, so hint
 * parameters hold no reference to it. When the overlay, the game camera or the surface is missing,
 * the mapped point is the origin.
 */
#include "game/ui/TutorialController.h"

#include "game/ui/TutorialClick.h"
#include "game/ui/TutorialRectHoleShade.h"
#include "game/ui/TutorialSlide.h"
#include "game/ui/VendelHudManager.h"

#include "game/flow/GameCamera.h"
#include "game/ui/controller/GameManager.h"

#include "framework/ui/HudManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

// The camera a canvas's rects are seen through; none for an overlay canvas.
const engine::Camera* CanvasCamera(const engine::Canvas* canvas) {
    // A null canvas is treated like an overlay one, so callers may pass Canvas() on without
    // checking it.
    if (canvas == nullptr || canvas->renderMode() == engine::RenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    return canvas->worldCamera();
}

// Prefers the game manager's HUD and falls back to the HUD singleton. Null covers both a missing
// HUD and an overlay HUD; WorldToSurfacePoint() then takes the point as pixels.
const engine::Camera* HudCamera() {
    const PlexaTools::UI::HudManager* hud = nullptr;
    if (const GameManager* manager = GameManager::Instance()) {
        hud = manager->HudManager();
    }
    if (hud == nullptr) {
        hud = PlexaTools::UI::HudManager::Instance();
    }
    return hud != nullptr ? CanvasCamera(hud->Canvas()) : nullptr;
}

}  // namespace

TutorialController* TutorialController::Current() {
    // The manager's reference wins, so the scene is searched only when the manager or its
    // reference is missing.
    if (const GameManager* manager = GameManager::Instance()) {
        if (::TutorialController* controller = manager->TutorialController()) {
            return controller;
        }
    }
    return engine::FindFirst<::TutorialController>();
}

// The two hands vanish at once, but a shade shown with Animate fades out first, so it can still be
// on screen after this returns.
void TutorialController::HideAll() {
    if (::TutorialRectHoleShade* shade = _rectHoleShade.get()) {
        shade->Hide();
    }
    if (::ClickTutorial* click = _clickTutorial.get()) {
        click->Hide();
    }
    if (::SlideTutorial* slide = _slideTutorial.get()) {
        slide->Hide();
    }
}

engine::Canvas* TutorialController::Canvas() const {
    return _canvas.get();
}

engine::RectTransform* TutorialController::Surface() const {
    if (engine::RectTransform* surface = _surface.get()) {
        return surface;
    }
    // Covers an unset surface, for instance before Awake(). The cast gives null when this object
    // has no rect transform, and WorldToSurfacePoint() accepts that.
    return dynamic_cast<engine::RectTransform*>(&transform());
}

TutorialRectHoleShade* TutorialController::RectHoleShade() const {
    return _rectHoleShade.get();
}
ClickTutorial* TutorialController::ClickTutorial() const {
    return _clickTutorial.get();
}
SlideTutorial* TutorialController::SlideTutorial() const {
    return _slideTutorial.get();
}

engine::Vector2 TutorialController::WorldToSurfacePoint(engine::Vector3 point,
                                                        const engine::Camera* srcCamera,
                                                        const engine::Canvas* canvas,
                                                        const engine::RectTransform* dstSurface) {
    if (dstSurface == nullptr) {
        return {};
    }
    // Without a source camera the point already counts as pixels: (320, 200, 0) becomes the screen
    // point (320, 200). The depth is dropped either way.
    const engine::Vector3 screen =
        srcCamera != nullptr ? srcCamera->WorldToScreenPoint(point) : point;
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *dstSurface, engine::Vector2(screen.x, screen.y), CanvasCamera(canvas), local)) {
        return {};
    }
    return local;
}

engine::Vector2 TutorialController::GameSpaceToSurfacePoint(engine::Vector3 point,
                                                            const engine::RectTransform* surface) {
    const ::TutorialController* controller = Current();
    const GameCamera* gameCamera = GameCamera::Instance();
    const engine::Camera* camera = gameCamera != nullptr ? gameCamera->Camera() : nullptr;
    // A missing game camera has to stop here: passed on as null, it would make
    // WorldToSurfacePoint() read world coordinates as pixels.
    if (controller == nullptr || camera == nullptr) {
        return {};
    }
    return WorldToSurfacePoint(point, camera, controller->Canvas(),
                               surface != nullptr ? surface : controller->Surface());
}

engine::Vector2 TutorialController::UiToSurfacePoint(engine::Vector3 point,
                                                     const engine::RectTransform* surface) {
    const ::TutorialController* controller = Current();
    // Only the overlay is checked, because a null HUD camera is a valid input below.
    if (controller == nullptr) {
        return {};
    }
    // An overlay HUD has no camera: its world units are screen pixels.
    return WorldToSurfacePoint(point, HudCamera(), controller->Canvas(),
                               surface != nullptr ? surface : controller->Surface());
}

void TutorialController::SetCanvasRef(engine::Canvas* value) {
    _canvas = value;
}
void TutorialController::SetRectHoleShade(::TutorialRectHoleShade* value) {
    _rectHoleShade = value;
}
void TutorialController::SetClickTutorial(::ClickTutorial* value) {
    _clickTutorial = value;
}
void TutorialController::SetSlideTutorial(::SlideTutorial* value) {
    _slideTutorial = value;
}
void TutorialController::SetSurface(engine::RectTransform* value) {
    _surface = value;
}

void TutorialController::Awake() {
    // An authored surface is kept; only an empty one is filled with this object's own rectangle.
    if (_surface.get() == nullptr) {
        _surface = dynamic_cast<engine::RectTransform*>(&transform());
    }
}
