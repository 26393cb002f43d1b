/*
 * Applies the game's layer matrix to the physics engine and checks it twice: by asking for the
 * ignore flag of chosen layer pairs, and by letting two balls drop onto a wall. Apply has to run
 * before either check, since both read the state it leaves in Physics.
 */
#include "game/flow/LayerCollisionMatrix.h"

#include "game/shared/Layers.h"

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::GameObject;
using engine::Physics;

using LayerCollisionMatrixTest = engine::test::PhysicsFixture;

TEST_F(LayerCollisionMatrixTest, SwitchesOffOnlyTheQueryOnlyAndWallPairs) {
    LayerCollisionMatrix::Apply();
    struct Case {
        int a;
        int b;
        bool ignored;
    };
    // The wall and collected item pair stands in both orders, because the flag must not depend on
    // which layer is named first.
    const Case cases[] = {
        {Layers::RoomWalls, Layers::CollectedItems, true},
        {Layers::CollectedItems, Layers::RoomWalls, true},
        {Layers::IgnorePhysics, Layers::Default, true},
        {Layers::IgnorePhysics, Layers::RoomWalls, true},
        {Layers::IgnorePhysics, Layers::IgnorePhysics, true},
        {Layers::RaycasterOnly, Layers::Default, true},
        {Layers::RaycasterOnly, Layers::CollectedItems, true},
        {Layers::Default, Layers::Default, false},
        {Layers::Default, Layers::RoomWalls, false},
        {Layers::Default, Layers::CollectedItems, false},
        {Layers::CollectedItems, Layers::CollectedItems, false},
        {Layers::IgnoreInput, Layers::Default, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "-" + std::to_string(c.b));
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(c.a, c.b), c.ignored);
    }
}

TEST_F(LayerCollisionMatrixTest, ACollectedItemFallsThroughAWallThatHoldsATableItem) {
    LayerCollisionMatrix::Apply();
    GameObject& wall = StaticBox("Wall", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    wall.SetLayer(Layers::RoomWalls);
    GameObject& onTable = Ball("Item", {-2.0f, 1.0f, 0.0f});
    GameObject& collected = Ball("Collected", {2.0f, 1.0f, 0.0f});
    collected.SetLayer(Layers::CollectedItems);
    Steps(100);
    // The wall's top is at -0.5 + 0.5 = 0, so the resting ball's centre settles at 0.5. The
    // collected ball must get below -2, well past the wall's underside at -1.
    EXPECT_NEAR(onTable.transform().position().y, 0.5f, 0.05f);
    EXPECT_LT(collected.transform().position().y, -2.0f);
}

}  // namespace
