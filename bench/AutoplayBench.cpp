#include "bench/GameRun.h"

#include "app/Autoplayer.h"
#include "app/Program.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

constexpr int OrdersPerRun = 20;
constexpr std::uint64_t Seed = 1;

// The headless game played by the autoplayer on a fixed seed from a fresh save, for a whole run
// of orders; reports how many seconds of game time pass per second of wall time.
void BM_HeadlessAutoplay(benchmark::State& state) {
    double gameSeconds = 0.0;
    int orders = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bench::GameRun run(Seed);
        std::ostringstream lines;
        app::Autoplayer::Settings settings;
        settings.orders = OrdersPerRun;
        settings.seed = Seed;
        app::Autoplayer player(settings, lines);
        const double frame = 1.0 / engine::Application::targetFrameRate();
        state.ResumeTiming();

        while (!player.isDone() && !player.hasGivenUp() && !engine::Engine::HasQuit()) {
            player.Update();
            app::StepGame(frame);
        }

        state.PauseTiming();
        gameSeconds += engine::Time::unscaledTimeAsDouble();
        orders += player.ordersFinished();
        if (!player.isDone()) {
            state.SkipWithError("the autoplayer did not finish its orders");
        }
        state.ResumeTiming();
    }
    state.counters["orders"] = benchmark::Counter(orders, benchmark::Counter::kAvgIterations);
    state.counters["game_seconds_per_second"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessAutoplay)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
