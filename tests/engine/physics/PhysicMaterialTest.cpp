/*
 * Checks how the surface settings of two touching colliders merge, first as plain arithmetic
 * through `PhysicMaterial::Combine` and then through motion in a running engine. The motion tests
 * build a material asset, hang it on a collider lying on or falling to a floor with no material
 * set, and judge the outcome by speed or height after a number of fixed steps.
 */
#include "engine/physics/PhysicMaterial.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Combine = PhysicMaterialCombine;

class PhysicMaterialTest : public test::PhysicsFixture {};

TEST_F(PhysicMaterialTest, StrongerCombineModeWins) {
    struct Case {
        Combine a;
        Combine b;
        float expected;  // for values 0.2 and 0.8
    };
    const Case cases[] = {
        {Combine::Average, Combine::Average, 0.5f},   {Combine::Average, Combine::Minimum, 0.2f},
        {Combine::Multiply, Combine::Minimum, 0.16f}, {Combine::Multiply, Combine::Maximum, 0.8f},
        {Combine::Maximum, Combine::Average, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.a) * 10 + static_cast<int>(c.b));
        // The results rank the modes Average, Minimum, Multiply, Maximum from weakest to
        // strongest: Multiply beats Minimum, so 0.2 * 0.8 = 0.16 is expected and not 0.2. The
        // second call swaps both sides, since the result must not depend on which collider comes
        // first.
        EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, c.a, 0.8f, c.b), c.expected);
        EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.8f, c.b, 0.2f, c.a), c.expected);
    }
}

TEST_F(PhysicMaterialTest, FrictionlessBoxSlidesAndDefaultOneStops) {
    struct Case {
        const char* name;
        float friction;
        bool slides;
    };
    const Case cases[] = {{"friction 0", 0.0f, true}, {"default", 0.6f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        PhysicMaterial& ice = Assets::Create<PhysicMaterial>("Ice");
        ice.SetDynamicFriction(c.friction);
        ice.SetStaticFriction(c.friction);
        ice.SetFrictionCombine(Combine::Minimum);
        Floor();
        GameObject& puck = StaticBox("Puck", {0.0f, 0.25f, 0.0f}, {0.5f, 0.5f, 0.5f});
        puck.GetComponent<Collider>()->SetSharedMaterial(&ice);
        // Adding the body after the collider turns the static box into a dynamic one.
        Rigidbody& body = puck.AddComponent<Rigidbody>();
        Steps(5);
        body.SetVelocity({2.0f, 0.0f, 0.0f});
        // Fifty steps are one second. Friction 0.6 slows the puck by about 5.9 per second squared,
        // so a speed of 2 is gone after roughly 17 steps.
        Steps(50);
        EXPECT_EQ(body.velocity().x > 1.9f, c.slides);
        EXPECT_EQ(body.velocity().x < 0.01f, !c.slides);
    }
}

TEST_F(PhysicMaterialTest, BouncyBallComesBackUp) {
    PhysicMaterial& rubber = Assets::Create<PhysicMaterial>("Rubber");
    rubber.SetBounciness(1.0f);
    rubber.SetBounceCombine(Combine::Maximum);
    Floor();
    GameObject& ball = Ball("Ball", {0.0f, 2.0f, 0.0f});
    ball.GetComponent<Collider>()->SetSharedMaterial(&rubber);
    float lowest = 2.0f;
    float highestAfter = 0.0f;
    for (int i = 0; i < 80; ++i) {
        Steps(1);
        const float y = ball.transform().position().y;
        if (y < lowest) {
            lowest = y;
        } else if (lowest < 0.6f) {
            highestAfter = std::max(highestAfter, y);
        }
    }
    EXPECT_LT(lowest, 0.6f);
    EXPECT_GT(highestAfter, 1.5f);
}

}  // namespace
}  // namespace engine
