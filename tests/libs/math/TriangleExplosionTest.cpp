/*
 * Checks how SplitMesh turns a mesh into loose physics pieces, one root object per triangle. The
 * fixture builds a source object with a known strip mesh, two materials and a collider; the tests
 * split it, or a smaller object of their own, and then collect the pieces from a scene by name
 * prefix. The argument of SplitMesh decides whether the source is destroyed (true) or kept but
 * hidden (false). Forces and scene unloading take effect in Engine::Step, so the order of checks
 * and steps matters.
 */
#include "libs/math/TriangleExplosion.h"

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/EngineFixture.h"
#include "tests/libs/RandomScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Tovik {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using engine::test::Near;

class TriangleExplosionTest : public engine::test::EngineFixture {
protected:
    // A strip of nine vertices along x; each sub-mesh holds four triangles of it.
    engine::Mesh& TwoSubMeshMesh() {
        // Vertex i lies at (i, 0 or 1, 0.1 * i) with u = 0.1 * i; vertex 3, for example, is (3, 1,
        // 0.3) with u = 0.3. No two vertices share a position, so a piece built from a wrong
        // corner fails the comparisons.
        engine::Mesh& mesh = engine::Assets::Create<engine::Mesh>("Strip");
        std::vector<Vector3> vertices;
        std::vector<engine::Vector2> uv;
        for (int i = 0; i < 9; ++i) {
            vertices.emplace_back(static_cast<float>(i), (i % 2 == 0) ? 0.0f : 1.0f,
                                  0.1f * static_cast<float>(i));
            uv.emplace_back(0.1f * static_cast<float>(i), 0.5f);
        }
        mesh.SetVertices(vertices);
        mesh.SetUV(uv);
        mesh.SetSubMeshCount(2);
        mesh.SetTriangles({0, 1, 2, 1, 2, 3, 2, 3, 4, 3, 4, 5}, 0);
        // Triangle (3, 4, 5) occurs in both sub-meshes and must give two pieces, one red and one
        // blue.
        mesh.SetTriangles({3, 4, 5, 4, 5, 6, 5, 6, 7, 6, 7, 8}, 1);
        // Normals are derived from vertices and triangles, so this comes after both are set.
        mesh.RecalculateNormals();
        return mesh;
    }

    // A source in `scene` with the strip, a material per sub-mesh and a box collider.
    GameObject& Source(engine::Scene* scene = nullptr) {
        // A null scene puts the object in the active scene, where the tests that pass no scene
        // look for the pieces.
        const Ref<GameObject> go = GameObject::Create("Cup", scene);
        go->AddComponent<engine::MeshFilter>(&TwoSubMeshMesh());
        // Materials follow sub-mesh order, red for 0 and blue for 1. Each call replaces both
        // pointers, so they describe the latest source only.
        red = &engine::Assets::Create<engine::Material>(nullptr);
        blue = &engine::Assets::Create<engine::Material>(nullptr);
        go->AddComponent<engine::MeshRenderer>().SetSharedMaterials({red, blue});
        go->AddComponent<engine::BoxCollider>();
        return *go;
    }

    // Collects the pieces in the order the scene lists them. Only root objects are searched, so a
    // piece parented to another object would be missed.
    static std::vector<GameObject*> Pieces(const engine::Scene& scene) {
        std::vector<GameObject*> pieces;
        for (GameObject* root : scene.RootObjects()) {
            // With start position 0, rfind can match only at the beginning of the name, which
            // makes this a prefix test.
            if (root->name().rfind("Triangle", 0) == 0) {
                pieces.push_back(root);
            }
        }
        return pieces;
    }

    engine::Material* red = nullptr;
    engine::Material* blue = nullptr;
};

