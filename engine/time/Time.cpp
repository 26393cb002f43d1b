/*
 * Keeps all clocks in one static state that the frame loop drives and the getters read.
 * AdvanceClocks runs once per frame and feeds the scaled delta to an accumulator; TakeFixedSteps
 * then turns that into whole steps, and EnterFixedStep and LeaveFixedStep enclose each one.
 * Between those two calls, time() and deltaTime() answer with the fixed clock instead of the frame
 * clock.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Accumulated fixed time below this counts as a whole step, so 0.15 s frames on a 0.02 s step
// give 7 then 8 steps despite binary rounding.
constexpr double FixedStepSlack = 1e-7;

struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedTime = 0.0;
    double fixedDeltaTime = 0.02;
    double accumulator = 0.0;
    double timeScale = 1.0;
    double maximumDeltaTime = 1.0 / 3.0;
    double smoothDeltaTime = 0.0;
    int frameCount = 0;
    bool inFixedStep = false;
};

TimeState& State() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::time() {
    const TimeState& s = State();
    return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}
float Time::deltaTime() {
    const TimeState& s = State();
    return static_cast<float>(s.inFixedStep ? s.fixedDeltaTime : s.deltaTime);
}
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(State().unscaledTime); }
float Time::fixedDeltaTime() { return static_cast<float>(State().fixedDeltaTime); }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
int Time::frameCount() { return State().frameCount; }
float Time::timeScale() { return static_cast<float>(State().timeScale); }
float Time::maximumDeltaTime() { return static_cast<float>(State().maximumDeltaTime); }
float Time::smoothDeltaTime() { return static_cast<float>(State().smoothDeltaTime); }
// Unlike time(), this stays on the frame clock inside a fixed step.
double Time::timeAsDouble() { return State().time; }
double Time::unscaledTimeAsDouble() { return State().unscaledTime; }

void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negation so that NaN is refused too. A step of zero would keep the loop in
    // TakeFixedSteps running forever.
    if (!(seconds > 0.0f)) {
        Log::Error("Time: fixedDeltaTime must be positive, got " + std::to_string(seconds));
        return;
    }
    State().fixedDeltaTime = seconds;
}

void Time::SetTimeScale(float scale) {
    // Zero is allowed and stops the scaled clocks while the unscaled ones run on; NaN fails the
    // test.
    if (!(scale >= 0.0f)) {
        Log::Error("Time: timeScale must not be negative, got " + std::to_string(scale) +
                   "; keeping " + std::to_string(State().timeScale));
        return;
    }
    State().timeScale = scale;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) {
        Log::Error("Time: maximumDeltaTime must be positive, got " + std::to_string(seconds));
        return;
    }
    State().maximumDeltaTime = seconds;
}

namespace detail {

void AdvanceClocks(double unscaledDelta) {
    TimeState& s = State();
    s.unscaledDeltaTime = unscaledDelta;
    s.unscaledTime += unscaledDelta;
    // Work in float as the game reads it, so a 0.15 s frame is exactly 0.15f.
    const double scaled = static_cast<float>(unscaledDelta) * static_cast<float>(s.timeScale);
    // The cap applies after scaling and leaves the unscaled clock alone. At the defaults a 2 s
    // frame adds only 1/3 s, enough for 16 fixed steps instead of 100.
    s.deltaTime = std::min(scaled, s.maximumDeltaTime);
    s.time += s.deltaTime;
    // The first frame seeds the average; later ones move it a fifth of the way, so 0.02 followed
    // by a 0.07 frame gives 0.03.
    s.smoothDeltaTime =
        s.frameCount == 0 ? s.deltaTime : s.smoothDeltaTime + 0.2 * (s.deltaTime - s.smoothDeltaTime);
    s.accumulator += s.deltaTime;
    ++s.frameCount;
}

int TakeFixedSteps() {
    TimeState& s = State();
    int steps = 0;
    while (s.accumulator + FixedStepSlack >= s.fixedDeltaTime) {
        s.accumulator -= s.fixedDeltaTime;
        ++steps;
    }
    // The slack can grant a step slightly early and leave a tiny negative remainder, which is
    // dropped here.
    s.accumulator = std::max(s.accumulator, 0.0);
    return steps;
}

void EnterFixedStep() {
    TimeState& s = State();
    // Advanced before the step runs, so code inside the step reads the time at its end.
    s.fixedTime += s.fixedDeltaTime;
    s.inFixedStep = true;
}

void LeaveFixedStep() { State().inFixedStep = false; }

// Also puts the time scale, fixed step and maximum delta back to their defaults.
void ResetTime() { State() = TimeState{}; }

}  // namespace detail
}  // namespace engine
