#pragma once

#include "game/items/DragWithinRectModule.h"

#include "engine/core/AnimationCurve.h"

#include <optional>

/// A rectangle drag bent along world X by two optional curves of the point's place in the
/// rectangle (0..1 up its height, 0..1 along its depth).
class DragWithinCurveOffsetModule : public DragWithinRectModule {
public:
    using DragWithinRectModule::CalculateDragPoint;

    DragWithinCurveOffsetModule() = default;
    DragWithinCurveOffsetModule(DragRectArea* rect, std::optional<engine::AnimationCurve> offsetY,
                                std::optional<engine::AnimationCurve> offsetZ);

    engine::Vector3 CalculateDragPoint(engine::Vector3 touchPosition) override;

    const std::optional<engine::AnimationCurve>& OffsetY() const { return _offsetY; }
    const std::optional<engine::AnimationCurve>& OffsetZ() const { return _offsetZ; }

private:
    std::optional<engine::AnimationCurve> _offsetY;
    std::optional<engine::AnimationCurve> _offsetZ;
};
