#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "content/Content.h"
#include "framework/app/OstrelKitApp.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

void OnStopSignal(int /*signal*/) { g_stopRequested = 1; }

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Runs frames until the game quits, a signal arrives or the time limit is reached; says why.
std::string RunGame(const app::Options& options) {
    const double frame = 1.0 / engine::Application::targetFrameRate();
    while (!engine::Engine::HasQuit()) {
        if (g_stopRequested != 0) {
            engine::Application::Quit();
        }
        if (options.seconds && engine::Time::time() >= *options.seconds) {
            return "stopped after " + std::to_string(engine::Time::frameCount()) + " frames (" +
                   std::to_string(*options.seconds) + " s of game time)";
        }
        engine::Engine::Step(frame);
    }
    return g_stopRequested != 0 ? "stopped by a signal" : "the game quit";
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed) {
        std::cerr << "vendel: " << parsed.error() << "\n" << app::Usage();
        return 2;
    }
    app::Options options = parsed.value();
    if (options.showHelp) {
        std::cout << app::Usage();
        return 0;
    }
    if (!options.headless && HasDisplay()) {
        engine::Log::Info("this build has no window backend yet; running headless");
    }

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    engine::Engine::Init();
    engine::Random::SeedFromClock();
    const std::string dataDir =
        options.dataDir.empty() ? engine::Prefs::DefaultFolder() : options.dataDir;
    engine::Application::SetDataPath(dataDir);
    if (!engine::Prefs::Open(dataDir)) {
        engine::Log::Error("saves are off for this run: cannot open the store in " + dataDir);
    }

    // The publisher SDK boots before the first scene; its files live beside the saves.
    engine::SdkSettings sdk;
    sdk.remoteConfigPath = "remote-config.json";
    sdk.analyticsPath = "analytics.jsonl";
    OstrelKitApp::Register(sdk);

    content::RegisterAll();
    engine::Scenes::LoadAdditive(content::StartScene);

    std::string reason;
    if (options.autoplayOrders && !options.seconds) {
        reason = "autoplay: the game has no customer orders to play yet";
    } else {
        reason = RunGame(options);
    }

    engine::Engine::Shutdown();
    engine::Prefs::Close();
    std::cout << "vendel: " << reason << "\n";
    return 0;
}
