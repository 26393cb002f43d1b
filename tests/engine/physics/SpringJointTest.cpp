/*
 * Drives a spring joint against a fixed anchor at the origin and checks the motion it gives a
 * body. One test runs a single step for three start distances and looks at the sign of the
 * velocity; the other runs 400 steps and looks at where the weight comes to rest. Both set the
 * anchor by hand after turning automatic anchoring off.
 */
#include "engine/physics/SpringJoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class SpringJointTest : public test::PhysicsFixture {};

TEST_F(SpringJointTest, PullsBeyondTheFarEndAndPushesInsideTheNearOne) {
    struct Case {
        const char* name;
        float startX;     // the body's distance from the fixed anchor at the origin
        float direction;  // sign of the velocity the spring gives it
    };
    const Case cases[] = {
        {"beyond max", 3.0f, -1.0f},
        {"inside min", 0.2f, 1.0f},
        {"within the range", 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        GameObject& weight = Ball("Weight", {c.startX, 0.0f, 0.0f}, 0.1f);
        Rigidbody& body = BodyOf(weight);
        // Without gravity or damping the spring alone can change the velocity, so the case within
        // the range can expect 0.
        body.SetUseGravity(false);
        SpringJoint& spring = weight.AddComponent<SpringJoint>();
        spring.SetAutoConfigureConnectedAnchor(false);
        spring.SetConnectedAnchor(Vector3::zero());
        spring.SetSpring(50.0f);
        spring.SetDamper(0.0f);
        spring.SetMinDistance(0.5f);
        spring.SetMaxDistance(2.0f);
        Steps(1);
        const float vx = body.velocity().x;
        if (c.direction == 0.0f) {
            EXPECT_FLOAT_EQ(vx, 0.0f);
        } else {
            // Positive just when the signs agree: from 3.0, past the far end at 2.0, a pull gives
            // a negative vx, and times -1 that is above 0.
            EXPECT_GT(vx * c.direction, 0.0f);
        }
    }
}

TEST_F(SpringJointTest, HangingWeightSettlesWhereSpringMeetsGravity) {
    GameObject& weight = Ball("Weight", {0.0f, -1.0f, 0.0f}, 0.1f);
    SpringJoint& spring = weight.AddComponent<SpringJoint>();
    spring.SetAutoConfigureConnectedAnchor(false);
    spring.SetConnectedAnchor(Vector3::zero());
    spring.SetSpring(100.0f);
    spring.SetDamper(5.0f);
    spring.SetMaxDistance(1.0f);
    Steps(400);
    // Stretch m g / k = 0.0981 past the far end.
    EXPECT_NEAR(weight.transform().position().y, -1.0981f, 0.005f);
}

}  // namespace
}  // namespace engine
