/*
 * Drives the frame: Step advances the clocks, then runs scene work, fixed steps, behaviour hooks
 * and the systems of each phase in a set order. Facilities plug in through EnsureSystem, and the
 * loop's own state sits in one process-wide EngineState. Init must come before Step. A quit
 * request is carried out at the end of a frame, after which Step does nothing until the next Init.
 */
#include "engine/core/Engine.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/detail/ApplicationState.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/scene/Resources.h"
#include "engine/scene/detail/SceneQueue.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Sizes the phase array from the last enumerator, so EndOfFrame has to stay last in Phase.
constexpr int PhaseCount = static_cast<int>(detail::Phase::EndOfFrame) + 1;

struct System {
    const void* key = nullptr;
    std::function<void()> step;
};

struct EngineState {
    bool initialized = false;
    bool hasQuit = false;
    std::array<std::vector<System>, PhaseCount> phases;
    std::vector<std::function<void()>> resets;  // registration order
};

EngineState& State() {
    static EngineState state;
    return state;
}

// One system's std::exception is logged and the remaining systems still run. A system added to
// this phase meanwhile first runs the next time the phase does.
void RunPhase(detail::Phase phase) {
    // A system may register others while running: iterate by index over a copy.
    const std::vector<System> systems = State().phases[static_cast<int>(phase)];
    for (const System& system : systems) {
        try {
            system.step();
        } catch (const std::exception& error) {
            Log::Exception(error, "engine phase");
        }
    }
}

template <class Hook>
void ForEachActiveBehaviour(Hook&& hook, const char* name) {
    // Each ref is resolved just before its hook, because an earlier hook may have destroyed or
    // disabled that behaviour.
    for (const Ref<Behaviour>& ref : detail::BehavioursInOrder()) {
        Behaviour* b = ref.get();
        if (b == nullptr || !b->isActiveAndEnabled() || !detail::IsInWorld(b->gameObject())) {
            continue;
        }
        detail::InvokeHook(*b, name, [&] { hook(*b); });
    }
}

template <class Hook>
void ForEachStartedBehaviour(detail::Hook which, Hook&& hook, const char* name) {
    for (const Ref<Behaviour>& ref : detail::BehavioursInOrder(which)) {
        Behaviour* b = ref.get();
        // Unlike the loop above, this requires hasStarted(), so no update hook reaches a behaviour
        // before its start.
        if (b == nullptr || !b->hasStarted() || !b->isActiveAndEnabled()) {
            continue;
        }
        detail::InvokeHook(*b, name, [&] { hook(*b); });
    }
}

void DeliverPauses() {
    for (const bool paused : detail::TakePendingPauses()) {
        ForEachActiveBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); },
                               "OnApplicationPause");
        Application::pauseDelivered().Raise(paused);
    }
}

void FixedSteps() {
    // May be 0, and then the frame has no fixed work. With 3, the whole sequence below runs three
    // times before Update.
    const int steps = detail::TakeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        detail::EnterFixedStep();
        // Repeated in each step, so that behaviours created during one step can start before the
        // next FixedUpdate.
        detail::RunStartPass();
        ForEachStartedBehaviour(
            detail::Hook::FixedUpdate, [](Behaviour& b) { b.FixedUpdate(); }, "FixedUpdate");
        RunPhase(detail::Phase::FixedPhysics);
        RunPhase(detail::Phase::FixedFluids);
        RunPhase(detail::Phase::FixedCallbacks);
        detail::LeaveFixedStep();
    }
}

void CarryOutQuit() {
    // A pause asked in the same frame arrives first.
    DeliverPauses();
    ForEachActiveBehaviour([](Behaviour& b) { b.OnApplicationQuit(); }, "OnApplicationQuit");
    // The quit hooks have run by now, while their objects still existed.
    detail::DestroyAllScenes();
    State().hasQuit = true;
}

}  // namespace

void Engine::Init(std::uint64_t seed) {
    // Initialising twice closes the previous run first, so its scenes and registered resets are
    // not carried into the new one.
    if (State().initialized) {
        Shutdown();
    }
    detail::ResetTime();
    detail::ResetApplication();
    Random::Seed(seed);
    detail::ResetScenes();
    State().hasQuit = false;
    State().initialized = true;
}

