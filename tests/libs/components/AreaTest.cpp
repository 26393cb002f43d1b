/*
 * Checks the random points an Area hands out inside its box, in local and in world terms. MakeArea
 * sets the object up before the area wakes, and a RandomScript supplies the draws, so every point
 * can be worked out by hand. Each point uses three draws, one per axis.
 */
#include "libs/components/Area.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "tests/engine/EngineFixture.h"
#include "tests/libs/RandomScript.h"

#include <gtest/gtest.h>

namespace Tovik {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine::test::Near;

class AreaTest : public engine::test::EngineFixture {
protected:
    // The object is placed, turned and scaled before the area wakes.
    Area& MakeArea(Vector3 position, Vector3 center, Vector3 size) {
        GameObject& go = *GameObject::Create("area").get();
        // Kept inactive until centre and size are set, because the area fixes its boxes on waking.
        go.SetActive(false);
        go.transform().SetPosition(position);
        go.transform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        go.transform().SetLocalScale({3.0f, 3.0f, 3.0f});
        Area& area = go.AddComponent<Area>();
        area.SetCenter(center);
        area.SetSize(size);
        go.SetActive(true);
        return area;
    }
};

TEST_F(AreaTest, PointsSpanTheBoxAxisByAxis) {
    // The local box runs from 0 to 2 in x, 0 to 4 in y and 0 to 6 in z, so draws of 0, 1 and 0.5
    // give {0, 4, 3}.
    Area& area = MakeArea({10.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f});
    test::RandomScript script;
    script.Value(0.0f).Value(1.0f).Value(0.5f).Value(0.0f).Value(1.0f).Value(0.5f);
    // Local box: centre +- half size, in x, y, z draw order.
    EXPECT_TRUE(Near(area.GetLocalPosition(), {0.0f, 4.0f, 3.0f}));
    // World box: the object's position plus the centre; its rotation and scale are ignored.
    EXPECT_TRUE(Near(area.GetGlobalPosition(), {10.0f, 4.0f, 3.0f}));
    EXPECT_EQ(script.drawsLeft(), 0u);
}

TEST_F(AreaTest, ZeroSizeAlwaysGivesTheCentre) {
    Area& area = MakeArea({0.0f, 5.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, Vector3::zero());
    test::RandomScript script;
    script.Value(0.1f).Value(0.9f).Value(0.4f).Value(1.0f).Value(0.0f).Value(0.7f);
    EXPECT_TRUE(Near(area.GetLocalPosition(), {1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(Near(area.GetGlobalPosition(), {1.0f, 6.0f, 1.0f}));
}

TEST_F(AreaTest, TheBoxesStayWhereTheObjectWoke) {
    Area& area = MakeArea({0.0f, 0.0f, 0.0f}, Vector3::zero(), {2.0f, 2.0f, 2.0f});
    // Moved after waking: the box still spans -1 to 1 about the origin, so full draws give 1 on
    // each axis, not 51.
    area.transform().SetPosition({50.0f, 50.0f, 50.0f});
    test::RandomScript script;
    script.Value(1.0f).Value(1.0f).Value(1.0f);
    EXPECT_TRUE(Near(area.GetGlobalPosition(), {1.0f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace Tovik
