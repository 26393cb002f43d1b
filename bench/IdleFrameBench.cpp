// One frame of the game waiting on its start screen: the play scene built, no order begun, no
// items out. What the frame loop costs when nothing happens.

#include "bench/GameRun.h"

#include "app/Program.h"

#include "game/items/Item.h"
#include "game/ui/StartScreen.h"

#include "framework/ui/UiScreenLayout.h"

#include "engine/core/Application.h"
#include "engine/scene/Find.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>

namespace {

// Game time allowed for the start screen to open, and then for its entrance to finish.
constexpr double OpenWithinSeconds = 30.0;
constexpr double SettleSeconds = 2.0;

void BM_IdleFrame(benchmark::State& state) {
    const bench::GameRun run(1);
    const double frame = 1.0 / engine::Application::targetFrameRate();
    while (PlexaTools::UI::UiScreenLayout::FindScreen<StartScreen>() == nullptr &&
           engine::Time::unscaledTimeAsDouble() < OpenWithinSeconds) {
        app::StepGame(frame);
    }
    if (PlexaTools::UI::UiScreenLayout::FindScreen<StartScreen>() == nullptr) {
        state.SkipWithError("the start screen did not open");
        return;
    }
    const double settled = engine::Time::unscaledTimeAsDouble() + SettleSeconds;
    while (engine::Time::unscaledTimeAsDouble() < settled) {
        app::StepGame(frame);
    }
    for (auto _ : state) {
        app::StepGame(frame);
    }
    state.counters["items"] = static_cast<double>(engine::FindAll<Item>().size());
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
