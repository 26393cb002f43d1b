/*
 * Checks mesh data and what is derived from it, mostly on one quad that each test builds afresh.
 * Normals, tangents and bounds are recomputed on request from the vertices, UVs and triangles
 * stored at that moment, so the order of calls matters. Index lists live in sub-meshes and are
 * checked against the vertex count when set. A rejected list is reported in the log and the
 * previous one stays, which the tests read through a log capture.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using test::Near;

// A unit quad in the XY plane facing -Z (clockwise seen from -Z), plus a tilted triangle.
class MeshTest : public test::EngineFixture {
protected:
    // Vertices go in before triangles, because indices are checked against the current vertex
    // count. Each UV equals the vertex's x and y, so u grows along +x and v along +y; the tangent
    // test relies on that.
    Mesh& MakeQuad() {
        Mesh& mesh = Assets::Create<Mesh>("Quad");
        mesh.SetVertices(
            {{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
        mesh.SetUV({{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
        mesh.SetTriangles({0, 1, 2, 0, 2, 3});
        return mesh;
    }
};

TEST_F(MeshTest, NormalsAverageTheFacesAroundEachVertex) {
    Mesh& mesh = MakeQuad();
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals().size(), 4u);
    for (const Vector3 normal : mesh.normals()) {
        EXPECT_TRUE(Near(normal, {0.0f, 0.0f, -1.0f}));
    }

    // A roof of two slopes, two faces each, meeting at a ridge. Faces here have equal areas, so a
    // vertex takes the plain sum of the faces it belongs to.
    Mesh& roof = Assets::Create<Mesh>("Roof");
    roof.SetVertices({{-1.0f, 0.0f, 0.0f},
                      {0.0f, 1.0f, 0.0f},
                      {0.0f, 1.0f, 1.0f},
                      {-1.0f, 0.0f, 1.0f},
                      {1.0f, 0.0f, 0.0f},
                      {1.0f, 0.0f, 1.0f}});
    // The winding turns both slopes upwards. The first face has edges (1, 1, 1) and (1, 1, 0),
    // whose cross product is (-1, 1, 0); the right faces give (1, 1, 0). Vertex 1 therefore sums
    // to (-1, 1, 0) + 2 * (1, 1, 0) = (1, 3, 0).
    roof.SetTriangles({0, 2, 1, 0, 3, 2, 1, 2, 5, 1, 5, 4});
    roof.RecalculateNormals();
    // Vertex 0 lies in both left faces and in no right one, so the sum keeps the direction of the
    // left slope.
    EXPECT_TRUE(Near(roof.normals()[0], Vector3{-1.0f, 1.0f, 0.0f}.normalized()));
    // Vertex 1 is in one left face and two right ones.
    EXPECT_TRUE(Near(roof.normals()[1], Vector3{1.0f, 3.0f, 0.0f}.normalized()));
    EXPECT_TRUE(Near(roof.normals()[4], Vector3{1.0f, 1.0f, 0.0f}.normalized()));
}

TEST_F(MeshTest, TangentsFollowTheUDirection) {
    Mesh& mesh = MakeQuad();
    // Normals must exist before tangents, since the sign in w comes from the cross product of
    // normal and tangent.
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
    ASSERT_EQ(mesh.tangents().size(), 4u);
    for (const Vector4 tangent : mesh.tangents()) {
        EXPECT_TRUE(Near(Vector3{tangent.x, tangent.y, tangent.z}, {1.0f, 0.0f, 0.0f}));
        // Bitangent cross(n, t) = (0, -1, 0) runs against v, so w flips it.
        EXPECT_EQ(tangent.w, -1.0f);
    }
}

TEST_F(MeshTest, BoundsCoverEveryVertex) {
    // MakeQuad never asks for a recalculation, so these bounds must come from its own Set calls.
    Mesh& mesh = MakeQuad();
    EXPECT_EQ(mesh.bounds(), Bounds::FromMinMax({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}));
    // New vertices leave the bounds alone until asked.
    mesh.SetVertices(
        {{-2.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 0.0f}, {1.0f, 1.0f, 4.0f}, {1.0f, 0.0f, 0.0f}});
    EXPECT_EQ(mesh.bounds(), Bounds::FromMinMax({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}));
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.bounds(), Bounds::FromMinMax({-2.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 4.0f}));
}

TEST_F(MeshTest, BadTrianglesAreRefusedAndTheMeshKept) {
    Mesh& mesh = MakeQuad();
    // With two sub-meshes, 2 is the first index that does not exist, and sub-mesh 1 starts empty
    // so that a stray write would show.
    mesh.SetSubMeshCount(2);
    struct Case {
        const char* name;
        std::vector<int> indices;
        int subMesh;
        const char* logged;
    };
    const Case cases[] = {
        {"index past the vertices", {0, 1, 4}, 0, "index 4 out of range for 4 vertices"},
        {"negative index", {0, -1, 2}, 0, "index -1 out of range"},
        {"not whole triangles", {0, 1}, 0, "not a multiple of 3"},
        {"missing sub-mesh", {0, 1, 2}, 2, "no sub-mesh 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture per case keeps the count at one error each, with nothing carried over from the
        // case before.
        LogCapture log;
        mesh.SetTriangles(c.indices, c.subMesh);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        // The list is validated before it is stored, so the quad's six indices survive each
        // refusal.
        EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));
        EXPECT_TRUE(mesh.GetTriangles(1).empty());
    }
}

TEST_F(MeshTest, SubMeshesKeepTheirOwnLists) {
    Mesh& mesh = MakeQuad();
    mesh.SetSubMeshCount(2);
    // The combined list joins the sub-meshes in order: six indices from sub-mesh 0, then these
    // three.
    mesh.SetTriangles({0, 2, 3}, 1);
    EXPECT_EQ(mesh.GetIndices(1), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3, 0, 2, 3}));
    LogCapture log;
    EXPECT_TRUE(mesh.GetTriangles(5).empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(MeshTest, ColoursReadBackAsBytes) {
    Mesh& mesh = MakeQuad();
    // 0.5 * 255 is 127.5, which has to round up to 128 and not be cut to 127.
    mesh.SetColors({{0.5f, 0.0f, 1.0f, 1.0f}, {}, {}, {}});
    EXPECT_EQ(mesh.colors32()[0], (Color32{128, 0, 255, 255}));
    // The way back divides by 255, so 51 becomes 0.2.
    mesh.SetColors32({{255, 0, 51, 255}});
    EXPECT_EQ(mesh.colors()[0], (Color{1.0f, 0.0f, 0.2f, 1.0f}));
}

TEST_F(MeshTest, CloneIsIndependent) {
    Mesh& source = MakeQuad();
    Mesh& copy = Mesh::Clone(source);
    EXPECT_NE(copy.instanceId(), source.instanceId());
    // Triangles are set while the copy still has vertices; after SetVertices({}) the same indices
    // would be out of range.
    copy.SetTriangles({0, 1, 2});
    copy.SetVertices({});
    EXPECT_EQ(source.vertexCount(), 4);
    EXPECT_EQ(source.GetTriangles().size(), 6u);
    EXPECT_EQ(copy.name(), "Quad");
}

TEST_F(MeshTest, ClearLeavesOneEmptySubMesh) {
    Mesh& mesh = MakeQuad();
    mesh.SetSubMeshCount(3);
    // The dynamic mark is the one setting here that must outlive Clear; geometry, bounds and the
    // extra sub-meshes are reset.
    mesh.MarkDynamic();
    mesh.Clear();
    EXPECT_EQ(mesh.vertexCount(), 0);
    EXPECT_TRUE(mesh.uv().empty());
    EXPECT_EQ(mesh.subMeshCount(), 1);
    EXPECT_TRUE(mesh.GetTriangles().empty());
    EXPECT_EQ(mesh.bounds(), Bounds{});
    EXPECT_TRUE(mesh.isDynamic());
}

}  // namespace
}  // namespace engine
