/*
 * Checks that a scene created with local physics is a world of its own: its bodies move, touch and
 * answer queries apart from the main scene's. `Steps` and `Engine::Step` drive the main world,
 * while a local one advances only through `Simulate` on its handle, with hooks running inside that
 * call. The tests also follow an object from one world to the other, a handle that outlives its
 * scene, and a hook that steps its own scene again.
 */
#include "engine/physics/PhysicsScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Steps its own physics scene once from inside its first stay, as a hook that predicts would.
class SteppingRecorder : public test::ContactRecorder {
public:
    SteppingRecorder(test::ContactTrace& trace, Scene& scene)
        : ContactRecorder(trace, "Gate"), scene_(&scene) {}

    void OnTriggerStay(Ref<Collider> other) override {
        // Noted before the nested step, so the trace shows the outer event ahead of those it
        // causes.
        ContactRecorder::OnTriggerStay(other);
        if (!stepped_) {
            // Must be set before `Simulate`, which calls this same hook again; set afterwards, the
            // calls would nest without end.
            stepped_ = true;
            scene_->physicsScene().Simulate(0.02f);
        }
    }

private:
    Scene* scene_;  // outlives the recorder, which is one of its objects
    bool stepped_ = false;
};

class PhysicsSceneTest : public test::PhysicsFixture {
protected:
    // Creates a new scene on every call, so a test calls it once and keeps the reference.
    Scene& Local() { return Scenes::Create("Prediction", PhysicsMode::Local3D); }
};

TEST_F(PhysicsSceneTest, ScenesWithoutTheirOwnPhysicsShareTheMainOne) {
    Scene& plain = Scenes::Create("Plain");
    Scene& local = Local();
    EXPECT_EQ(plain.physicsScene(), Physics::defaultScene());
    EXPECT_EQ(Scenes::active().physicsScene(), Physics::defaultScene());
    EXPECT_FALSE(local.physicsScene() == Physics::defaultScene());
    EXPECT_EQ(local.physicsScene(), local.physicsScene());
    EXPECT_TRUE(local.physicsScene().IsValid());
    // A default-constructed handle belongs to no scene.
    EXPECT_FALSE(PhysicsScene().IsValid());
}

TEST_F(PhysicsSceneTest, LocalSceneMovesOnlyBySimulateAndCallsBackDuringIt) {
    GameObject& mainBall = Ball("Main", {0.0f, 10.0f, 0.0f});
    Scene& local = Local();
    // The gate spans y 8.75 to 9.25. A ball of radius 0.25 falling from 10 enters once its centre
    // is below 9.5, after about 16 steps, and leaves below 8.5, after about 28, so sixty steps
    // cover both.
    GameObject& gate = StaticBox("Gate", {0.0f, 9.0f, 0.0f}, {2.0f, 0.5f, 2.0f}, &local);
    gate.GetComponent<BoxCollider>()->SetIsTrigger(true);
    Record(gate, "Gate");
    GameObject& localBall = Ball("Ball", {0.0f, 10.0f, 0.0f}, 0.25f, &local);

    Steps(10);
    EXPECT_FLOAT_EQ(localBall.transform().position().y, 10.0f);
    EXPECT_LT(mainBall.transform().position().y, 10.0f);
    EXPECT_TRUE(contacts.empty());

    // Sixty steps inside one call site, as a drag event does; the enter arrives inside the call
    // whose step produced it.
    const float mainHeight = mainBall.transform().position().y;
    int enteredAt = -1;
    for (int i = 0; i < 60; ++i) {
        local.physicsScene().Simulate(Dt);
        if (enteredAt < 0 && !contacts.empty()) {
            enteredAt = i;
        }
    }
    // Fails for -1, meaning no event came, and also for 0, because the ball is still well above
    // the gate in the first call.
    ASSERT_GT(enteredAt, 0);
    EXPECT_EQ(contacts.front(), "Gate.TriggerEnter(Ball)");
    EXPECT_EQ(contacts.back(), "Gate.TriggerExit(Ball)");
    EXPECT_LT(localBall.transform().position().y, 8.0f);
    // The sixty local steps must not have moved the main world either.
    EXPECT_FLOAT_EQ(mainBall.transform().position().y, mainHeight);
}