void Engine::Shutdown() {
    EngineState& state = State();
    if (!state.initialized) {
        return;
    }
    // Scenes go before the resets, so teardown code still finds the facilities' state in place.
    detail::DestroyAllScenes();
    // Facilities close in reverse order of registration, whatever their phases.
    for (auto& phase : state.phases) {
        phase.clear();
    }
    // Moved out before running, so a callback that calls OnShutdown cannot disturb this loop; what
    // it adds waits for the next Shutdown. Registered as A, B, C, they run as C, B, A.
    std::vector<std::function<void()>> resets = std::move(state.resets);
    state.resets.clear();
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) {
        (*it)();
    }
    detail::ResetLifecycle();
    detail::ClearResourceCache();
    detail::FreeAllAssets();
    state.initialized = false;
}

void Engine::OnShutdown(std::function<void()> callback) {
    if (callback) {
        State().resets.push_back(std::move(callback));
    }
}

bool Engine::IsInitialized() {
    return State().initialized;
}
bool Engine::HasQuit() {
    return State().hasQuit;
}

void Engine::Step(double unscaledDelta) {
    if (!State().initialized) {
        throw UsageError("Engine::Step before Engine::Init");
    }
    // The negated comparison also rejects NaN, for which >= is false; infinity passes it and is
    // stopped by isfinite.
    if (!(unscaledDelta >= 0.0) || !std::isfinite(unscaledDelta)) {
        throw UsageError("Engine::Step: the delta must be a finite number of seconds, 0 or more");
    }
    if (State().hasQuit) {
        return;
    }
    detail::AdvanceClocks(unscaledDelta);
    detail::RunBeforeFirstScene();
    detail::ProcessSceneFrameStart();
    RunPhase(detail::Phase::FrameStart);

    FixedSteps();

    DeliverPauses();
    RunPhase(detail::Phase::Input);

    // Comes after the input phase, so behaviours that input handlers create can start in time for
    // this frame's Update.
    detail::RunStartPass();
    ForEachStartedBehaviour(
        detail::Hook::Update, [](Behaviour& b) { b.Update(); }, "Update");

    RunPhase(detail::Phase::Routines);
    RunPhase(detail::Phase::Tweens);
    RunPhase(detail::Phase::Animators);
    ForEachStartedBehaviour(
        detail::Hook::LateUpdate, [](Behaviour& b) { b.LateUpdate(); }, "LateUpdate");
    RunPhase(detail::Phase::Particles);
    RunPhase(detail::Phase::Audio);

    RunPhase(detail::Phase::Canvas);
    RunPhase(detail::Phase::Draw);

    detail::ProcessEndOfFrameDestroys();
    detail::ProcessSceneFrameEnd();
    RunPhase(detail::Phase::EndOfFrame);

    // Tested last, so the frame in which the quit was requested still completes all its phases.
    if (Application::isQuitting()) {
        CarryOutQuit();
    }
}

void Engine::RunFrames(int count, double unscaledDelta) {
    for (int i = 0; i < count && !State().hasQuit; ++i) {
        Step(unscaledDelta);
    }
}

void Engine::RunFor(double seconds, double unscaledDelta) {
    // The small slack keeps rounding from adding a frame: ten additions of 0.1 give
    // 0.9999999999999999, which without it would still count as less than 1.0.
    const double end = Time::unscaledTimeAsDouble() + seconds - 1e-9;
    while (Time::unscaledTimeAsDouble() < end && !State().hasQuit) {
        Step(unscaledDelta);
    }
}

void Engine::Run() {
    while (!State().hasQuit) {
        // The rate is read again for each frame, so a change takes effect on the next one.
        Step(1.0 / Application::targetFrameRate());
    }
}

namespace detail {

void EnsureSystem(const void* key, Phase phase, std::function<void()> step,
                  std::function<void()> reset) {
    // The key is looked up across all phases: a second call with the same key is ignored even if
    // it names another phase. Shutdown empties the phases, so a facility has to register again in
    // the next run.
    if (HasSystem(key)) {
        return;
    }
    if (reset) {
        State().resets.push_back(std::move(reset));
    }
    State().phases[static_cast<int>(phase)].push_back({key, std::move(step)});
}

bool HasSystem(const void* key) {
    for (const auto& phase : State().phases) {
        for (const System& system : phase) {
            if (system.key == key) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace detail
}  // namespace engine
