/*
 * Builds keyframe curves and evaluates them by cubic Hermite interpolation. The factories return
 * two-key curves whose tangents alone decide the shape, and AddKey grows a curve one key at a
 * time. Evaluate searches the whole key list on each call, so it keeps no cached segment and works
 * in any key order, then hands the two neighbouring keys to Hermite.
 */
#include "engine/core/AnimationCurve.h"

#include <cmath>
#include <cstddef>

namespace engine {

namespace {

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    // A zero span would divide by zero below, and an infinite tangent would turn the sum into
    // infinity or NaN, so both hold the first value.
    if (span <= 0.0f || !std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) {
        return from.value;
    }
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are per unit time, so scale them to the segment.
    const float m0 = from.outTangent * span;
    const float m1 = to.inTangent * span;
    // Linear(0, 0, 2, 10) has slope 5, so both scaled tangents are 10; at time 1, s is 0.5 and the
    // terms 0 + 1.25 + 5 - 1.25 give 5.
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * from.value + (s3 - 2.0f * s2 + s) * m0 +
           (-2.0f * s3 + 3.0f * s2) * to.value + (s3 - s2) * m1;
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    const float span = timeEnd - timeStart;
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return {{{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    return {{{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return {{{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    // One pass finds the first and last keys and the segment around time, in any key order.
    const Keyframe* first = &keys.front();
    const Keyframe* last = &keys.front();
    const Keyframe* before = nullptr;
    const Keyframe* after = nullptr;
    for (const Keyframe& key : keys) {
        if (key.time < first->time) {
            first = &key;
        }
        // Among keys that share a time, >= picks the one listed last; the test for before does the
        // same.
        if (key.time >= last->time) {
            last = &key;
        }
        if (key.time <= time && (before == nullptr || key.time >= before->time)) {
            before = &key;
        }
        if (key.time > time && (after == nullptr || key.time < after->time)) {
            after = &key;
        }
    }
    if (before == nullptr) {
        // Before the first key, or time is NaN.
        return first->value;
    }
    if (after == nullptr) {
        return last->value;
    }
    return Hermite(*before, *after, time);
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe{time, value});
}

// The scan stops at the first key that is not earlier, so the index is in time order only if the
// keys were already sorted.
int AnimationCurve::AddKey(const Keyframe& key) {
    std::size_t index = 0;
    while (index < keys.size() && keys[index].time < key.time) {
        ++index;
    }
    if (index < keys.size() && keys[index].time == key.time) {
        return -1;
    }
    keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(index), key);
    return static_cast<int>(index);
}

}  // namespace engine
