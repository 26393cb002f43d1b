#pragma once

#include "engine/core/Routine.h"

#include <functional>

namespace PlexaTools {

/// How the start-up splash waits. Every wait is in real seconds.
struct AppSimpleSplashOptions {
    // Extra wait once the publisher SDK is ready.
    float DelayAfterOstrelKitInitialization = 0.0f;
    // Extra wait once the initialisation routine has finished.
    float DelayAfterInitialization = 0.0f;
    // The least time the splash stays up, counted from the start of the wait; time spent waiting
    // for the SDK counts towards it.
    float MinDuration = 1.2f;
    // Work run while the splash is up; the wait goes on when the routine it returns ends.
    std::function<engine::Routine(const AppSimpleSplashOptions&)> InitializationRoutine;
    // Called when the splash starts to hide, behind the still opaque picture.
    std::function<void()> Callback;
};

}  // namespace PlexaTools
