#include "app/Autoplayer.h"
#include "app/Options.h"
#include "app/Program.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

namespace {

// Game time each run plays: long enough to cover the start, a few orders and their screens.
constexpr double GameSecondsPerRun = 60.0;

// The headless game with the autoplayer on a fixed seed, from a fresh save each run; reports how
// many seconds of game time pass per second of wall time.
void BM_HeadlessAutoplay(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vendel-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    double gameSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code error;
        std::filesystem::remove_all(pattern, error);
        std::filesystem::create_directories(pattern, error);
        app::Options options;
        options.headless = true;
        options.seed = 1;
        options.dataDir = pattern;
        app::StartGame(options, pattern);
        std::ostringstream lines;
        app::Autoplayer::Settings settings;
        settings.orders = 1000;  // never done: the run plays for its fixed time
        settings.seed = 1;
        app::Autoplayer player(settings, lines);
        const double frame = 1.0 / engine::Application::targetFrameRate();
        state.ResumeTiming();

        while (engine::Time::unscaledTimeAsDouble() < GameSecondsPerRun && !player.hasGivenUp() &&
               !engine::Engine::HasQuit()) {
            player.Update();
            app::StepGame(frame);
        }

        state.PauseTiming();
        gameSeconds += engine::Time::unscaledTimeAsDouble();
        app::StopGame();
        state.ResumeTiming();
    }
    std::error_code error;
    std::filesystem::remove_all(pattern, error);
    state.counters["game_seconds_per_second"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessAutoplay)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
