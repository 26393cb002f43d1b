/*
 * Checks how fluid colliders are registered and which solid shape they stand for. An index leads
 * back to its owner while that owner lives, and then to null for good, so a stale index cannot
 * reach a newer collider. The last test lets a drop fall to show that a disabled source does not
 * hold liquid.
 */
#include "engine/fluid/FluidCollider.h"

#include "engine/fluid/FluidColliderWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/fluid/FluidTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// The shared fluid scene.
class FluidColliderTest : public test::FluidFixture {};

TEST_F(FluidColliderTest, WorldMapsIndicesToLiveOwners) {
    FluidCollider& first = AddSolidBox("first", Vector3::zero(), Vector3::one());
    FluidCollider& second = AddSolidBox("second", {3.0f, 0.0f, 0.0f}, Vector3::one());
    EXPECT_NE(first.index(), second.index());
    EXPECT_EQ(FluidColliderWorld::Owner(first.index()), &first);
    EXPECT_EQ(FluidColliderWorld::Owner(second.index()), &second);
    EXPECT_EQ(FluidColliderWorld::Owner(-1), nullptr);
    // An index one past the end is answered with null, just as a negative one is.
    EXPECT_EQ(FluidColliderWorld::Owner(FluidColliderWorld::indexCount()), nullptr);

    // Saved beforehand, because the collider must not be read after its teardown.
    const int gone = first.index();
    Destroy(&first.gameObject());
    EXPECT_EQ(FluidColliderWorld::Owner(gone), nullptr);  // at once, before teardown
    Engine::Step(Step);
    FluidCollider& third = AddSolidBox("third", Vector3::zero(), Vector3::one());
    EXPECT_NE(third.index(), gone);  // never reused
    EXPECT_EQ(FluidColliderWorld::Owner(gone), nullptr);
}

TEST_F(FluidColliderTest, SourceIsTheColliderSetOrElseTheOneOnItsObject) {
    Ref<GameObject> item = GameObject::Create("item");
    auto& own = item->AddComponent<SphereCollider>();
    auto& fluid = item->AddComponent<FluidCollider>();
    EXPECT_EQ(fluid.source(), &own);

    Ref<GameObject> other = GameObject::Create("surface");
    auto& surface = other->AddComponent<BoxCollider>();
    fluid.SetSource(&surface);
    EXPECT_EQ(fluid.source(), &surface);
    // A set source that dies leaves none, not the object's own collider.
    Destroy(other);
    // The object's own collider is still alive, so falling back to it would show here.
    EXPECT_EQ(fluid.source(), nullptr);
}

TEST_F(FluidColliderTest, LiquidIgnoresDisabledColliders) {
    Configure({0.0f, -7.0f, 0.0f}, 0.0f);
    FluidCollider& box = AddSolidBox("box", {0.0f, -0.5f, 0.0f}, {2.0f, 1.0f, 2.0f});
    box.source()->SetEnabled(false);
    FluidEmitter& drop = AddEmitter("drop", {0.0f, 0.2f, 0.0f}, 1);
    ASSERT_TRUE(drop.EmitParticle(0.0f, static_cast<float>(Step)));
    Engine::RunFor(0.5, Step);
    // The box reaches from -1 to 0 in height. Half a second of free fall at 7 covers about 0.875,
    // taking the drop from 0.2 to about -0.675, a depth it could not reach if the box were solid.
    EXPECT_LT(drop.GetParticlePosition(0).y, -0.5f);
}

}  // namespace
}  // namespace engine
