#pragma once

#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenRef.h"
#include "engine/tween/detail/TweenNode.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <vector>

namespace engine::detail {

/// A position along the line through the start position and the waypoints, at constant speed:
/// the line is measured as straight pieces between samples, and the eased progress is a
/// fraction of their total length.
class PathTween final : public TweenNode {
public:
    PathTween(TweenHandle handle, std::function<Vector3()> getter,
              std::function<void(Vector3)> setter, std::vector<Vector3> waypoints, float duration,
              PathType type, int resolution);

protected:
    void CaptureStart() override;
    void Render(int loop, double fraction) override;

private:
    struct Sample {
        Vector3 point;
        float length = 0.0f;  // along the samples from the start to here
    };

    Vector3 PointAt(float parameter) const;
    Vector3 PointAtDistance(float distance) const;

    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    std::vector<Vector3> waypoints_;
    std::vector<Vector3> points_;  // the start, then the waypoints
    std::vector<Sample> samples_;
    PathType type_;
    int resolution_;
};

TweenRef MakePathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       std::vector<Vector3> waypoints, float duration, PathType type,
                       int resolution, InstanceId target);

}  // namespace engine::detail
