/*
 * Runs an action once after a wait by wrapping both in a small coroutine started on the host. The
 * public functions differ only in the wait condition they build.
 */
#include "engine/core/Delayed.h"

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/UsageError.h"

namespace engine {
namespace {

// Parameters by value: the frame keeps its own copies.
Routine RunAfter(WaitCondition wait, std::function<void()> action) {
    co_await wait;
    action();
}

RoutineHandle Schedule(Behaviour& host, std::function<void()> action, WaitCondition wait) {
    if (!action) {
        throw UsageError("Delayed: an empty action");
    }
    // A wait that is already over never reaches the host: the action runs before this call
    // returns, and its exceptions go straight to the caller.
    if (wait.await_ready()) {
        action();
        return {};
    }
    return host.StartRoutine(RunAfter(std::move(wait), std::move(action)));
}

}  // namespace

RoutineHandle Delayed(Behaviour& host, std::function<void()> action, double seconds) {
    return Schedule(host, std::move(action), Seconds(seconds));
}

RoutineHandle DelayedReal(Behaviour& host, std::function<void()> action, double seconds) {
    return Schedule(host, std::move(action), RealSeconds(seconds));
}

RoutineHandle DelayedFrames(Behaviour& host, std::function<void()> action, int frames) {
    return Schedule(host, std::move(action), Frames(frames));
}

}  // namespace engine
