#pragma once

// Shared by the tween preset tests: a fresh engine per test, stepped in frames of a chosen length.

#include "engine/core/Engine.h"
#include "engine/core/Vector3.h"
#include "tests/framework/FrameworkFixture.h"

#include <gtest/gtest.h>

namespace PlexaTools::test {

// Float sums of frame deltas and eased values.
inline constexpr float PresetTolerance = 1e-4f;

inline engine::Vector3 Uniform(float s) {
    return {s, s, s};
}

class TweenPresetsTest : public FrameworkFixture {
protected:
    static void Steps(int count, double frame = 0.1) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Step(frame);
        }
    }
};

}  // namespace PlexaTools::test
