/*
 * Edits a polyline's point list and derives world-space points and a bounding box from it; the
 * count has to be set first, because the point setters only overwrite existing entries.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {

std::string Describe(const LineRenderer& line, int index) {
    return "line '" + line.name() + "': index " + std::to_string(index) + " outside " +
           std::to_string(line.positionCount()) + " positions";
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
    VENDEL_FAIL_COND(count < 0, "line '" + name() + "': negative position count");
    positions_.resize(static_cast<std::size_t>(count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    VENDEL_FAIL_COND(index < 0 || index >= positionCount(), Describe(*this, index));
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    VENDEL_FAIL_COND_V(index < 0 || index >= positionCount(), Vector3::zero(),
                       Describe(*this, index));
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
    const std::size_t count = std::min(positions.size(), positions_.size());
    // Surplus input is dropped and points past the input keep their values: two points written to
    // a line of three leave the third as it was.
    std::copy_n(positions.begin(), count, positions_.begin());
}

Vector3 LineRenderer::GetWorldPosition(int index) const {
    const Vector3 point = GetPosition(index);
    return useWorldSpace_ ? point : transform().TransformPoint(point);
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) {
        return Renderer::bounds();
    }
    // Starting from the first point with zero size keeps the origin out of the box unless the line
    // passes there.
    Bounds result{GetWorldPosition(0), Vector3::zero()};
    for (int i = 1; i < positionCount(); ++i) {
        result.Encapsulate(GetWorldPosition(i));
    }
    // Widths 1 and 3 expand by 3, which is 1.5 on each side.
    result.Expand(std::max(startWidth_, endWidth_));
    return result;
}

}  // namespace engine
