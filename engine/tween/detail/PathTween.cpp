/*
 * Moves a value along a path by distance travelled rather than by curve parameter. CaptureStart
 * reads the start, joins it to the waypoints and measures the line into samples_; Render then
 * turns eased progress into a distance, finds the point there and passes it to the setter. Render
 * needs points_ and samples_ filled, so CaptureStart has to succeed first. MakePathTween checks
 * the input, builds the node and registers it.
 */
#include "engine/tween/detail/PathTween.h"

#include "engine/tween/detail/TweenRegistry.h"
#include "engine/core/Mathf.h"
#include "engine/core/UsageError.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace engine::detail {
namespace {

// Uniform Catmull-Rom between p1 and p2.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Gives p1 at t = 0 and p2 at t = 1. Equal steps of t do not cover equal distances: for 0, 0,
    // 10 and 20 on one axis, t = 0.5 gives 4.375, not 5, so constant speed needs measured lengths.
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

PathTween::PathTween(TweenHandle handle, std::function<Vector3()> getter,
                     std::function<void(Vector3)> setter, std::vector<Vector3> waypoints,
                     float duration, PathType type, int resolution)
    : TweenNode(handle, duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(resolution) {}

void PathTween::CaptureStart() {
    // Set only after getter_ returns, so a failed read is not mistaken for a start at the default
    // value.
    bool read = false;
    Vector3 start;
    Guarded(
        [this, &read, &start] {
            start = getter_();
            read = true;
        },
        "tween getter");
    if (!read) {
        Kill();
        return;
    }
    points_.clear();
    points_.push_back(start);
    points_.insert(points_.end(), waypoints_.begin(), waypoints_.end());

    // Straight segments are measured exactly by their ends.
    const int perSegment = type_ == PathType::Linear ? 1 : resolution_;
    // Three waypoints make 4 points and 3 segments, so a curve at resolution 10 gets 31 samples;
    // no waypoints leave just the first sample.
    const int segments = static_cast<int>(points_.size()) - 1;
    samples_.clear();
    samples_.push_back({points_.front(), 0.0f});
    for (int segment = 0; segment < segments; ++segment) {
        for (int step = 1; step <= perSegment; ++step) {
            const float parameter =
                static_cast<float>(segment) + static_cast<float>(step) / perSegment;
            // Each segment's last sample is its waypoint itself, so the path passes through it.
            const Vector3 point = step == perSegment ? points_[segment + 1] : PointAt(parameter);
            // Running totals never decrease, as the binary search in PointAtDistance requires.
            const float length =
                samples_.back().length + Vector3::Distance(samples_.back().point, point);
            samples_.push_back({point, length});
        }
    }
}

void PathTween::Render(int loop, double fraction) {
    Vector3 shift = Vector3::zero();
    if (settings.loopType == LoopType::Incremental && loop > 0) {
        // Moves each later loop by the whole start-to-end offset: a path from 0 to 7 is shifted by
        // 14 in loop 2.
        shift = (points_.back() - points_.front()) * static_cast<float>(loop);
    }
    const float eased = EasedAt(loop, fraction);
    // A path has no room to overshoot: its ends hold the eased progress in.
    const Vector3 point = eased >= 1.0f
                              ? points_.back()
                              : PointAtDistance(Mathf::Clamp01(eased) * samples_.back().length);
    const Vector3 value = point + shift;
    Guarded([this, &value] { setter_(value); }, "tween setter");
}

Vector3 PathTween::PointAt(float parameter) const {
    const int last = static_cast<int>(points_.size()) - 1;
    if (last <= 0) {
        return points_.front();
    }
    // The whole part picks the segment and the rest is t, so 2.25 means a quarter into segment 2.
    // The clamp keeps points_[segment + 1] in range.
    const int segment = std::clamp(Mathf::FloorToInt(parameter), 0, last - 1);
    const float t = parameter - static_cast<float>(segment);
    const Vector3 p1 = points_[segment];
    const Vector3 p2 = points_[segment + 1];
    if (type_ == PathType::Linear) {
        return Vector3::LerpUnclamped(p1, p2, t);
    }
    // The end points double as their own outer control points.
    const Vector3 p0 = points_[std::max(segment - 1, 0)];
    const Vector3 p3 = points_[std::min(segment + 2, last)];
    return CatmullRom(p0, p1, p2, p3, t);
}

Vector3 PathTween::PointAtDistance(float distance) const {
    // Starting at the second sample guarantees one before the result. With lengths 0, 3 and 7,
    // distance 5 falls between 3 and 7, and t is 0.5.
    const auto after =
        std::lower_bound(samples_.begin() + 1, samples_.end(), distance,
                         [](const Sample& sample, float d) { return sample.length < d; });
    if (after == samples_.end()) {
        return points_.back();
    }
    const Sample& from = *(after - 1);
    const float span = after->length - from.length;
    // The span is 0 when the first two samples coincide and the distance is 0; dividing would then
    // give NaN.
    const float t = span > 0.0f ? (distance - from.length) / span : 0.0f;
    return Vector3::LerpUnclamped(from.point, after->point, t);
}

TweenRef MakePathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       std::vector<Vector3> waypoints, float duration, PathType type,
                       int resolution, InstanceId target) {
    if (resolution < 1) {
        throw UsageError("Tween::Path: resolution must be at least 1, got " +
                         std::to_string(resolution));
    }
    auto node = std::make_unique<PathTween>(NewTweenHandle(), std::move(getter), std::move(setter),
                                            std::move(waypoints), std::max(0.0f, duration), type,
                                            resolution);
    node->settings.ease = DefaultEase();
    node->settings.targetId = target;
    return TweenRef(AddTween(std::move(node)).handle());
}

}  // namespace engine::detail
