#pragma once

// Shared by engine tests: a fresh headless engine per test and a behaviour that writes the hooks
// it receives into a trace.

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine::test {

/// Hook lines in call order, each "label.Hook".
using HookTrace = std::vector<std::string>;

/// A behaviour that notes every lifecycle hook it receives; copies (clones) keep the trace.
class HookRecorder : public Behaviour {
public:
    HookRecorder(HookTrace& trace, std::string label) : trace_(&trace), label_(std::move(label)) {}

    const std::string& label() const { return label_; }
    HookTrace& trace() const { return *trace_; }
    void SetLabel(std::string label) { label_ = std::move(label); }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        Note(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)");
    }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

protected:
    void Note(const std::string& hook) { trace_->push_back(label_ + "." + hook); }

private:
    HookTrace* trace_;  // owned by the test fixture, which outlives the engine
    std::string label_;
};

/// A fresh headless engine per test: seeded, empty scenes, clocks at zero. The trace outlives
/// Shutdown, so the teardown hooks it runs still have somewhere to write.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr std::uint64_t Seed = 20240611;

    void SetUp() override { Engine::Init(Seed); }
    void TearDown() override { Engine::Shutdown(); }

    // A new active root object in the active scene carrying a recorder named `label`.
    HookRecorder& AddRecorded(const std::string& label) {
        return GameObject::Create(label)->AddComponent<HookRecorder>(trace, label);
    }

    // The trace so far, then empties it.
    HookTrace TakeTrace() { return std::exchange(trace, {}); }

    HookTrace trace;
};

// Vector and rotation comparisons that print the values on failure; the tolerance absorbs float
// rounding through matrices.
inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    if (Vector3::Distance(actual, expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult Near(Quaternion actual, Quaternion expected,
                                       float tolerance = 1e-4f) {
    // q and -q are the same rotation.
    const float dot = Quaternion::Dot(actual, expected);
    if (1.0f - (dot < 0.0f ? -dot : dot) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w
           << ") is not (" << expected.x << ", " << expected.y << ", " << expected.z << ", "
           << expected.w << ")";
}

}  // namespace engine::test
