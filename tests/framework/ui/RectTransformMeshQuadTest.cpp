/*
 * Checks that a quad mesh takes its size from a rect transform, is refilled rather than replaced
 * on update, and goes away with its object.
 */
#include "framework/ui/RectTransformMeshQuad.h"

#include "tests/framework/FrameworkFixture.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace PlexaTools {
namespace {

using engine::GameObject;
using engine::Vector3;

class RectTransformMeshQuadTest : public test::FrameworkFixture {};

TEST_F(RectTransformMeshQuadTest, QuadIsCentredWhateverThePivotAndTheMeshIsReused) {
    GameObject& go = *GameObject::Create("Panel");
    // Size and pivot are set while the object is inactive, before the quad starts and builds its
    // mesh.
    go.SetActive(false);
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({40.0f, 20.0f});
    rect.SetPivot({0.0f, 1.0f});
    auto& quad = go.AddComponent<RectTransformMeshQuad>();
    quad.Reset();
    go.SetActive(true);
    Step();  // built when it starts

    engine::Mesh* first = quad.Mesh();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(go.GetComponent<engine::MeshFilter>()->sharedMesh(), first);
    // The pivot (0, 1) would shift the rect to (0, -20)..(40, 0). The quad ignores it and uses
    // half the size to either side: 20 and 10.
    const std::vector<Vector3> expected = {
        {-20.0f, -10.0f, 0.0f}, {-20.0f, 10.0f, 0.0f}, {20.0f, 10.0f, 0.0f}, {20.0f, -10.0f, 0.0f}};
    EXPECT_EQ(first->vertices(), expected);
    EXPECT_EQ(first->triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(first->uv().size(), 4u);
    EXPECT_EQ(first->uv()[1], engine::Vector2(0.0f, 1.0f));

    rect.SetSizeDelta({10.0f, 10.0f});
    quad.UpdateMesh();
    // The same mesh object holds the new corners, so whoever refers to it sees the update.
    EXPECT_EQ(quad.Mesh(), first);
    EXPECT_EQ(first->vertexCount(), 4);
    EXPECT_EQ(first->vertices()[2], Vector3(5.0f, 5.0f, 0.0f));

    // The reference turns false once the mesh is destroyed; the step lets the destruction take
    // effect.
    const engine::Ref<engine::Mesh> mesh(first);
    engine::Destroy(&go);
    Step();
    EXPECT_FALSE(mesh);
}

}  // namespace
}  // namespace PlexaTools
