#pragma once

#include <vector>

#include "engine/input/BaseRaycaster.h"

namespace engine {

class Canvas;
class Graphic;

/// Finds the graphics of the canvas on its object under a pointer. A graphic is hit when the
/// point lies in its rect and it is a raycast target, active and enabled, blocking raycasts
/// through its canvas groups, and every raycast filter at or above it (RectMask2D among them)
/// lets the point through. Alpha does not count: an empty graphic is a touch area. Graphics
/// facing away from the camera are left out unless told otherwise, and nothing is hit while the
/// canvas is not visible (its camera disabled). Results carry the canvas's sorting layer and
/// order and the draw order within it, so the event system puts the top-most first.
class GraphicRaycaster : public BaseRaycaster {
public:
    // Overlays draw over every camera's picture, so their hits come before other canvases'.
    static constexpr int OverlaySortPriority = UiSortPriority + 1;

    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster& other) = default;

    bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void SetIgnoreReversedGraphics(bool value) { ignoreReversedGraphics_ = value; }

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) override;
    Camera* eventCamera() const override;
    int sortOrderPriority() const override;

    Canvas* canvas() const;

private:
    // The hit rules for one graphic; `world` is where the point meets its plane.
    bool Hits(const Graphic& graphic, Vector2 point, const Camera* camera, Vector3& world) const;

    bool ignoreReversedGraphics_ = true;
};

}  // namespace engine
