#pragma once

namespace engine {

/// The frame clocks; every value holds still for the whole frame.
class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime();
    static int frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);  // a negative scale is refused
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float smoothDeltaTime();

    // Full-precision clocks for engine schedulers.
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
};

namespace detail {
// Frame loop only.
void AdvanceClocks(double unscaledDelta);
// Fixed steps fed by this frame's scaled delta; returns how many are due now.
int TakeFixedSteps();
void EnterFixedStep();
void LeaveFixedStep();
void ResetTime();
}  // namespace detail

}  // namespace engine
