/*
 * Checks that one component turns in whole steps on unscaled time and that another turns a fixed
 * angle per frame. Each test builds an object, advances the engine by hand with chosen frame
 * lengths, then reads the local rotation back. Every object must have its starting rotation before
 * the component is added, since the steps count from it.
 */
#include "framework/ui/DiscreteRotator.h"

#include "tests/framework/FrameworkFixture.h"

#include "framework/ui/Rotator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace PlexaTools::UI {
namespace {

using engine::GameObject;

class DiscreteRotatorTest : public test::FrameworkFixture {
protected:
    // The z angle in 0..360, with float noise folded away.
    static float ZAngle(const engine::Transform& t) {
        // Adding 360 before the fmod brings small negative angles into range: -4 becomes 356.
        const float z = std::fmod(t.localEulerAngles().z + 360.0f, 360.0f);
        // A value such as 359.995 is really zero with noise, and would otherwise miss an expected
        // 0 by a full turn.
        return z > 359.99f ? 0.0f : z;
    }
};

TEST_F(DiscreteRotatorTest, JumpsInStepsFromItsPhaseOnRealTime) {
    GameObject& go = *GameObject::Create("Spinner");
    go.transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 5.0f));
    go.AddComponent<DiscreteRotator>();
    // With game time stopped, only real time can move the angle.
    engine::Time::SetTimeScale(0.0f);
    struct Case {
        const char* name;
        int frames;  // of 1/8 s, in total so far
        float angle;
    };
    // Each update shows the time before its own frame is added: 60 deg/s in 10 degree steps.
    const Case cases[] = {
        {"first frame shows the phase", 1, 5.0f},
        {"an eighth of a second: no step yet", 2, 5.0f},
        {"a quarter: one step", 3, 15.0f},
        {"one second: six steps", 9, 65.0f},
    };
    // Carried across the cases because their frame counts are running totals; the last case adds
    // six frames to the three already run.
    int stepped = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (; stepped < c.frames; ++stepped) {
            engine::Engine::Step(0.125);
        }
        EXPECT_NEAR(ZAngle(go.transform()), c.angle, 1e-3f);
    }
}

TEST_F(DiscreteRotatorTest, ZeroSpeedLeavesTheRotationAlone) {
    GameObject& go = *GameObject::Create("Spinner");
    const engine::Quaternion start = engine::Quaternion::Euler(10.0f, 20.0f, 30.0f);
    go.transform().SetLocalRotation(start);
    go.AddComponent<DiscreteRotator>().SetAngularSpeed(0.0f);
    for (int i = 0; i < 4; ++i) {
        engine::Engine::Step(0.125);
    }
    EXPECT_EQ(go.transform().localRotation(), start);
}

TEST_F(DiscreteRotatorTest, RotatorTurnsAFixedAngleEachFrameWhateverItsLength) {
    GameObject& go = *GameObject::Create("Wheel");
    go.AddComponent<Rotator>().SetSpeed(-2.0f);
    engine::Engine::Step(0.01);
    engine::Engine::Step(0.5);
    // Two frames at -2 give -4, read as 356, although the frames last 0.01 s and 0.5 s.
    EXPECT_NEAR(ZAngle(go.transform()), 356.0f, 1e-3f);
}

}  // namespace
}  // namespace PlexaTools::UI
