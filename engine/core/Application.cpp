/*
 * Holds the application's settings and requests in one process-wide state that the public setters
 * and the engine-side functions in detail share. Pause and quit calls only record a request here;
 * TakePendingPauses later hands the queued pauses to its caller. RunBeforeFirstScene runs the
 * registered callbacks once, until ResetApplication returns the state to its defaults and allows
 * another run.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <fstream>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/detail/ApplicationState.h"

namespace engine {
namespace {

struct ApplicationState {
    std::vector<std::function<void()>> beforeFirstScene;
    bool ranBeforeFirstScene = false;
    std::vector<bool> pendingPauses;
    bool quitting = false;
    bool paused = false;
    int targetFrameRate = 60;
    std::string dataPath;
    std::string contentPath;
    Event<bool> pauseDelivered;
};

ApplicationState& State() {
    // Built on first use, so a callback registered during static initialisation finds a
    // constructed list.
    static ApplicationState state;
    return state;
}

std::string DefaultContentPath() {
    // A variable that is set but empty counts as unset.
    if (const char* fromEnv = std::getenv("VENDEL_CONTENT_DIR"); fromEnv != nullptr && *fromEnv) {
        return fromEnv;
    }
#ifdef VENDEL_SOURCE_DIR
    return std::string(VENDEL_SOURCE_DIR) + "/content";
#else
    return "content";
#endif
}

}  // namespace

void Application::BeforeFirstScene(std::function<void()> callback) {
    State().beforeFirstScene.push_back(std::move(callback));
}

void Application::SendPause(bool paused) { State().pendingPauses.push_back(paused); }
void Application::Quit() { State().quitting = true; }
bool Application::isQuitting() { return State().quitting; }
bool Application::isPaused() { return State().paused; }

std::string Application::version() {
#ifdef VENDEL_VERSION
    return VENDEL_VERSION;
#else
    return "0.0.0";
#endif
}

const std::string& Application::dataPath() { return State().dataPath; }
void Application::SetDataPath(std::string path) { State().dataPath = std::move(path); }

const std::string& Application::contentPath() {
    ApplicationState& state = State();
    // Resolved on first read and then kept, so later changes to the environment have no effect.
    // Setting an empty path brings the default back at the next read.
    if (state.contentPath.empty()) {
        state.contentPath = DefaultContentPath();
    }
    return state.contentPath;
}
void Application::SetContentPath(std::string path) { State().contentPath = std::move(path); }

int Application::targetFrameRate() {
    const int rate = State().targetFrameRate;
    return rate > 0 ? rate : 60;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

Event<bool>& Application::pauseDelivered() { return State().pauseDelivered; }

std::string SystemInfo::processorType() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("model name", 0) == 0) {
            const auto colon = line.find(':');
            // The value starts two characters past the colon, after the space. A line that ends at
            // the colon fails the size test, which keeps substr from throwing.
            if (colon != std::string::npos && colon + 2 <= line.size()) {
                return line.substr(colon + 2);
            }
        }
    }
    return "unknown";
}

namespace detail {

void RunBeforeFirstScene() {
    ApplicationState& state = State();
    if (state.ranBeforeFirstScene) {
        return;
    }
    // Set before the callbacks run, so a nested call returns at once instead of running them
    // again.
    state.ranBeforeFirstScene = true;
    // The loop walks its own list, because a callback may register another and reallocate the
    // shared vector. Such a late entry is not run in this pass.
    const auto callbacks = std::move(state.beforeFirstScene);
    state.beforeFirstScene.clear();
    for (const auto& callback : callbacks) {
        try {
            callback();
        } catch (const std::exception& error) {
            Log::Exception(error, "BeforeFirstScene");
        }
    }
}

std::vector<bool> TakePendingPauses() {
    ApplicationState& state = State();
    std::vector<bool> pauses = std::move(state.pendingPauses);
    state.pendingPauses.clear();
    if (!pauses.empty()) {
        // The last notice decides the state: true then false are both returned, but paused ends up
        // false.
        state.paused = pauses.back();
    }
    return pauses;
}

void ResetApplication() {
    ApplicationState& state = State();
    // A fresh engine starts from the defaults; the program sets its paths after Init.
    state.dataPath.clear();
    state.contentPath.clear();
    state.targetFrameRate = 60;
    state.beforeFirstScene.clear();
    state.ranBeforeFirstScene = false;
    state.pendingPauses.clear();
    state.quitting = false;
    state.paused = false;
    state.pauseDelivered.Clear();
}

}  // namespace detail
}  // namespace engine
