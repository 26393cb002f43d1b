#pragma once

#include <vector>

namespace engine {

/// One key of an AnimationCurve; tangents are slopes (value per unit time).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

/// A 1D curve through keys: cubic Hermite between neighbours, held flat outside the ends.
struct AnimationCurve {
    std::vector<Keyframe> keys;

    // Straight line (tangents equal to the slope) between two keys.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: starts and stops smoothly.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Keys need not be sorted: each segment joins neighbouring times. An empty curve gives 0; an
    // infinite tangent on either side of a segment holds its first value (a step).
    float Evaluate(float time) const;
    // Inserts in time order and returns the key's index; -1 (and no change) when a key already
    // sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    int length() const { return static_cast<int>(keys.size()); }
};

}  // namespace engine
