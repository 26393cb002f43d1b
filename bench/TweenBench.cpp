#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <benchmark/benchmark.h>

namespace {

// One frame of many moving boxes, as a busy shelf of appear animations would give.
void BM_TweenFrame(benchmark::State& state) {
    engine::Engine::Init();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::Transform& box = engine::GameObject::Create("box")->transform();
        engine::Tween::Move(box, {1.0f, 2.0f, 3.0f}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        engine::Engine::Step(1.0 / 60.0);
    }
    engine::Engine::Shutdown();
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000);

// Building and finishing a small sequence, as each customer order does a few times.
void BM_SequenceBuildAndComplete(benchmark::State& state) {
    engine::Engine::Init();
    engine::Transform& box = engine::GameObject::Create("box")->transform();
    for (auto _ : state) {
        engine::Sequence sequence = engine::Sequence::Create()
                                        .Append(engine::Tween::Move(box, {1.0f, 0.0f, 0.0f}, 0.3f))
                                        .Join(engine::Tween::Scale(box, 1.2f, 0.3f))
                                        .AppendInterval(0.1f)
                                        .Append(engine::Tween::Scale(box, 1.0f, 0.2f));
        sequence.Complete();
    }
    engine::Engine::Shutdown();
}
BENCHMARK(BM_SequenceBuildAndComplete);

}  // namespace
