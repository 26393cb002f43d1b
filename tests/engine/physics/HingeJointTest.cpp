#include "engine/physics/HingeJoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class HingeJointTest : public test::PhysicsFixture {
protected:
    // A door 1 wide, hinged on its left edge about the vertical, to the world.
    HingeJoint& Door() {
        GameObject& door = StaticBox("Door", {0.5f, 1.0f, 0.0f}, {1.0f, 2.0f, 0.1f});
        HingeJoint& hinge = door.AddComponent<HingeJoint>();
        hinge.SetAnchor({-0.5f, 0.0f, 0.0f});
        hinge.SetAxis(Vector3::up());
        return hinge;
    }
};

TEST_F(HingeJointTest, SpringSettlesAtItsTargetInsideTheLimits) {
    struct Case {
        const char* name;
        float target;
        bool useLimits;
        float settlesAt;
    };
    const Case cases[] = {
        {"open", 60.0f, false, 60.0f},
        {"the other way", -30.0f, false, -30.0f},
        {"beyond the limit", 60.0f, true, 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        HingeJoint& hinge = Door();
        hinge.SetUseSpring(true);
        hinge.SetSpring({20.0f, 4.0f, c.target});
        hinge.SetUseLimits(c.useLimits);
        hinge.SetLimits({-10.0f, 45.0f});
        EXPECT_FLOAT_EQ(hinge.angle(), 0.0f);

        Steps(300);

        // Bullet's solver leaves a small residue; a degree is well inside what a door needs.
        EXPECT_NEAR(hinge.angle(), c.settlesAt, 1.0f);
        EXPECT_NEAR(hinge.velocity(), 0.0f, 1.0f);
        // The hinge edge stays put while the door turns about it.
        const Transform& door = hinge.transform();
        EXPECT_TRUE(test::Near(door.TransformPoint(hinge.anchor()), {0.0f, 1.0f, 0.0f}, 0.01f));
    }
}

TEST_F(HingeJointTest, AngleIsPositiveByTheRightHandAboutTheAxis) {
    HingeJoint& hinge = Door();
    Rigidbody& body = *hinge.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetAngularDrag(0.0f);
    // Turning about the hinge edge: the centre, half a unit out, moves with it.
    body.SetAngularVelocity({0.0f, 1.0f, 0.0f});
    body.SetVelocity({0.0f, 0.0f, -0.5f});
    Steps(10);
    EXPECT_NEAR(hinge.angle(), 10.0f * Dt * 57.29578f, 0.5f);
    EXPECT_GT(hinge.velocity(), 50.0f);
}

}  // namespace
}  // namespace engine
