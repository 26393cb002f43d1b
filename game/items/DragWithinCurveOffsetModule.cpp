/*
 * Takes the point of the plain rectangle drag and pushes it along world X by the sum of two curve
 * values, sampled at the point's relative height and depth.
 */
#include "game/items/DragWithinCurveOffsetModule.h"

#include "game/items/DragRectArea.h"

#include "engine/core/Mathf.h"

#include <utility>
#include <vector>

DragWithinCurveOffsetModule::DragWithinCurveOffsetModule(
    DragRectArea* rect, std::optional<engine::AnimationCurve> offsetY,
    std::optional<engine::AnimationCurve> offsetZ)
    : DragWithinRectModule(rect), _offsetY(std::move(offsetY)), _offsetZ(std::move(offsetZ)) {}

engine::Vector3 DragWithinCurveOffsetModule::CalculateDragPoint(engine::Vector3 touchPosition) {
    const engine::Vector3 point = DragWithinRectModule::CalculateDragPoint(touchPosition);
    DragRectArea* rect = Rect();
    // Corners 0 to 2 are read below; with fewer, the point stays unbent.
    if (rect == nullptr || rect->WorldBounds().size() < 3) {
        return point;
    }
    const std::vector<engine::Vector3>& world = rect->WorldBounds();
    float offset = 0.0f;
    // A flat side would divide by zero: that curve is skipped.
    if (_offsetY && world[2].y - world[1].y != 0.0f) {
        // Corner 1 maps to 0 and corner 2 to 1: between heights 2 and 6, a point at 3 samples the
        // curve at 0.25.
        offset += _offsetY->Evaluate(
            engine::Mathf::Clamp01((point.y - world[1].y) / (world[2].y - world[1].y)));
    }
    if (_offsetZ && world[1].z - world[0].z != 0.0f) {
        offset += _offsetZ->Evaluate(
            engine::Mathf::Clamp01((point.z - world[0].z) / (world[1].z - world[0].z)));
    }
    return point + engine::Vector3{offset, 0.0f, 0.0f};
}
