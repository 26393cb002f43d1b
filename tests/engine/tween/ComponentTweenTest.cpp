/*
 * Checks the tween shortcuts that drive components: a Rigidbody's position and rotation, and a
 * RectTransform's anchored position and size. Body tweens hand their value to physics, which
 * applies it in the following step, so they arrive one step later than the tween itself ends. Rect
 * tweens write straight to the component and have no such lag. The step counts in the tests follow
 * from this difference.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

class ComponentTweenTest : public test::PhysicsFixture {};

TEST_F(ComponentTweenTest, BodyMoveWritesThroughMovePositionAtTheNextStep) {
    GameObject& go = *GameObject::Create("Crate").get();
    go.AddComponent<BoxCollider>(Vector3::zero(), Vector3::one());
    Rigidbody& body = go.AddComponent<Rigidbody>();
    // Kinematic, so that the body goes where it is told and gravity does not add to the measured
    // position.
    body.SetIsKinematic(true);
    Tween::BodyMove(body, {1.0f, 0.0f, 0.0f}, 0.1f).SetEase(Ease::Linear);

    // Frame 1 writes the first target after its physics step, so the body has not moved yet.
    Steps(1);
    EXPECT_NEAR(body.position().x, 0.0f, 1e-5f);
    // One step is a fifth of the 0.1 s tween, so the value written in frame 1 is 0.2, and the
    // physics step of frame 2 applies it.
    Steps(1);
    EXPECT_NEAR(body.position().x, 0.2f, 1e-4f);
    // Six steps in all: five for the tween to reach 1.0 and one more for physics to apply the last
    // target.
    Steps(4);
    EXPECT_NEAR(body.position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(go.transform().position().x, 1.0f, 1e-4f);
}

TEST_F(ComponentTweenTest, BodyRotateEndsOnTheTargetRotation) {
    GameObject& go = *GameObject::Create("Lid").get();
    go.AddComponent<BoxCollider>(Vector3::zero(), Vector3::one());
    Rigidbody& body = go.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    Tween::BodyRotate(body, {0.0f, 90.0f, 0.0f}, 0.1f);
    // Five steps finish the tween and a sixth applies it, so seven leave one to spare. Only the
    // end is checked, so the default ease does not matter.
    Steps(7);
    EXPECT_TRUE(body.rotation() == Quaternion::Euler(0.0f, 90.0f, 0.0f));
}

TEST_F(ComponentTweenTest, RectShortcutsEndExactlyAndDieWithTheirRect) {
    GameObject& go = *GameObject::Create("Panel").get();
    RectTransform& rect = go.AddComponent<RectTransform>();
    Tween::AnchorPos(rect, {100.0f, 50.0f}, 0.1f);
    Tween::SizeDelta(rect, {300.0f, 40.0f}, 0.1f);
    // Five steps are enough here, since no physics step lies between the tween and the rect.
    Steps(5);
    // Compared without tolerance: a finished tween must sit on its end value.
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{100.0f, 50.0f}));
    EXPECT_EQ(rect.sizeDelta(), (Vector2{300.0f, 40.0f}));

    // Long enough to be still running when its object is destroyed; otherwise it would be inactive
    // simply because it had ended.
    const TweenRef pending = Tween::AnchorPos(rect, {0.0f, 0.0f}, 1.0f);
    Destroy(&go);
    // Gives the engine a frame to deal with the destroyed object. The reference can still be asked
    // afterwards and reports the tween as inactive.
    Steps(1);
    EXPECT_FALSE(pending.IsActive());
}

}  // namespace
}  // namespace engine
