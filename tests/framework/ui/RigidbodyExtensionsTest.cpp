/*
 * Checks two resets of a rigid body: one drops forces that are waiting for the next step, the
 * other also stops its movement. Both must leave the body awake.
 */
#include "framework/ui/RigidbodyExtensions.h"

#include "tests/framework/FrameworkFixture.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace PlexaTools::Extensions {
namespace {

using engine::Vector3;

class RigidbodyExtensionsTest : public test::FrameworkFixture {
protected:
    engine::Rigidbody& MakeBody() {
        auto& body = engine::GameObject::Create("Body")->AddComponent<engine::Rigidbody>();
        // Without gravity, any velocity after a step can only come from what the test applied.
        body.SetUseGravity(false);
        return body;
    }
};

TEST_F(RigidbodyExtensionsTest, PendingForcesAreDroppedAndTheBodyStaysAwake) {
    engine::Rigidbody& body = MakeBody();
    body.AddForce({100.0f, 0.0f, 0.0f});
    RigidbodyExtensions::ResetAllForces(body);
    EXPECT_FALSE(body.IsSleeping());
    // A force acts at the next step, so one that was still pending would show as velocity along x.
    Step();
    EXPECT_EQ(body.velocity(), Vector3::zero());
}

TEST_F(RigidbodyExtensionsTest, MovementIsStoppedAsWell) {
    engine::Rigidbody& body = MakeBody();
    body.SetVelocity({1.0f, 2.0f, 3.0f});
    body.SetAngularVelocity({0.5f, 0.0f, 0.0f});
    RigidbodyExtensions::ResetAllForcesAndMovement(body);
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_EQ(body.velocity(), Vector3::zero());
    EXPECT_EQ(body.angularVelocity(), Vector3::zero());
    // The step shows that nothing left over sets the body moving again.
    Step();
    EXPECT_EQ(body.velocity(), Vector3::zero());
}

}  // namespace
}  // namespace PlexaTools::Extensions
