/*
 * Checks how a joint drags another object towards itself: a clamped fraction of the remaining gap
 * each frame, nothing when the gap is tiny, and the whole way at once on Sync().
 */
#include "framework/ui/PullJoint.h"

#include "tests/framework/FrameworkFixture.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace PlexaTools {
namespace {

using engine::GameObject;
using engine::Vector3;

class PullJointTest : public test::FrameworkFixture {
protected:
    PullJoint& Make(Vector3 pulledAt) {
        auto& joint = GameObject::Create("Joint")->AddComponent<PullJoint>();
        pulled = &GameObject::Create("Pulled")->transform();
        pulled->SetPosition(pulledAt);
        joint.SetPulledObject(pulled);
        return joint;
    }

    engine::Transform* pulled = nullptr;
};

TEST_F(PullJointTest, SpeedIsClampedAndClosesThatFractionOfTheGapPerFrame) {
    struct Case {
        const char* name;
        float speed;
        float stored;
        float xAfterOneFrame;  // from 10 towards 0
    };
    const Case cases[] = {
        {"too fast jumps onto the joint", 5.0f, 1.0f, 0.0f},
        {"zero becomes the slowest", 0.0f, 0.01f, 9.9f},
        {"half", 0.5f, 0.5f, 5.0f},
    };
    // The object starts 10 away from a joint at the origin. A speed of 0 is raised to 0.01, so one
    // frame closes 10 * 0.01 = 0.1 and leaves 9.9.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        PullJoint& joint = Make({10.0f, 0.0f, 0.0f});
        joint.SetSpeed(c.speed);
        EXPECT_FLOAT_EQ(joint.Speed(), c.stored);
        Step();
        EXPECT_NEAR(pulled->position().x, c.xAfterOneFrame, 1e-4f);
    }
}

TEST_F(PullJointTest, ACloseObjectStaysAndSyncSnapsIt) {
    PullJoint& joint = Make({0.005f, 0.0f, 0.0f});
    // At speed 1 a frame would close the whole gap, so staying at 0.005 shows that the distance,
    // not the speed, holds it.
    joint.SetSpeed(1.0f);
    Step();
    EXPECT_FLOAT_EQ(pulled->position().x, 0.005f);

    joint.transform().SetPosition({3.0f, 4.0f, 5.0f});
    // No frame is stepped here: Sync() moves the object itself.
    joint.Sync();
    EXPECT_EQ(pulled->position(), Vector3(3.0f, 4.0f, 5.0f));
}

}  // namespace
}  // namespace PlexaTools
