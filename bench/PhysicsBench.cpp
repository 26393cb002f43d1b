// A table of 60 items, half resting on it and half dropped onto it, stepped for 600 fixed steps;
// reports the time of one step.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Items = 60;
constexpr int StepsPerRun = 600;
constexpr float Dt = 0.02f;

// The table has a collider but no body, so it stays fixed, with its top at y = 0. A resting cube
// of side 0.4 therefore starts at y = 0.2.
void BuildTable() {
    using namespace engine;
    GameObject& table = *GameObject::Create("Table").get();
    table.transform().SetPosition({0.0f, -0.5f, 0.0f});
    table.AddComponent<BoxCollider>(Vector3::zero(), Vector3{8.0f, 1.0f, 4.0f});
    for (int i = 0; i < Items; ++i) {
        const bool resting = i < Items / 2;
        // Both halves use the same 30 slots, ten along x and three along z. Item 47 gets slot 17,
        // so x = 1.2 and z = 0, above resting item 17.
        const int slot = i % (Items / 2);
        const float x = -3.0f + 0.6f * static_cast<float>(slot % 10);
        const float z = -0.9f + 0.9f * static_cast<float>(slot / 10);
        GameObject& item = *GameObject::Create("Item").get();
        if (resting) {
            item.transform().SetPosition({x, 0.2f, z});
            item.AddComponent<BoxCollider>(Vector3::zero(), Vector3{0.4f, 0.4f, 0.4f});
        } else {
            // The 0.1 shift makes spheres meet the cubes off centre, and the heights, rising from
            // 1.0 to 9.7, spread the landings over time.
            item.transform().SetPosition({x + 0.1f, 1.0f + 0.3f * static_cast<float>(slot), z});
            item.AddComponent<SphereCollider>(Vector3::zero(), 0.2f);
        }
        item.AddComponent<Rigidbody>();
    }
}

void BM_TableOfSixtyItems(benchmark::State& state) {
    for (auto _ : state) {
        // Only the stepping is timed; each iteration rebuilds the scene so that it starts
        // unsettled.
        state.PauseTiming();
        engine::Engine::Init(1);
        BuildTable();
        const engine::PhysicsScene scene = engine::Physics::defaultScene();
        state.ResumeTiming();
        for (int i = 0; i < StepsPerRun; ++i) {
            scene.Simulate(Dt);
        }
        state.PauseTiming();
        engine::Engine::Shutdown();
        state.ResumeTiming();
    }
    // The rate counts 600 steps per iteration and kInvert turns it into seconds per step: an
    // iteration of 6 ms gives 10 microseconds.
    state.counters["per_step"] = benchmark::Counter(
        StepsPerRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TableOfSixtyItems)->Unit(benchmark::kMillisecond);

}  // namespace
