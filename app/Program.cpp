#include "app/Program.h"

#include "app/Autoplayer.h"

#include "content/Content.h"
#include "content/play/PlayContent.h"
#include "game/levels/LevelTypes.h"

#include "framework/app/OstrelKitApp.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/services/SdkSettings.h"
#include "engine/time/Time.h"

#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace app {
namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

constexpr const char* LogFileName = "vendel.log";
constexpr const char* AnalyticsFileName = "analytics.jsonl";
constexpr const char* DefaultRemoteConfigName = "remote-config.json";

// The remote configuration the SDK reads: the given file, else the one beside the saves.
std::string RemoteConfigPath(const Options& options) {
    if (options.remoteConfigPath.empty()) {
        return DefaultRemoteConfigName;
    }
    std::error_code error;
    std::filesystem::path file = std::filesystem::absolute(options.remoteConfigPath, error);
    if (error) {
        file = options.remoteConfigPath;
    }
    if (!std::filesystem::is_regular_file(file, error)) {
        engine::Log::Warning("remote config " + options.remoteConfigPath +
                             " is not a readable file; playing without one");
    }
    return file.string();
}

void StartServices(const Options& options, const std::string& dataDir) {
    if (options.seed) {
        engine::Random::Seed(*options.seed);
    } else {
        engine::Random::SeedFromClock();
    }
    engine::Application::SetDataPath(dataDir);
    if (dataDir.empty() || !engine::Prefs::Open(dataDir)) {
        engine::Log::Error("saves are off for this run: cannot open the store in " + dataDir);
    }
    // The publisher SDK boots before the first scene; its files live beside the saves.
    engine::SdkSettings sdk;
    // Without a data folder relative names would land in the working folder: none then.
    sdk.remoteConfigPath =
        dataDir.empty() && options.remoteConfigPath.empty() ? "" : RemoteConfigPath(options);
    sdk.analyticsPath = dataDir.empty() ? "" : AnalyticsFileName;
    OstrelKitApp::Register(sdk);
}

/// Why the frame loop ended.
struct RunEnd {
    std::string reason;
    int code = ExitOk;
};

RunEnd RunFrames(const Options& options, Autoplayer* autoplayer) {
    const double frame = 1.0 / engine::Application::targetFrameRate();
    while (!engine::Engine::HasQuit()) {
        if (g_stopRequested != 0) {
            return {"stopped by a signal", ExitOk};
        }
        if (options.seconds && engine::Time::unscaledTimeAsDouble() >= *options.seconds) {
            return {"stopped after " + std::to_string(engine::Time::frameCount()) + " frames (" +
                        std::to_string(*options.seconds) + " s of game time)",
                    ExitOk};
        }
        if (autoplayer != nullptr) {
            autoplayer->Update();
            if (autoplayer->hasGivenUp()) {
                return {autoplayer->giveUpReason(), ExitGaveUp};
            }
            if (autoplayer->isDone()) {
                return {"autoplay: played " + std::to_string(autoplayer->ordersFinished()) +
                            " orders in " + std::to_string(engine::Time::unscaledTimeAsDouble()) +
                            " s of game time",
                        ExitOk};
            }
        }
        StepGame(frame);
    }
    return {"the game quit", ExitOk};
}

}  // namespace

void RequestStop() {
    g_stopRequested = 1;
}

std::string PrepareDataFolder(const Options& options) {
    const std::string folder =
        options.dataDir.empty() ? engine::Prefs::DefaultFolder() : options.dataDir;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::Log::Error("cannot make the data folder " + folder + ": " + error.message());
        return {};
    }
    return folder;
}

void StartGame(const Options& options, const std::string& dataDir) {
    engine::Engine::Init(options.seed.value_or(0));
    StartServices(options, dataDir);
    content::RegisterAll();
    RegisterLevelTypes();
    engine::Scenes::LoadAdditive(content::GameScene);
}

void StepGame(double dt) {
    engine::Engine::Step(dt);
}

void StopGame() {
    engine::Engine::Shutdown();
    engine::Prefs::Close();
}

int RunProgram(const Options& options, std::ostream& out) {
    g_stopRequested = 0;
    const std::string dataDir = PrepareDataFolder(options);
    std::unique_ptr<engine::LogFile> logFile;
    if (!dataDir.empty()) {
        logFile = engine::LogFile::Open((std::filesystem::path(dataDir) / LogFileName).string());
    }

    StartGame(options, dataDir);
    std::optional<Autoplayer> autoplayer;
    if (options.autoplayOrders) {
        Autoplayer::Settings settings;
        settings.orders = *options.autoplayOrders;
        settings.seed = options.seed.value_or(engine::Random::Generator::FromClock().NextDraw());
        autoplayer.emplace(settings, out);
    }
    const RunEnd end = RunFrames(options, autoplayer ? &*autoplayer : nullptr);
    if (autoplayer) {
        out << autoplayer->ChoicesLine() << "\n";
    }

    StopGame();
    engine::Log::Info("vendel: " + end.reason);
    out << "vendel: " << end.reason << "\n" << std::flush;
    return end.code;
}

}  // namespace app
