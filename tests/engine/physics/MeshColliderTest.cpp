#include "engine/physics/MeshCollider.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

class MeshColliderTest : public test::PhysicsFixture {
protected:
    // A square pyramid, base 2 x 2 on y = 0 and apex at y = 1, with a point inside that the hull
    // leaves out.
    Mesh& Pyramid() {
        Mesh& mesh = Assets::Create<Mesh>("pyramid");
        mesh.SetVertices({{-1.0f, 0.0f, -1.0f},
                          {1.0f, 0.0f, -1.0f},
                          {1.0f, 0.0f, 1.0f},
                          {-1.0f, 0.0f, 1.0f},
                          {0.0f, 1.0f, 0.0f},
                          {0.0f, 0.3f, 0.0f}});
        mesh.SetTriangles({0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0, 0, 1, 2, 0, 2, 3});
        return mesh;
    }

    // Two triangles facing up: a 10 x 10 floor at y = 0.
    Mesh& Sheet() {
        Mesh& mesh = Assets::Create<Mesh>("sheet");
        mesh.SetVertices(
            {{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {-5.0f, 0.0f, 5.0f}});
        mesh.SetTriangles({0, 2, 1, 0, 3, 2});
        return mesh;
    }
};

TEST_F(MeshColliderTest, ConvexColliderFromRuntimeMesh) {
    Mesh& pyramid = Pyramid();
    GameObject& hill = *GameObject::Create("Hill").get();
    hill.transform().SetPosition({0.0f, 1.0f, 0.0f});
    MeshCollider& collider = hill.AddComponent<MeshCollider>(&pyramid, true);

    // Rays meet the hull's faces: the apex from above, a slanted face from the side.
    const std::optional<RaycastHit> top =
        Physics::Raycast(Ray({0.0f, 5.0f, 0.0f}, Vector3::down()));
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->point.y, 2.0f, 1e-5f);
    const std::optional<RaycastHit> side =
        Physics::Raycast(Ray({-3.0f, 1.5f, 0.0f}, Vector3::right()));
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->point.x, -0.5f, 1e-5f);
    EXPECT_TRUE(test::Near(side->normal, Vector3{-1.0f, 1.0f, 0.0f}.normalized(), 1e-5f));
    // The inner point is not a face: a ray from it starts inside.
    EXPECT_FALSE(collider.Raycast(Ray({0.0f, 1.3f, 0.0f}, Vector3::up()), 10.0f));
    EXPECT_TRUE(test::Near(collider.ClosestPoint({0.0f, 1.5f, 0.0f}), {0.0f, 1.5f, 0.0f}, 0.0f));
    EXPECT_TRUE(test::Near(collider.ClosestPoint({0.0f, 0.0f, 0.0f}), {0.0f, 1.0f, 0.0f}, 1e-5f));

    // A ball dropped on the apex comes to rest on it, a hull on a body rests on the floor.
    Floor();
    GameObject& ball = Ball("Ball", {0.0f, 3.0f, 0.0f}, 0.25f);
    GameObject& rock = *GameObject::Create("Rock").get();
    rock.transform().SetPosition({5.0f, 2.0f, 0.0f});
    rock.AddComponent<MeshCollider>(&pyramid, true);
    rock.AddComponent<Rigidbody>();
    BodyOf(ball).SetConstraints(RigidbodyConstraints::FreezePositionX |
                                RigidbodyConstraints::FreezePositionZ);
    Steps(100);
    // The hull keeps Bullet's thin margin of 0.01 about it.
    EXPECT_NEAR(ball.transform().position().y, 2.25f, 0.02f);
    EXPECT_NEAR(rock.transform().position().y, 0.0f, 0.02f);
}

TEST_F(MeshColliderTest, NonConvexMeshIsHitFromTheFrontAndStaysStatic) {
    GameObject& ground = *GameObject::Create("Ground").get();
    ground.AddComponent<MeshCollider>(&Sheet());
    EXPECT_TRUE(Physics::Raycast(Ray({1.0f, 3.0f, 1.0f}, Vector3::down())));
    EXPECT_FALSE(Physics::Raycast(Ray({1.0f, -3.0f, 1.0f}, Vector3::up())));

    GameObject& ball = Ball("Ball", {0.0f, 1.0f, 0.0f});
    Steps(60);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);

    LogCapture log;
    GameObject& loose = *GameObject::Create("Loose").get();
    loose.transform().SetPosition({20.0f, 0.0f, 0.0f});
    loose.AddComponent<MeshCollider>(&Sheet());
    loose.AddComponent<Rigidbody>();
    Steps(2);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "non-convex"), 1u);
}

TEST_F(MeshColliderTest, TakesTheMeshFilterMeshWhenGivenNone) {
    Mesh& pyramid = Pyramid();
    GameObject& hill = *GameObject::Create("Hill").get();
    hill.AddComponent<MeshFilter>(&pyramid);
    MeshCollider& collider = hill.AddComponent<MeshCollider>();
    EXPECT_EQ(collider.sharedMesh(), &pyramid);
    collider.SetConvex(true);
    EXPECT_NEAR(collider.bounds().max().y, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
