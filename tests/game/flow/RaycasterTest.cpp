/*
 * Casts rays down from the world origin at thin static slabs and checks which of them
 * Raycaster::GroundRaycast reports. Because the rays start at y 0, a slab's top height is minus
 * its hit distance. The tests cover the choice among stacked surfaces, the layers and reach that
 * count as ground, and the emptied hit after a miss.
 */
#include "game/flow/Raycaster.h"

#include "game/shared/Layers.h"

#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::GameObject;
using engine::Vector3;

class RaycasterTest : public engine::test::PhysicsFixture {
protected:
    // A thin slab whose top face is at `top`, under the origin.
    GameObject& Slab(const std::string& name, float top, int layer) {
        // The box is 0.1 thick, so its centre lies 0.05 below the wanted top: top -2 gives a
        // centre at -2.05.
        GameObject& go = StaticBox(name, {0.0f, top - 0.05f, 0.0f}, {2.0f, 0.1f, 2.0f});
        go.SetLayer(layer);
        return go;
    }
};

TEST_F(RaycasterTest, NearestSurfaceOnTheGroundLayersWins) {
    Slab("Table", -2.0f, Layers::Default);
    Slab("Box", -1.0f, Layers::CollectedItems);
    Slab("Shelf", -3.0f, Layers::RaycasterOnly);
    engine::RaycastHit hit;
    ASSERT_TRUE(Raycaster::GroundRaycast({0.0f, 0.0f, 0.0f}, {0.0f, -3.0f, 0.0f}, hit));
    EXPECT_EQ(hit.gameObject->name(), "Box");
    // The direction passed in is three units long, yet the distance must come back in world units:
    // from y 0 to the top at -1 is 1.
    EXPECT_NEAR(hit.distance, 1.0f, 1e-4f);
}

TEST_F(RaycasterTest, OtherLayersAndFarSurfacesAreNotGround) {
    struct Case {
        const char* name;
        float top;
        int layer;
        bool hits;
    };
    const Case cases[] = {
        {"default within reach", -4.5f, Layers::Default, true},
        {"beyond five units", -5.5f, Layers::Default, false},
        {"room walls", -1.0f, Layers::RoomWalls, false},
        {"ignore input", -1.0f, Layers::IgnoreInput, false},
        {"raycaster only", -1.0f, Layers::RaycasterOnly, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& slab = Slab(c.name, c.top, c.layer);
        engine::RaycastHit hit;
        hit.distance = 99.0f;
        EXPECT_EQ(Raycaster::GroundRaycast({0.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit), c.hits);
        if (!c.hits) {
            EXPECT_EQ(hit.collider.get(), nullptr);
            EXPECT_EQ(hit.distance, 0.0f);  // emptied, not left as it was
        }
        // A slab left in place would answer the next case's ray: the one at -4.5 would turn the
        // expected miss at -5.5 into a hit.
        engine::Destroy(&slab);
        Steps(1);
    }
}

TEST_F(RaycasterTest, OnlyTheThreeNearestOfManyAreCompared) {
    for (int i = 0; i < 5; ++i) {
        // The tops lie at -0.5, -1.3, -2.1, -2.9 and -3.7, so five candidates are within reach of
        // a single ray.
        Slab("Layer" + std::to_string(i), -0.5f - 0.8f * static_cast<float>(i), Layers::Default);
    }
    engine::RaycastHit hit;
    ASSERT_TRUE(Raycaster::GroundRaycast({0.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_EQ(hit.gameObject->name(), "Layer0");
}

}  // namespace
