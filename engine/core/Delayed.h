#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

// One action later, as a routine on `host`: it dies with the host, so a destroyed or deactivated
// owner never runs it. A delay of zero or less runs the action inside the call and returns an
// empty handle.
RoutineHandle Delayed(Behaviour& host, std::function<void()> action, double seconds);  // scaled
RoutineHandle DelayedReal(Behaviour& host, std::function<void()> action, double seconds);
RoutineHandle DelayedFrames(Behaviour& host, std::function<void()> action, int frames);

}  // namespace engine