TEST_F(PhysicsSceneTest, BodiesOfTwoScenesNeverTouch) {
    Scene& local = Local();
    Floor(0.0f, &local);
    // Both balls start at the same spot, but the floor is in the local scene only.
    GameObject& mainBall = Ball("Main", {0.0f, 0.6f, 0.0f});
    GameObject& localBall = Ball("Local", {0.0f, 0.6f, 0.0f}, 0.5f, &local);
    for (int i = 0; i < 30; ++i) {
        Engine::Step(Dt);
        local.physicsScene().Simulate(Dt);
    }
    // Thirty steps of free fall cover about 1.8, which takes this ball from 0.6 to about -1.2. Its
    // top is then near -0.7, below the end of the main-scene ray at y = -0.5, so that ray finds
    // nothing.
    EXPECT_LT(mainBall.transform().position().y, -1.0f);
    EXPECT_NEAR(localBall.transform().position().y, 0.5f, 0.02f);
    // Queries look at one world each.
    EXPECT_FALSE(Physics::Raycast(Ray({0.0f, 5.0f, 0.0f}, Vector3::down()), 5.5f));
    EXPECT_TRUE(local.physicsScene().Raycast(Ray({0.0f, 5.0f, 0.0f}, Vector3::down()), 5.5f));
}

TEST_F(PhysicsSceneTest, ObjectMovedIntoLocalSceneTakesItsBody) {
    GameObject& ball = Ball("Ball", {0.0f, 10.0f, 0.0f});
    Steps(1);
    const float before = ball.transform().position().y;
    Scene& local = Local();
    Scenes::MoveToScene(ball, local);

    // The engine's steps no longer move the ball: its body has left the main world, and so has its
    // collider, as the ray below shows.
    Steps(5);
    EXPECT_FLOAT_EQ(ball.transform().position().y, before);
    EXPECT_FALSE(Physics::Raycast(Ray({0.0f, 20.0f, 0.0f}, Vector3::down())));
    local.physicsScene().Simulate(Dt);
    EXPECT_LT(ball.transform().position().y, before);
    EXPECT_TRUE(local.physicsScene().Raycast(Ray({0.0f, 20.0f, 0.0f}, Vector3::down())));
}

TEST_F(PhysicsSceneTest, UnloadedSceneLeavesItsHandleInvalid) {
    Scene& local = Local();
    Ball("Ball", Vector3::zero(), 0.5f, &local);
    // A copy of the handle, kept past the life of its scene.
    const PhysicsScene handle = local.physicsScene();
    handle.Simulate(Dt);
    Scenes::UnloadAsync(local);
    // The unload is asynchronous, so the engine gets two frames to finish it.
    Steps(2);
    EXPECT_FALSE(handle.IsValid());
    // Stepping a dead handle throws `UsageError`, whereas `IsValid` can still be asked.
    EXPECT_THROW(handle.Simulate(Dt), UsageError);
    EXPECT_TRUE(Physics::defaultScene().IsValid());
}

// A hook that steps its own scene again gets that step's events inside the call; the step it
// was called from then goes on with its own events.
TEST_F(PhysicsSceneTest, HookSteppingItsOwnSceneAgainGetsBothStepsInOrder) {
    Scene& local = Local();
    Floor(0.0f, &local);
    GameObject& gate = StaticBox("Gate", {0.0f, 0.5f, 0.0f}, {4.0f, 1.0f, 2.0f}, &local);
    gate.GetComponent<BoxCollider>()->SetIsTrigger(true);
    Ball("Left", {-1.0f, 0.25f, 0.0f}, 0.25f, &local);
    Ball("Right", {1.0f, 0.25f, 0.0f}, 0.25f, &local);
    // Uses up the enter events before the recorder exists, so the next step brings stays only.
    local.physicsScene().Simulate(Dt);
    gate.AddComponent<SteppingRecorder>(contacts, local);

    local.physicsScene().Simulate(Dt);

    // The order is outer Left, then inner Left and inner Right from the nested step, then outer
    // Right. Queued or dropped inner events would give a different trace.
    EXPECT_EQ(contacts, (test::ContactTrace{"Gate.TriggerStay(Left)", "Gate.TriggerStay(Left)",
                                            "Gate.TriggerStay(Right)", "Gate.TriggerStay(Right)"}));
}

}  // namespace
}  // namespace engine
