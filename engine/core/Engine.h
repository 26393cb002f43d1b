#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

/// The frame loop. Tests call `Init`, step frames with a chosen delta, then `Shutdown`.
class Engine {
public:
    // A fresh engine: empty scenes, clocks at zero, the global generator seeded with `seed`.
    static void Init(std::uint64_t seed = 0);
    static void Shutdown();
    static bool IsInitialized();
    // Runs `callback` once, at the next Shutdown, after the scenes are torn down; callbacks run
    // newest first, as the engine's own facilities close. For static state of one engine run.
    static void OnShutdown(std::function<void()> callback);

    static void Step(double unscaledDelta);
    static void RunFrames(int count, double unscaledDelta);
    static void RunFor(double seconds, double unscaledDelta);
    // Headless: frames of 1 / targetFrameRate until `Application::Quit`.
    static void Run();
    // Set once the quit has been carried out at the end of a frame.
    static bool HasQuit();
};

namespace detail {

// Where an engine facility plugs its own work into the frame (see Engine.cpp for the order).
enum class Phase {
    FrameStart,      // after the clocks, before fixed steps
    FixedPhysics,    // each fixed step, after FixedUpdate
    FixedFluids,     // each fixed step, after the physics step
    FixedCallbacks,  // each fixed step, physics callbacks
    Input,           // input and event-system dispatch
    Routines,        // after Update
    Tweens,
    Animators,
    Particles,  // after LateUpdate
    Audio,
    Canvas,
    Draw,
    EndOfFrame,  // after teardown of destroyed objects
};

// Adds `step` to a phase once per engine lifetime; `key` identifies the facility, and `reset`
// runs at shutdown. Facilities call this when first used.
void EnsureSystem(const void* key, Phase phase, std::function<void()> step,
                  std::function<void()> reset = {});
bool HasSystem(const void* key);

}  // namespace detail
}  // namespace engine
