#pragma once

// Engine-internal: the table of started routines, resumed in the frame's routine phase.

#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

namespace detail {

using RoutineId = std::uint64_t;

// What a suspended routine waits for before its next step. Amounts are relative to the moment
// of the await.
struct RoutineWait {
    enum class Kind {
        Frames,      // `frames` routine phases
        ScaledTime,  // `seconds` of scaled time
        RealTime,    // `seconds` of unscaled time
        Condition,   // `resumeWhen` returns true
        RoutineEnd,  // routine `target` ends
        Ready,       // due at the next look
    };
    Kind kind = Kind::Ready;
    int frames = 0;
    double seconds = 0.0;
    std::function<bool()> resumeWhen;
    RoutineId target = 0;
};

/// Starts routines on hosts, resumes them in start order and destroys their frames when they
/// end, are stopped or lose their host. A frame is never destroyed while it runs: a routine
/// stopped during its own step ends at its next suspension.
class RoutineScheduler {
public:
    // An empty handle, without running anything, when the host cannot run routines.
    static RoutineHandle Start(Behaviour& host, Routine routine);
    static void Stop(const Behaviour& host, const RoutineHandle& handle);
    static void StopAll(InstanceId host);
    static bool IsRunning(RoutineId id);

    // From awaitables inside a routine step.
    static void Suspend(std::coroutine_handle<> leaf, RoutineWait wait);
    // True when the routine now running was stopped: it must not start or resume anything more.
    static bool IsCurrentStopping();

    static Routine::Handle RootOf(const Routine& routine) { return routine.handle_; }
};

}  // namespace detail
}  // namespace engine
