#pragma once

#include "engine/core/AuthoredFields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

#include <tuple>

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// The root of a tree of UI graphics: where it is drawn, which camera sees it and in which
/// order it lies among the other canvases. A root screen-space canvas sizes its rect transform
/// to the screen (its camera's viewport) divided by its scale factor; overlay canvases count one
/// world unit per screen pixel, and a screen-space-camera canvas stands `planeDistance` in front
/// of its camera, scaled to fill its view. The object gets a rect transform when it wakes.
class Canvas : public Behaviour {
public:
    static constexpr float DefaultPlaneDistance = 100.0f;

    Canvas();
    Canvas(const Canvas& other);

    // Placement
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode value);
    // Screen-space camera: the camera it stands before; without one it acts as an overlay.
    // World space: the camera events are seen through (`Camera::main()` when unset).
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float value);
    // Pixels per canvas unit. A root canvas takes it from its enabled CanvasScaler, else from
    // the value set here (1 by default); a nested canvas takes its root's.
    float scaleFactor() const;
    void SetScaleFactor(float value);  // zero or less: refused with an error
    // The screen pixels it covers: the screen, or its camera's viewport.
    Rect pixelRect() const;

    // Sorting: higher layers, then higher orders, lie on top. A nested canvas sorts with its
    // root unless it overrides.
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int value) { sortingLayerID_ = value; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int value) { sortingOrder_ = value; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // The canvas whose layer and order this one draws with: itself when root or overriding.
    const Canvas& sortingCanvas() const;

    // Hierarchy
    bool isRootCanvas() const;
    // The topmost enabled canvas at or above this one.
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;

    // Enabled on an active object and, when a camera decides, with that camera enabled: only
    // then is it drawn and hit.
    bool isVisible() const;
    // The camera hits and drawing go through; nullptr for overlays.
    Camera* renderCamera() const;

    // Fits a root screen-space canvas to the screen now; the canvas update does it each frame.
    void FitToScreen();

    // Runs the canvas update now: layouts, dirty graphics, then `willRender`.
    static void ForceUpdateCanvases();
    // Raised once per canvas update, after the layouts and the graphic rebuilds.
    static Event<>& willRender();

    void Awake() override;
    void OnEnable() override;

private:
    // Authored
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = DefaultPlaneDistance;
    float scaleFactor_ = 1.0f;
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    // The fields a clone carries.
    friend struct AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return Authored<Canvas>(&Canvas::renderMode_, &Canvas::worldCamera_,
                                &Canvas::planeDistance_, &Canvas::scaleFactor_,
                                &Canvas::sortingLayerID_, &Canvas::sortingOrder_,
                                &Canvas::overrideSorting_);
    }
};

}  // namespace engine
