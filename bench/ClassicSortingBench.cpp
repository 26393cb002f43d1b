// One frame of a classic sorting part with every item on the table, and the same bodies stepped by
// Bullet alone, so that what the engine adds to Bullet shows as a ratio.

#include "bench/BareBulletWorld.h"
#include "bench/ClassicSortingPart.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using bench::ClassicSortingPart;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Wall seconds Bullet alone spends per simulated second on the copied bodies, over this many
// simulated seconds.
double BareCostPerSimulatedSecond(BareBulletWorld& bare, double simulatedSeconds) {
    const float step = engine::Time::fixedDeltaTime();
    const int steps = std::max(1, static_cast<int>(simulatedSeconds / step + 0.5));
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < steps; ++i) {
        bare.Step(step);
    }
    return SecondsSince(start) / (steps * static_cast<double>(step));
}

// The part's bodies stepped by Bullet alone at the game's fixed step; reports one step.
void BM_BareBulletTable(benchmark::State& state) {
    const ClassicSortingPart part;
    BareBulletWorld bare;
    const float step = engine::Time::fixedDeltaTime();
    for (auto _ : state) {
        bare.Step(step);
    }
    state.counters["objects"] = static_cast<double>(bare.objects());
    state.counters["simulated_seconds_per_second"] =
        benchmark::Counter(step, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BareBulletTable)->Unit(benchmark::kMicrosecond);

// Reports one Step(1/60) of the whole game loop over the part.
void BM_ClassicSortingFrame(benchmark::State& state) {
    const ClassicSortingPart part;
    // Bullet alone takes the same bodies from the same moment over the same simulated time.
    BareBulletWorld bare;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        engine::Engine::Step(ClassicSortingPart::FrameDt);
    }
    const double simulated = static_cast<double>(state.iterations()) * ClassicSortingPart::FrameDt;
    const double frameCost = SecondsSince(start) / simulated;
    state.counters["items"] = static_cast<double>(part.items());
    state.counters["simulated_seconds_per_second"] = benchmark::Counter(
        ClassicSortingPart::FrameDt, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["ratio_to_bare"] = frameCost / BareCostPerSimulatedSecond(bare, simulated);
}
BENCHMARK(BM_ClassicSortingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
