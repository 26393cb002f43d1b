/*
 * Implements rounding to int, wrapping, angle steps and smoothing for floats. The angle functions
 * build on one another: Repeat wraps a difference, DeltaAngle gives it a sign, and LerpAngle and
 * MoveTowardsAngle move along it. Nothing is stored here; SmoothDamp's velocity belongs to the
 * caller, who passes the same variable again on the next call.
 */
#include "engine/core/Mathf.h"

#include <climits>

namespace engine::Mathf {

namespace {

// A float cast to int outside the int range is undefined, so clamp first.
int SaturatingToInt(float integral) {
    // NaN fails both range checks below and would reach the cast.
    if (std::isnan(integral)) {
        return 0;
    }
    // INT_MAX has no exact float, so the test is against 2^31, the first value too large. -2^31 is
    // exact and fits an int, hence the strict comparison for the lower bound.
    if (integral >= 2147483648.0f) {
        return INT_MAX;
    }
    if (integral < -2147483648.0f) {
        return INT_MIN;
    }
    return static_cast<int>(integral);
}

}  // namespace

float Round(float f) {
    // The default rounding mode rounds to nearest, ties to even; nothing in the engine changes it.
    return std::nearbyint(f);
}

int RoundToInt(float f) {
    return SaturatingToInt(Round(f));
}
int FloorToInt(float f) {
    return SaturatingToInt(std::floor(f));
}
int CeilToInt(float f) {
    return SaturatingToInt(std::ceil(f));
}
int TruncToInt(float f) {
    return SaturatingToInt(std::trunc(f));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the inputs: near 1000000 it is about 1, so 1000000 and 1000000.5
    // count as equal. The Epsilon term keeps it above zero when both are 0.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Repeat(float t, float length) {
    // floor rounds down, so negative input wraps upwards: for -30 and 360 it gives -1, and -30 +
    // 360 = 330.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    // With length 3, t = 4 has passed the peak: 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20
    // below.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // Aims at current + delta to go the short way round. The result is not wrapped, so steps up
    // from 350 can pass 360.
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime) {
    // Leaves the velocity alone and keeps the division by deltaTime below from dividing by zero.
    if (deltaTime <= 0.0f) {
        return current;
    }
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A polynomial approximation of exp(-x), which stays between 0 and 1 for positive x.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float originalTarget = target;
    // Limits speed by pulling the target closer: from 0 towards 100 with maxSpeed 10 and
    // smoothTime 0.5, change is -5 and the working target becomes 5.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // output now equals originalTarget, so this resets the velocity to zero.
        currentVelocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

}  // namespace engine::Mathf
