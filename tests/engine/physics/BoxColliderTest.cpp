/*
 * Checks how a box collider gets its size and where that box ends up in the world. A box added
 * without a size takes the bounds of a mesh already on the object, so the tests add the MeshFilter
 * first. Results are read back through the collider's own properties and, once, through a raycast.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class BoxColliderTest : public test::PhysicsFixture {
protected:
    // Bounds centre (1, 0.5, 0), size (2, 1, 4).
    Mesh& Crate() {
        Mesh& mesh = Assets::Create<Mesh>("crate");
        // The third vertex is the centre of the other two, so it leaves the bounds unchanged.
        mesh.SetVertices({{0.0f, 0.0f, -2.0f}, {2.0f, 1.0f, 2.0f}, {1.0f, 0.5f, 0.0f}});
        mesh.RecalculateBounds();
        return mesh;
    }
};

TEST_F(BoxColliderTest, BoxAddedBesideAMeshTakesItsBounds) {
    GameObject& crate = *GameObject::Create("Crate").get();
    crate.AddComponent<MeshFilter>(&Crate());
    BoxCollider& box = crate.AddComponent<BoxCollider>();

    EXPECT_TRUE(test::Near(box.center(), {1.0f, 0.5f, 0.0f}, 0.0f));
    EXPECT_TRUE(test::Near(box.size(), {2.0f, 1.0f, 4.0f}, 0.0f));
    // At z = 1.9 the ray meets only a fitted box, which reaches z = 2; a unit box about the origin
    // would end at 0.5. The top is at 0.5 + 1 / 2 = 1.
    const std::optional<RaycastHit> hit =
        Physics::Raycast(Ray({1.0f, 5.0f, 1.9f}, Vector3::down()));
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->point.y, 1.0f);

    // A clone keeps the fitted size; it does not fit again.
    box.SetSize({1.0f, 1.0f, 1.0f});
    // The size now differs from the mesh's (2, 1, 4), so a second fit in the clone would show.
    const Ref<GameObject> copy = Instantiate(crate);
    EXPECT_TRUE(test::Near(copy->GetComponent<BoxCollider>()->size(), Vector3::one(), 0.0f));
}

TEST_F(BoxColliderTest, SizedBoxesAndBoxesWithoutAMeshKeepTheirSize) {
    GameObject& sized = *GameObject::Create("Sized").get();
    sized.AddComponent<MeshFilter>(&Crate());
    EXPECT_TRUE(test::Near(
        sized.AddComponent<BoxCollider>(Vector3::zero(), Vector3{3.0f, 3.0f, 3.0f}).size(),
        {3.0f, 3.0f, 3.0f}, 0.0f));

    GameObject& bare = *GameObject::Create("Bare").get();
    EXPECT_TRUE(test::Near(bare.AddComponent<BoxCollider>().size(), Vector3::one(), 0.0f));
}

TEST_F(BoxColliderTest, BoundsFollowRotationAndScale) {
    GameObject& go = *GameObject::Create("Plank").get();
    go.transform().SetPosition({1.0f, 2.0f, 3.0f});
    go.transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    go.transform().SetLocalScale({2.0f, 1.0f, 1.0f});
    BoxCollider& box =
        go.AddComponent<BoxCollider>(Vector3{0.0f, 0.0f, 0.5f}, Vector3{1.0f, 1.0f, 4.0f});
    const Bounds bounds = box.bounds();
    // Scaled (2, 1, 4), turned so local Z runs along world X; the centre offset turns with it.
    EXPECT_TRUE(test::Near(bounds.center, {1.5f, 2.0f, 3.0f}, 1e-5f));
    EXPECT_TRUE(test::Near(bounds.extents, {2.0f, 0.5f, 1.0f}, 1e-5f));
    // Only x lies outside the box and is clamped, to 1.5 + 2 = 3.5.
    EXPECT_TRUE(test::Near(box.ClosestPoint({10.0f, 2.0f, 3.0f}), {3.5f, 2.0f, 3.0f}, 1e-5f));
}

}  // namespace
}  // namespace engine
