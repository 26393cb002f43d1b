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
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/services/SdkSettings.h"
#include "engine/time/Time.h"

#include <csignal>
#include <filesystem>
#include <iomanip>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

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
    // The SDK takes a missing file for the usual first run and says nothing; asked for by name,
    // it deserves a line. Every other fault of the file is the SDK's to report.
    if (std::filesystem::status(file, error).type() == std::filesystem::file_type::not_found) {
        engine::Log::Warning("remote config " + options.remoteConfigPath +
                             " does not exist; playing without one");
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
    // Without a folder the caller has said why already.
    if (!dataDir.empty() && !engine::Prefs::Open(dataDir)) {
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

/// The data folder of one run, held while it lasts, or why the run may not start.
struct DataFolder {
    std::string path;  // empty: saves are off
    std::unique_ptr<engine::DataFolderLock> lock;
    int refusal = ExitOk;
    std::string message;
};

DataFolder Refused(int code, std::string message) {
    DataFolder refused;
    refused.refusal = code;
    refused.message = std::move(message);
    return refused;
}

// A folder named on the command line must hold the saves; the default one may fall back to none.
DataFolder ClaimDataFolder(const Options& options) {
    const bool named = !options.dataDir.empty();
    const std::string folder = named ? options.dataDir : engine::Prefs::DefaultFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::string problem;
    if (error) {
        problem = "cannot be made: " + error.message();
    } else {
        engine::DataFolderLock::Attempt attempt = engine::DataFolderLock::Acquire(folder);
        switch (attempt.status) {
            case engine::DataFolderLock::Status::Held: {
                DataFolder held;
                held.path = folder;
                held.lock = std::move(attempt.lock);
                return held;
            }
            case engine::DataFolderLock::Status::Busy:
                return Refused(ExitBusy, "another vendel is using " + folder);
            case engine::DataFolderLock::Status::Unusable:
                problem = "cannot be written: " + attempt.reason;
                break;
        }
    }
    if (named) {
        return Refused(ExitUsage, "--data-dir " + folder + " " + problem);
    }
    engine::Log::Error("the data folder " + folder + " " + problem +
                       "; saves are off for this run");
    return {};
}

std::string Tenths(double seconds) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << seconds;
    return text.str();
}

std::string StartLine(const Options& options, std::uint64_t seed) {
    std::ostringstream line;
    line << "vendel " << engine::Application::version() << " starts: seed " << seed
         << (options.seed ? "" : " (drawn from the clock)") << ", options " << CommandLine(options);
    return line.str();
}

RunEnd RunFrames(const Options& options, Autoplayer* autoplayer) {
    const double frame = 1.0 / engine::Application::targetFrameRate();
    while (!engine::Engine::HasQuit()) {
        if (g_stopRequested != 0) {
            return {"stopped by a signal after " + Tenths(engine::Time::unscaledTimeAsDouble()) +
                        " s of game time",
                    ExitOk};
        }
        if (options.seconds && engine::Time::unscaledTimeAsDouble() >= *options.seconds) {
            return {"stopped after " + std::to_string(engine::Time::frameCount()) + " frames (" +
                        Tenths(*options.seconds) + " s of game time)",
                    ExitOk};
        }
        if (autoplayer != nullptr) {
            autoplayer->Update();
            if (autoplayer->hasGivenUp()) {
                return {autoplayer->giveUpReason(), ExitGaveUp};
            }
            if (autoplayer->isDone()) {
                return {"autoplay: played " + std::to_string(autoplayer->ordersFinished()) +
                            " orders in " + Tenths(engine::Time::unscaledTimeAsDouble()) +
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

int RunProgram(const Options& options, std::ostream& out, std::ostream& err) {
    DataFolder folder = ClaimDataFolder(options);
    if (folder.refusal != ExitOk) {
        err << "vendel: " << folder.message << "\n" << std::flush;
        return folder.refusal;
    }
    // Drawn here rather than inside the engine, so the log can name it and a run be repeated.
    Options run = options;
    run.seed = options.seed.value_or(engine::Random::Generator::FromClock().NextDraw());
    std::unique_ptr<engine::LogFile> logFile;
    if (!folder.path.empty()) {
        logFile =
            engine::LogFile::Open((std::filesystem::path(folder.path) / LogFileName).string());
    }
    if (logFile) {
        logFile->Note(StartLine(options, *run.seed));
    }
    if (!options.seconds && !options.autoplayOrders) {
        out << "vendel: playing until stopped (Ctrl-C or SIGTERM ends the run)\n" << std::flush;
    }

    StartGame(run, folder.path);
    std::optional<Autoplayer> autoplayer;
    if (options.autoplayOrders) {
        Autoplayer::Settings settings;
        settings.orders = *options.autoplayOrders;
        settings.seed = *run.seed;
        autoplayer.emplace(settings, out);
    }
    const RunEnd end = RunFrames(options, autoplayer ? &*autoplayer : nullptr);
    if (autoplayer) {
        out << autoplayer->ChoicesLine() << "\n";
    }

    StopGame();
    // Printed once: the log file gets its copy without the echo on standard error.
    const std::string closing = "vendel: " + end.reason;
    if (logFile) {
        logFile->Note(closing);
    }
    out << closing << "\n" << std::flush;
    g_stopRequested = 0;
    return end.code;
}

}  // namespace app
