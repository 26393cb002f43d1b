/*
 * Checks how a `Rigidbody` turns forces, impulses, moves and settings into motion, mostly by
 * comparing velocity or position with a value worked out by hand after a known number of 0.02 s
 * steps. `FreeBall` removes gravity and angular drag so that only the input under test acts. Tests
 * that run a table of cases restart the engine for each one. When a change shows is part of what
 * is tested: some calls take effect at once and others wait for the next step, so the reads before
 * and after `Steps` are not interchangeable.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace engine {
namespace {

class RigidbodyTest : public test::PhysicsFixture {
protected:
    // A ball of mass 2 floating free: no gravity, no drag.
    Rigidbody& FreeBall(Vector3 position = Vector3::zero()) {
        Rigidbody& body = BodyOf(Ball("Ball", position));
        // Mass 2 rather than 1, so that modes that divide by mass give other results than those
        // that do not.
        body.SetMass(2.0f);
        body.SetUseGravity(false);
        body.SetAngularDrag(0.0f);
        return body;
    }
};

TEST_F(RigidbodyTest, ForcesActOverOneStepAndImpulsesAtOnce) {
    struct Case {
        const char* name;
        ForceMode mode;
        float amount;
        float atOnce;     // velocity before the next step
        float afterStep;  // and after it: dv = F dt / m, a dt, J / m or v
    };
    // With mass 2, force 10 gives 10 * 0.02 / 2 = 0.1 and impulse 3 gives 1.5, while acceleration
    // 5 gives 0.1 and velocity change 3 stays 3 whatever the mass.
    const Case cases[] = {
        {"force", ForceMode::Force, 10.0f, 0.0f, 10.0f * Dt / 2.0f},
        {"acceleration", ForceMode::Acceleration, 5.0f, 0.0f, 5.0f * Dt},
        {"impulse", ForceMode::Impulse, 3.0f, 1.5f, 1.5f},
        {"velocity change", ForceMode::VelocityChange, 3.0f, 3.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        Rigidbody& body = FreeBall();
        body.AddForce({c.amount, 0.0f, 0.0f}, c.mode);
        EXPECT_FLOAT_EQ(body.velocity().x, c.atOnce);
        Steps(1);
        EXPECT_FLOAT_EQ(body.velocity().x, c.afterStep);
        // A force acts once: the next step leaves the velocity alone.
        Steps(1);
        EXPECT_FLOAT_EQ(body.velocity().x, c.afterStep);
        EXPECT_FLOAT_EQ(body.velocity().y, 0.0f);
    }
}

TEST_F(RigidbodyTest, TorqueTurnsByTheInertia) {
    Rigidbody& body = FreeBall();
    // A solid ball: I = 2/5 m r^2 = 0.2.
    body.AddTorque({0.0f, 1.0f, 0.0f}, ForceMode::Impulse);
    EXPECT_NEAR(body.angularVelocity().y, 5.0f, 1e-4f);
    // An acceleration skips the inertia: it adds 2 * 0.02 = 0.04 to the spin. Divided by 0.2 it
    // would add 0.2.
    body.AddTorque({0.0f, 2.0f, 0.0f}, ForceMode::Acceleration);
    Steps(1);
    EXPECT_NEAR(body.angularVelocity().y, 5.0f + 2.0f * Dt, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresForcesAndImpulses) {
    Rigidbody& body = FreeBall({1.0f, 2.0f, 3.0f});
    body.SetIsKinematic(true);
    body.AddForce({100.0f, 0.0f, 0.0f});
    body.AddForce({100.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    body.AddTorque({0.0f, 100.0f, 0.0f}, ForceMode::VelocityChange);
    // Gravity is on as well, so the body has one more reason to move that it must ignore.
    body.SetUseGravity(true);
    Steps(5);
    EXPECT_TRUE(test::Near(body.velocity(), Vector3::zero(), 0.0f));
    // Zero tolerance: a kinematic body must not drift at all.
    EXPECT_TRUE(test::Near(body.position(), {1.0f, 2.0f, 3.0f}, 0.0f));
}

TEST_F(RigidbodyTest, MovePositionAppliesAtTheNextStep) {
    struct Case {
        const char* name;
        bool kinematic;
        Vector3 expected;  // a dynamic body keeps its velocity from the new place
    };
    const Case cases[] = {
        {"kinematic", true, {5.0f, 0.0f, 0.0f}},
        {"dynamic", false, {5.0f + 1.0f * Dt, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        Rigidbody& body = FreeBall();
        body.SetIsKinematic(c.kinematic);
        body.SetVelocity({1.0f, 0.0f, 0.0f});
        body.MovePosition({5.0f, 0.0f, 0.0f});
        // The move is only a request until the next step; body and transform both still report the
        // old place.
        EXPECT_TRUE(test::Near(body.position(), Vector3::zero(), 0.0f));
        EXPECT_TRUE(test::Near(body.transform().position(), Vector3::zero(), 0.0f));
        Steps(1);
        // The dynamic body is placed at 5 and then travels 1 * 0.02 in the same step, giving 5.02.
        // The kinematic one lands on 5 exactly, with no velocity added.
        EXPECT_TRUE(test::Near(body.position(), c.expected, 1e-5f));
        EXPECT_TRUE(test::Near(body.transform().position(), c.expected, 1e-5f));
    }
}

TEST_F(RigidbodyTest, KinematicSweepPushesWhatItMeets) {
    Floor();
    GameObject& pusher = StaticBox("Pusher", {-2.0f, 0.5f, 0.0f}, Vector3::one());
    Rigidbody& paddle = pusher.AddComponent<Rigidbody>();
    paddle.SetIsKinematic(true);
    GameObject& ball = Ball("Ball", {0.0f, 0.5f, 0.0f});
    Steps(5);
    for (int i = 1; i <= 20; ++i) {
        // Twenty moves of 0.1 take the paddle from -2 to 0. Box and ball touch at a centre
        // distance of 1, so contact begins about half way. Each move needs its own step, as it is
        // applied there.
        paddle.MovePosition({-2.0f + 0.1f * static_cast<float>(i), 0.5f, 0.0f});
        Steps(1);
    }
    EXPECT_GT(ball.transform().position().x, 0.4f);
    EXPECT_GT(BodyOf(ball).velocity().x, 0.0f);
}

TEST_F(RigidbodyTest, ExplosionFallsOffWithDistance) {
    struct Case {
        const char* name;
        Vector3 position;
        float radius;
        float upwards;
        Vector3 velocity;  // impulse 100 on mass 2
    };
    // The strength is 1 - distance / radius: at 2.5 of 10 it is 0.75, and 100 * 0.75 / 2 = 37.5.
    // Distance is taken to the centre of the ball, not its surface, so at 10 nothing is left
    // although the ball reaches in to 9.5. The lowered centre gives half strength, 25, split by
    // the direction into 20 and 15.
    const Case cases[] = {
        {"a quarter of the way", {2.5f, 0.0f, 0.0f}, 10.0f, 0.0f, {37.5f, 0.0f, 0.0f}},
        {"half way", {0.0f, 0.0f, -5.0f}, 10.0f, 0.0f, {0.0f, 0.0f, -25.0f}},
        {"on the edge", {10.0f, 0.0f, 0.0f}, 10.0f, 0.0f, {0.0f, 0.0f, 0.0f}},
        {"beyond the radius", {12.0f, 0.0f, 0.0f}, 10.0f, 0.0f, {0.0f, 0.0f, 0.0f}},
        {"radius 0: full force anywhere", {0.0f, 50.0f, 0.0f}, 0.0f, 0.0f, {0.0f, 50.0f, 0.0f}},
        // Centre lowered to (0, -3, 0): distance 5, direction (0.8, 0.6, 0).
        {"lowered centre", {4.0f, 0.0f, 0.0f}, 10.0f, 3.0f, {20.0f, 15.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        Rigidbody& body = FreeBall(c.position);
        body.AddExplosionForce(100.0f, Vector3::zero(), c.radius, c.upwards, ForceMode::Impulse);
        // Read without a step, because an impulse changes the velocity at once.
        EXPECT_TRUE(test::Near(body.velocity(), c.velocity, 1e-4f));
    }
}

TEST_F(RigidbodyTest, SleepClearsForcesAndVelocityUntilWoken) {
    Rigidbody& body = BodyOf(Ball("Ball", {0.0f, 5.0f, 0.0f}));
    body.SetVelocity({3.0f, 0.0f, 0.0f});
    body.AddForce({0.0f, 500.0f, 0.0f});
    // Drops both the velocity and the force still waiting for a step.
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_TRUE(test::Near(body.velocity(), Vector3::zero(), 0.0f));
    Steps(10);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_TRUE(test::Near(body.position(), {0.0f, 5.0f, 0.0f}, 0.0f));

    body.WakeUp();
    Steps(1);
    EXPECT_FALSE(body.IsSleeping());
    // Exactly one step of gravity: had the force of 500 survived the sleep, the ball would be
    // going up.
    EXPECT_FLOAT_EQ(body.velocity().y, -9.81f * Dt);
}

TEST_F(RigidbodyTest, RestingBodyFallsAsleepAndAForceWakesIt) {
    Floor();
    Rigidbody& body = BodyOf(Ball("Ball", {0.0f, 0.6f, 0.0f}));
    Steps(5);
    // Falling 0.1 takes about 0.14 s, or seven steps, so after five the ball has not landed.
    EXPECT_FALSE(body.IsSleeping());  // still dropping the last 0.1
    Steps(60);
    EXPECT_TRUE(body.IsSleeping());
    body.AddForce({0.0f, 0.0f, 10.0f}, ForceMode::Impulse);
    // Awake already, before any step has run.
    EXPECT_FALSE(body.IsSleeping());
}

TEST_F(RigidbodyTest, GravityAppliesFromTheNextStep) {
    EXPECT_TRUE(test::Near(Physics::gravity(), {0.0f, -9.81f, 0.0f}, 0.0f));
    Rigidbody& body = BodyOf(Ball("Ball", Vector3::zero()));
    // Gravity is an acceleration, so a mass of 3 must not change the result.
    body.SetMass(3.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(body.velocity().y, -9.81f * Dt);
    Physics::SetGravity({1.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_FLOAT_EQ(body.velocity().x, 1.0f * Dt);
    // The new gravity replaces the old one for later steps but leaves the speed already gained.
    EXPECT_FLOAT_EQ(body.velocity().y, -9.81f * Dt);
}

TEST_F(RigidbodyTest, TransformWritesTeleportTheBody) {
    Rigidbody& body = FreeBall();
    body.SetVelocity({1.0f, 0.0f, 0.0f});
    body.transform().SetPosition({10.0f, 0.0f, 0.0f});
    Steps(1);
    // The step starts from the written pose and adds 1 * 0.02, giving 10.02. The velocity survives
    // the teleport; a lost write would leave the body near 0.02.
    EXPECT_TRUE(test::Near(body.position(), {10.0f + Dt, 0.0f, 0.0f}, 1e-5f));
    body.SetPosition({-3.0f, 0.0f, 0.0f});
    // Setting the position on the body reaches the transform too, with no step in between.
    EXPECT_TRUE(test::Near(body.position(), {-3.0f, 0.0f, 0.0f}, 0.0f));
    EXPECT_TRUE(test::Near(body.transform().position(), {-3.0f, 0.0f, 0.0f}, 0.0f));
}

TEST_F(RigidbodyTest, KinematicChildFollowsItsParentAndDynamicChildKeepsItsPose) {
    Floor();
    GameObject& cup = *GameObject::Create("Cup").get();
    cup.transform().SetPosition({0.0f, 1.0f, 0.0f});
    GameObject& ice = StaticBox("Ice", Vector3::zero(), {2.0f, 0.2f, 2.0f});
    ice.transform().SetParent(&cup.transform(), false);
    // The cup itself has no body: moving it reaches the ice only through the transform hierarchy.
    Rigidbody& iceBody = ice.AddComponent<Rigidbody>();
    iceBody.SetIsKinematic(true);
    GameObject& drifter = Ball("Drifter", Vector3::zero(), 0.1f);
    drifter.transform().SetParent(&cup.transform(), false);
    drifter.transform().SetLocalPosition({5.0f, 0.0f, 0.0f});
    BodyOf(drifter).SetUseGravity(false);
    // The ice centred at 1 has its top at 1.1, so a ball of radius 0.5 starts at rest on it at
    // 1.6.
    GameObject& rider = Ball("Rider", {0.0f, 1.6f, 0.0f});
    Steps(30);

    for (int i = 1; i <= 20; ++i) {
        // Raises the cup by 0.02 per step, from 1 to 1.4 in all.
        cup.transform().SetPosition({0.0f, 1.0f + 0.02f * static_cast<float>(i), 0.0f});
        Steps(1);
    }

    EXPECT_TRUE(test::Near(iceBody.position(), {0.0f, 1.4f, 0.0f}, 1e-5f));
    // The rider is lifted by being pushed out of the rising ice, a little behind it.
    EXPECT_NEAR(rider.transform().position().y, 1.4f + 0.1f + 0.5f, 0.1f);
    // The drifter keeps its world height of 1 and does not rise with the cup: for a dynamic child
    // the physics pose wins over the parent's motion.
    EXPECT_TRUE(test::Near(drifter.transform().position(), {5.0f, 1.0f, 0.0f}, 1e-4f));
}

TEST_F(RigidbodyTest, ConstraintsFreezeChosenAxes) {
    Floor();
    GameObject& ball = Ball("Ball", {0.0f, 3.0f, 0.0f});
    Rigidbody& body = BodyOf(ball);
    body.SetConstraints(RigidbodyConstraints::FreezePositionY |
                        RigidbodyConstraints::FreezeRotation);
    body.SetVelocity({1.0f, 5.0f, 0.0f});
    body.AddTorque({0.0f, 0.0f, 10.0f}, ForceMode::Impulse);
    // Ten steps at speed 1 cover 0.2 along x. The upward speed of 5 and gravity both act on the
    // frozen axis, so the height stays at 3.
    Steps(10);
    EXPECT_FLOAT_EQ(ball.transform().position().y, 3.0f);
    EXPECT_NEAR(ball.transform().position().x, 10.0f * Dt, 1e-4f);
    EXPECT_TRUE(test::Near(body.angularVelocity(), Vector3::zero(), 0.0f));
}

TEST_F(RigidbodyTest, ContinuousModesStopFastBodiesAtThinWalls) {
    struct Case {
        const char* name;
        CollisionDetectionMode mode;
        bool passesThrough;
    };
    const Case cases[] = {
        {"discrete", CollisionDetectionMode::Discrete, true},
        {"continuous", CollisionDetectionMode::Continuous, false},
        {"continuous dynamic", CollisionDetectionMode::ContinuousDynamic, false},
        {"continuous speculative", CollisionDetectionMode::ContinuousSpeculative, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        StaticBox("Wall", {0.0f, 0.0f, 5.0f}, {4.0f, 4.0f, 0.05f});
        Rigidbody& body = BodyOf(Ball("Bullet", Vector3::zero(), 0.1f));
        body.SetUseGravity(false);
        body.SetCollisionDetectionMode(c.mode);
        body.SetIsKinematic(true);  // any mode goes with kinematic, quietly
        body.SetIsKinematic(false);
        // At 150 a step covers 3, so a discrete body is at z = 3 and then 6 and never overlaps the
        // wall, which is 0.05 thick at 5. The other modes must catch the crossing between the two
        // positions.
        body.SetVelocity({0.0f, 0.0f, 150.0f});
        Steps(5);
        EXPECT_EQ(body.position().z > 5.0f, c.passesThrough);
    }
}

TEST_F(RigidbodyTest, BadMassIsRefusedWithOneLine) {
    Rigidbody& body = FreeBall();
    // Created before the bad call so that it catches the message.
    LogCapture log;
    body.SetMass(0.0f);
    // The refused value leaves the mass from `FreeBall` in place.
    EXPECT_FLOAT_EQ(body.mass(), 2.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace engine