// Matches each piece to its triangle by position in the list, so it relies on sub-mesh 0 giving
// the first four pieces and sub-mesh 1 the last four, both in triangle order.
TEST_F(TriangleExplosionTest, EachTriangleBecomesANamedPhysicsPiece) {
    GameObject& source = Source();
    source.AddComponent<TriangleExplosion>().SplitMesh(false);

    const std::vector<GameObject*> pieces = Pieces(engine::Scenes::active());
    ASSERT_EQ(pieces.size(), 8u);
    const engine::Mesh& original = *source.GetComponent<engine::MeshFilter>()->sharedMesh();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        const GameObject& piece = *pieces[i];
        const int subMesh = i < 4 ? 0 : 1;
        // Numbering starts again in each sub-mesh: piece 5 is triangle 1 of sub-mesh 1.
        EXPECT_EQ(piece.name(), "Triangle  " + std::to_string(i % 4));
        EXPECT_EQ(piece.GetComponent<engine::MeshRenderer>()->sharedMaterial(),
                  subMesh == 0 ? red : blue);
        const engine::Mesh* mesh = piece.GetComponent<engine::MeshFilter>()->sharedMesh();
        ASSERT_NE(mesh, nullptr);
        // The second triple is the first with its winding reversed, so the piece has a face on
        // both sides.
        EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2, 2, 1, 0}));
        const std::vector<int> corners = original.GetTriangles(subMesh);
        for (int c = 0; c < 3; ++c) {
            // There are three indices per triangle. For piece 5 and c = 2 this reads corners[1 * 3
            // + 2], which is vertex 6.
            const auto index = static_cast<std::size_t>(corners[(i % 4) * 3 + c]);
            EXPECT_EQ(mesh->vertices()[c], original.vertices()[index]);
            EXPECT_EQ(mesh->normals()[c], original.normals()[index]);
            EXPECT_EQ(mesh->uv()[c], original.uv()[index]);
        }
        const auto* body = piece.GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_FLOAT_EQ(body->mass(), 0.01f);
        // The box is fitted to the triangle.
        EXPECT_TRUE(Near(piece.GetComponent<engine::BoxCollider>()->size(), mesh->bounds().size()));
    }

    // Kept but hidden and out of collisions.
    EXPECT_FALSE(source.IsDestroyed());
    EXPECT_FALSE(source.GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(source.GetComponent<engine::BoxCollider>()->enabled());
}

