/*
 * Fits a root screen-space canvas to the pixels it covers, and works out which scale, camera,
 * pixel area and sorting apply to nested canvases. Questions of scale, pixel area and camera are
 * passed to the root canvas, which answers from its own settings. FitToScreen brings these answers
 * together: it sizes the rect in canvas units, then centres it on the screen or places it in front
 * of the camera. It runs on enable and from the setters that affect the fit.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CanvasUpdate.h"
#include "engine/ui/detail/UiTree.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

Rect ScreenRect() {
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Writes only what differs: a canvas is fitted every frame, and each pose write counts as a move.
void PlaceRoot(RectTransform& rect, Vector3 position, Quaternion rotation, float scale) {
    if (!(rect.position() == position)) {
        rect.SetPosition(position);
    }
    if (!(rect.rotation() == rotation)) {
        rect.SetRotation(rotation);
    }
    const Transform* up = rect.parent();
    const Vector3 parentScale = up != nullptr ? up->lossyScale() : Vector3::one();
    // The wanted scale is a world scale, so the parent's is divided out: 2 under a parent scaled
    // by 4 gives 0.5. A parent axis of zero gives 0 instead of a division by zero.
    auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    const Vector3 local{divide(scale, parentScale.x), divide(scale, parentScale.y),
                        divide(scale, parentScale.z)};
    if (!(rect.localScale() == local)) {
        rect.SetLocalScale(local);
    }
}

}  // namespace

Canvas::Canvas() {
    detail::EnsureCanvasSystem();
    detail::RegisterCanvas(*this);
}

// The copy is a canvas of its own, so it registers itself just as a new one does.
Canvas::Canvas(const Canvas& other) : Behaviour(other) {
    CopyAuthored(*this, other);
    detail::EnsureCanvasSystem();
    detail::RegisterCanvas(*this);
}

void Canvas::SetRenderMode(RenderMode value) {
    if (value == renderMode_) {
        return;
    }
    renderMode_ = value;
    FitToScreen();
}

Camera* Canvas::worldCamera() const {
    return worldCamera_.get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    FitToScreen();
}

void Canvas::SetPlaneDistance(float value) {
    if (value == planeDistance_) {
        return;
    }
    planeDistance_ = value;
    FitToScreen();
}

// The root decides for all canvases below it. On a screen-space root the first active scaler wins
// over the stored factor; a world-space root ignores scalers.
float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root != nullptr && root != this) {
        return root->scaleFactor();
    }
    if (renderMode_ != RenderMode::WorldSpace) {
        for (const CanvasScaler* scaler : gameObject().GetComponents<CanvasScaler>()) {
            if (scaler->isActiveAndEnabled()) {
                return scaler->ComputeScaleFactor(pixelRect().size());
            }
        }
    }
    return scaleFactor_;
}

void Canvas::SetScaleFactor(float value) {
    // FitToScreen divides the pixel size by this factor, so zero must not get in.
    VENDEL_FAIL_COND(value <= 0.0f,
                     "Canvas '" + gameObject().name() + "': scale factor must be positive");
    if (value == scaleFactor_) {
        return;
    }
    scaleFactor_ = value;
    FitToScreen();
}

Rect Canvas::pixelRect() const {
    const Canvas* root = rootCanvas();
    // Without any enabled canvas up the tree there is no root, and this canvas answers for itself.
    if (root != nullptr && root != this) {
        return root->pixelRect();
    }
    const Camera* camera = renderCamera();
    return camera != nullptr ? camera->pixelRect() : ScreenRect();
}

// Climbs canvas by canvas until one overrides sorting or none is left above.
const Canvas& Canvas::sortingCanvas() const {
    if (overrideSorting_) {
        return *this;
    }
    const Transform* up = transform().parent();
    const Canvas* above = up != nullptr ? detail::NearestCanvas(up->gameObject()) : nullptr;
    return above != nullptr ? above->sortingCanvas() : *this;
}

bool Canvas::isRootCanvas() const {
    const Transform* up = transform().parent();
    return up == nullptr || detail::NearestCanvas(up->gameObject()) == nullptr;
}

// Each enabled canvas met on the way up replaces the one before, so the highest wins. Disabled
// canvases are passed over, and the result is null when none is enabled.
Canvas* Canvas::rootCanvas() const {
    Canvas* top = nullptr;
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        for (Canvas* canvas : t->gameObject().GetComponents<Canvas>()) {
            if (canvas->enabled()) {
                top = canvas;
                break;
            }
        }
    }
    return top;
}

RectTransform* Canvas::rectTransform() const {
    return detail::RectOf(gameObject());
}

Camera* Canvas::renderCamera() const {
    const Canvas* root = rootCanvas();
    if (root != nullptr && root != this) {
        return root->renderCamera();
    }
    switch (renderMode_) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return worldCamera();
        case RenderMode::WorldSpace:
            // A world-space canvas without a camera of its own falls back to the main one.
            return worldCamera() != nullptr ? worldCamera() : Camera::main();
    }
    return nullptr;
}

bool Canvas::isVisible() const {
    if (!isActiveAndEnabled()) {
        return false;
    }
    const Canvas* root = rootCanvas();
    // The root's mode and camera decide for nested canvases as well.
    const Canvas& decider = root != nullptr ? *root : *this;
    // An unset (or destroyed) camera leaves a screen-space canvas an overlay.
    const Camera* camera = decider.worldCamera();
    if (decider.renderMode_ == RenderMode::ScreenSpaceOverlay || camera == nullptr) {
        return true;
    }
    return camera->isActiveAndEnabled();
}

void Canvas::FitToScreen() {
    RectTransform* rect = rectTransform();
    // A world-space canvas keeps the size and pose it was given, and a nested one is laid out by
    // its parents, so neither is fitted.
    if (rect == nullptr || !isActiveAndEnabled() || renderMode_ == RenderMode::WorldSpace ||
        !isRootCanvas()) {
        return;
    }
    const Rect pixels = pixelRect();
    const float scale = scaleFactor();
    RectTransform::Placement fit = rect->placement();
    fit.anchorMin = Vector2::zero();
    fit.anchorMax = Vector2::zero();
    fit.pivot = {0.5f, 0.5f};
    // 1920 by 1080 pixels at scale 2 make a rect of 960 by 540 units; without a camera, the root's
    // own scale of 2 brings it back to full pixel size.
    fit.sizeDelta = pixels.size() / scale;
    rect->SetPlacement(fit);

    const Camera* camera = renderCamera();
    if (camera == nullptr) {
        const Vector2 centre = pixels.center();
        // Here one world unit is one pixel, so a 1920 by 1080 screen puts the centre at (960,
        // 540).
        PlaceRoot(*rect, {centre.x, centre.y, 0.0f}, Quaternion::identity(), scale);
        return;
    }
    const Transform& eye = camera->transform();
    // Height in world units that the camera sees at the canvas plane. With a 90 degree field of
    // view and a plane distance of 10 it is 2 * 10 * tan(45), or 20.
    const float viewHeight =
        camera->orthographic()
            ? 2.0f * camera->orthographicSize()
            : 2.0f * planeDistance_ * Mathf::Tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    const float canvasHeight = pixels.height / scale;
    // Scales the canvas to fill that height: 20 units over a canvas height of 540 gives about
    // 0.037. A pixel area of no height would divide by zero, so it gets a scale of 1.
    PlaceRoot(*rect, eye.position() + eye.forward() * planeDistance_, eye.rotation(),
              canvasHeight > 0.0f ? viewHeight / canvasHeight : 1.0f);
}

void Canvas::ForceUpdateCanvases() {
    detail::UpdateCanvases();
}

Event<>& Canvas::willRender() {
    // One event shared by all canvases, built on first use.
    static Event<> event;
    return event;
}

void Canvas::Awake() {
    // FitToScreen does nothing on an object without a rect transform, hence this step on waking.
    detail::EnsureRectTransform(gameObject());
}

void Canvas::OnEnable() {
    FitToScreen();
}

}  // namespace engine
