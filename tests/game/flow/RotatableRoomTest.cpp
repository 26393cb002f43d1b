/*
 * Checks the ring of box walls that a RotatableRoom sets up around a centre transform. Each test
 * makes a room, steps the engine once and then reads Walls(), comparing names, parents, layers,
 * sizes and poses with the expected circle. Counts of zero or less must give neither walls nor
 * child objects.
 */
#include "game/flow/RotatableRoom.h"

#include "game/shared/Layers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::test::Near;

using RotatableRoomTest = engine::test::EngineFixture;

TEST_F(RotatableRoomTest, DefaultRingStandsTwelveWallsThirtyDegreesApart) {
    GameObject& center = *GameObject::Create("Center");
    center.transform().SetPosition({2.0f, 1.0f, -3.0f});
    GameObject& roomObject = *GameObject::Create("Room");
    RotatableRoom& room = roomObject.AddComponent<RotatableRoom>();
    // The centre is set before the first step and lies away from the origin, so a ring laid around
    // the world origin or the room object would fail the offset checks.
    room.SetCenter(&center.transform());
    engine::Engine::Step(0.02f);

    const auto walls = room.Walls();
    ASSERT_EQ(walls.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const engine::BoxCollider& wall = *walls[static_cast<std::size_t>(i)];
        const engine::Transform& t = wall.transform();
        EXPECT_EQ(wall.gameObject().name(), "Wall-" + std::to_string(i));
        EXPECT_EQ(t.parent(), &roomObject.transform());
        EXPECT_EQ(wall.gameObject().layer(), Layers::IgnoreInput);
        EXPECT_TRUE(Near(wall.size(), {10.0f, 40.0f, 10.0f}));
        const Vector3 offset = t.position() - center.transform().position();
        EXPECT_NEAR(offset.magnitude(), 12.0f, 1e-4f);
        EXPECT_NEAR(offset.y, 0.0f, 1e-5f);
        // The box's depth axis points away from the centre.
        EXPECT_TRUE(Near(t.forward(), offset.normalized()));
        // With x first and z second, atan2 measures the angle from +z towards +x. It gives
        // negative values for the second half of the ring, so 360 is added before the remainder:
        // wall 9 comes out as -90 and becomes 270, which is 30 times 9.
        const float degrees = std::atan2(offset.x, offset.z) * 180.0f / 3.14159265f;
        EXPECT_NEAR(std::fmod(degrees + 360.0f, 360.0f), 30.0f * static_cast<float>(i), 1e-3f);
    }
    // Wall 0 stands 12 units along +z from the centre: -3 + 12 = 9.
    EXPECT_TRUE(Near(walls[0]->transform().position(), {2.0f, 1.0f, 9.0f}));
}

TEST_F(RotatableRoomTest, NoWallsForACountOfZeroOrLess) {
    for (const int count : {0, -3}) {
        SCOPED_TRACE(count);
        GameObject& roomObject = *GameObject::Create("Room");
        RotatableRoom& room =
            roomObject.AddComponent<RotatableRoom>(&roomObject.transform(), count, 12.0f, 10.0f);
        engine::Engine::Step(0.02f);
        EXPECT_TRUE(room.Walls().empty());
        // The child count also catches wall objects that were created but left out of the list.
        EXPECT_EQ(roomObject.transform().childCount(), 0);
    }
}

}  // namespace
