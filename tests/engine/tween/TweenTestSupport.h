#pragma once

// Shared by the tween tests: a fresh engine per test, objects to move, and a trace of callbacks
// stamped with the frame they ran in.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine::test {

/// A headless engine plus helpers; frames step by `Dt` unless a test says otherwise.
class TweenFixture : public EngineFixture {
protected:
    // Exact in binary, so frame sums land on whole fractions of a second.
    static constexpr double Dt = 0.125;

    Transform& MakeObject(const std::string& name, Vector3 position = Vector3::zero()) {
        Transform& transform = GameObject::Create(name)->transform();
        transform.SetPosition(position);
        return transform;
    }

    static void Frames(int count, double dt = Dt) { Engine::RunFrames(count, dt); }

    // A callback that writes "label@frame" into the trace.
    std::function<void()> Mark(const std::string& label) {
        return
            [this, label] { events.push_back(label + "@" + std::to_string(Time::frameCount())); };
    }

    std::vector<std::string> TakeEvents() {
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }

    std::vector<std::string> events;
};

}  // namespace engine::test