// Pieces take over the position and rotation of the source but not its scale, so a scaled source
// breaks up at the size of its unscaled mesh.
TEST_F(TriangleExplosionTest, PiecesStartOnTheirTrianglesWithoutTheSourceScale) {
    struct Case {
        const char* name;
        Vector3 scale;
    };
    const Case cases[] = {{"unscaled", {1, 1, 1}}, {"scaled", {2, 3, 0.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& source = Source();
        engine::Transform& from = source.transform();
        from.SetPosition({1, 2, 3});
        from.SetRotation(engine::Quaternion::Euler(0, 90, 30));
        from.SetLocalScale(c.scale);
        const engine::Mesh& original = *source.GetComponent<engine::MeshFilter>()->sharedMesh();
        const std::vector<int> corners = original.GetTriangles(0);
        source.AddComponent<TriangleExplosion>().SplitMesh(true);

        const GameObject& piece = *Pieces(engine::Scenes::active()).front();
        EXPECT_TRUE(Near(piece.transform().lossyScale(), Vector3::one()));
        for (int k = 0; k < 3; ++k) {
            const Vector3 local = original.vertices()[static_cast<std::size_t>(corners[k])];
            // The corner's expected place with scale left out. Under scale (2, 3, 0.5), vertex 1
            // keeps its offset (1, 1, 0.1) before rotation instead of becoming (2, 3, 0.05).
            const Vector3 unscaled = from.position() + from.rotation() * local;
            const Vector3 world =
                piece.transform().TransformPoint(piece.GetComponent<engine::MeshFilter>()
                                                     ->sharedMesh()
                                                     ->vertices()[static_cast<std::size_t>(k)]);
            EXPECT_TRUE(Near(world, unscaled));
            if (c.scale == Vector3::one()) {
                EXPECT_TRUE(Near(world, from.TransformPoint(local)));
            }
        }
        // Clears the pieces between cases; otherwise front() could return one left over from the
        // previous source.
        engine::Engine::Step(0.02);
        for (GameObject* old : Pieces(engine::Scenes::active())) {
            engine::Destroy(old);
        }
        engine::Engine::Step(0.02);
    }
}

// Fixes the random draws so that the blast point is known and the velocity of the single piece can
// be computed.
TEST_F(TriangleExplosionTest, PiecesAreBlownAwayFromADrawnPoint) {
    const Ref<GameObject> go = GameObject::Create("Shard");
    engine::Mesh& mesh = engine::Assets::Create<engine::Mesh>("One");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.SetTriangles({0, 1, 2});
    go->AddComponent<engine::MeshFilter>(&mesh);
    go->AddComponent<engine::MeshRenderer>().SetSharedMaterial(
        &engine::Assets::Create<engine::Material>(nullptr));
    go->transform().SetPosition({0, 5, 0});
    auto& explosion = go->AddComponent<TriangleExplosion>();

    // Has to exist before SplitMesh makes its draws. A draw of 1 gives the top of a range and 0
    // the bottom.
    Tovik::test::RandomScript script;
    // x from -0.5 .. 0.5, y from 0 .. 0.5, z from -0.5 .. 0.5: the point (0.5, 5, -0.5).
    script.Value(1.0f).Value(0.0f).Value(0.0f);
    explosion.SplitMesh(true);
    EXPECT_EQ(script.drawsTaken(), 3u);

    GameObject& piece = *Pieces(engine::Scenes::active()).front();
    auto& body = *piece.GetComponent<engine::Rigidbody>();
    // Taken before the step, because the body moves once the force acts.
    const Vector3 offset = body.worldCenterOfMass() - Vector3(0.5f, 5.0f, -0.5f);
    // The push falls linearly from 4 at the blast point to 0 at distance 4; at distance 1 it is 4
    // * (1 - 1/4) = 3.
    const float strength = 4.0f * (1.0f - offset.magnitude() / 4.0f);
    engine::Engine::Step(0.02);
    // One fixed step of 0.02 s: the force once, plus gravity.
    const float dt = 0.02f;
    // A force changes velocity by force * dt / mass. A strength of 3 on a mass of 0.01 gives 3 *
    // 0.02 / 0.01 = 6 units per second.
    const Vector3 expected =
        offset.normalized() * (strength * dt / 0.01f) + Vector3(0.0f, -9.81f, 0.0f) * dt;
    EXPECT_TRUE(Near(body.velocity(), expected, 1e-3f));
    EXPECT_FALSE(go);
}

// A source that cannot be split logs exactly one error and stays as it was, even though
// SplitMesh(true) asks for its removal.
TEST_F(TriangleExplosionTest, SourceWithoutMeshOrMaterialsIsLeftAlone) {
    struct Case {
        const char* name;
        // One of the lambdas captures `this` to reach `red`, which rules out a plain function
        // pointer.
        std::function<void(GameObject&)> breakIt;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"no mesh filter",
         [](GameObject& go) { engine::Destroy(go.GetComponent<engine::MeshFilter>()); },
         "no mesh to split"},
        {"filter without a mesh",
         [](GameObject& go) { go.GetComponent<engine::MeshFilter>()->SetSharedMesh(nullptr); },
         "no mesh to split"},
        {"one material for two sub-meshes",
         [this](GameObject& go) {
             go.GetComponent<engine::MeshRenderer>()->SetSharedMaterials({red});
         },
         "1 materials for 2 sub-meshes"},
        {"no renderer",
         [](GameObject& go) { engine::Destroy(go.GetComponent<engine::MeshRenderer>()); },
         "0 materials for 2 sub-meshes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& source = Source();
        c.breakIt(source);
        // Starts after the source has been altered, so only lines logged from adding the component
        // and splitting are counted.
        engine::LogCapture capture;
        source.AddComponent<TriangleExplosion>().SplitMesh(true);

        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.CountContaining(engine::LogLevel::Error, c.error), 1u);
        EXPECT_TRUE(Pieces(engine::Scenes::active()).empty());
        EXPECT_FALSE(source.IsDestroyed());
        EXPECT_TRUE(source.GetComponent<engine::BoxCollider>()->enabled());
        // Null in the "no renderer" case, where there is nothing to check.
        if (auto* renderer = source.GetComponent<engine::MeshRenderer>()) {
            EXPECT_TRUE(renderer->enabled());
        }
        engine::Destroy(&source);
        engine::Engine::Step(0.02);
    }
}

// Pieces belong to the scene of their source, here one that is not active, and they and their
// meshes last as long as it does.
TEST_F(TriangleExplosionTest, PiecesAndTheirMeshesGoWithTheSourceScene) {
    engine::Scene& room = engine::Scenes::Create("Room");
    GameObject& source = Source(&room);
    const Ref<GameObject> sourceRef = source;
    source.AddComponent<TriangleExplosion>().SplitMesh(true);
    EXPECT_FALSE(sourceRef);

    // A Ref turns false once its object is destroyed, so it can still be tested after the unload,
    // when a raw pointer would dangle.
    std::vector<Ref<GameObject>> pieces;
    std::vector<Ref<engine::Mesh>> meshes;
    for (GameObject* piece : Pieces(room)) {
        pieces.emplace_back(piece);
        meshes.emplace_back(piece->GetComponent<engine::MeshFilter>()->sharedMesh());
    }
    ASSERT_EQ(pieces.size(), 8u);
    EXPECT_TRUE(Pieces(engine::Scenes::active()).empty());

    // They outlive their source...
    engine::Engine::RunFrames(3, 0.02);
    for (const Ref<GameObject>& piece : pieces) {
        EXPECT_TRUE(piece);
    }
    // ...and go with their scene.
    engine::Scenes::UnloadAsync(room);
    // The unload is asynchronous and needs this step to complete before the Refs are read.
    engine::Engine::Step(0.02);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(pieces[i]);
        EXPECT_FALSE(meshes[i]);
    }
}

}  // namespace
}  // namespace Tovik
