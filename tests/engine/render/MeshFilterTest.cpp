/*
 * Follows a mesh filter from pointing at a shared mesh to owning a private one. The first call to
 * mesh() makes the copy and puts it where sharedMesh() reads, so both then give the same object.
 * Ownership decides the rest: an owned mesh is destroyed with its filter and copied again for a
 * clone, while a mesh that is merely shared survives the filter and is handed on as it is.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class MeshFilterTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        shared = &Assets::Create<Mesh>("Shared");
        shared->SetVertices({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}});
        shared->SetTriangles({0, 1, 2});
    }

    Mesh* shared = nullptr;
};

TEST_F(MeshFilterTest, MeshCopiesTheSharedMeshOnce) {
    MeshFilter& filter = GameObject::Create("Box")->AddComponent<MeshFilter>(shared);
    Mesh& own = filter.mesh();
    EXPECT_NE(&own, shared);
    EXPECT_EQ(&filter.mesh(), &own);
    EXPECT_EQ(filter.sharedMesh(), &own);
    EXPECT_TRUE(filter.ownsMesh());

    // Emptying the copy must leave the source at 3 vertices, so the data was copied and not
    // referenced. Its triangle list stays, because SetVertices does not touch indices.
    own.SetVertices({});
    EXPECT_EQ(shared->vertexCount(), 3);
    EXPECT_EQ(own.GetTriangles(), (std::vector<int>{0, 1, 2}));
}

TEST_F(MeshFilterTest, MeshWithoutSharedMeshIsEmptyAndOwned) {
    MeshFilter& filter = GameObject::Create("Empty")->AddComponent<MeshFilter>();
    EXPECT_EQ(filter.sharedMesh(), nullptr);
    EXPECT_EQ(filter.mesh().vertexCount(), 0);
    EXPECT_TRUE(filter.ownsMesh());
}

TEST_F(MeshFilterTest, OwnMeshDiesWithTheFilter) {
    const Ref<GameObject> go = GameObject::Create("Box");
    MeshFilter& filter = go->AddComponent<MeshFilter>(shared);
    const Ref<Mesh> own(filter.mesh());
    // The component must read null straight after Destroy, but the mesh it owns is checked only
    // after the next step.
    const Ref<MeshFilter> filterRef(filter);
    Destroy(go);
    EXPECT_EQ(filterRef.get(), nullptr);
    Engine::Step(0.02);
    EXPECT_EQ(own.get(), nullptr);
    EXPECT_NE(Ref<Mesh>(shared).get(), nullptr);
}

TEST_F(MeshFilterTest, CloneOwnsACopyOfAnOwnedMesh) {
    const Ref<GameObject> go = GameObject::Create("Box");
    MeshFilter& filter = go->AddComponent<MeshFilter>(shared);
    // The shared mesh has no vertex at (5, 5, 5), so finding it in the clone shows that the edited
    // mesh was copied.
    filter.mesh().SetVertices({{5.0f, 5.0f, 5.0f}});
    const Ref<GameObject> copy = Instantiate(*go);
    MeshFilter* copied = copy->GetComponent<MeshFilter>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->ownsMesh());
    EXPECT_NE(copied->sharedMesh(), filter.sharedMesh());
    EXPECT_EQ(copied->sharedMesh()->vertices(), filter.sharedMesh()->vertices());

    // A filter that only shares hands the same mesh to its clone.
    MeshFilter& plain = GameObject::Create("Plain")->AddComponent<MeshFilter>(shared);
    const Ref<GameObject> plainCopy = Instantiate(plain.gameObject());
    EXPECT_EQ(plainCopy->GetComponent<MeshFilter>()->sharedMesh(), shared);
}

TEST_F(MeshFilterTest, SharedMeshReadsNullOnceDestroyed) {
    MeshFilter& filter = GameObject::Create("Box")->AddComponent<MeshFilter>(shared);
    DestroyImmediate(shared);
    EXPECT_EQ(filter.sharedMesh(), nullptr);
}

}  // namespace
}  // namespace engine
