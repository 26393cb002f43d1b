/*
 * Makes the simple meshes, coloured materials and child objects that templates are put together
 * from. A template builder calls TemplateChild for a placed child, makes a mesh, and passes both
 * to Dress, which creates the material itself. Meshes and materials are new assets on each call;
 * nothing is looked up by name or reused.
 */
#include "content/items/ContentShapes.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <vector>

namespace content {

namespace {

// Rings between the poles and segments around them.
constexpr int SphereRings = 6;
constexpr int SphereSegments = 8;

// Normals and bounds come from the geometry, so vertices and triangles must both be set before
// this runs.
void Finish(engine::Mesh& mesh) {
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}

}  // namespace

// Corners 0 to 3 lie at -z and 4 to 7 at +z. The faces share them, so each corner has one normal
// for its three faces. Triangles are wound so that the cross product of their edges points
// outwards; keep that when editing the indices.
engine::Mesh& MakeBoxMesh(const std::string& name, engine::Vector3 size) {
    const engine::Vector3 h = size * 0.5f;
    engine::Mesh& mesh = engine::Assets::Create<engine::Mesh>(name);
    mesh.SetVertices({{-h.x, -h.y, -h.z},
                      {h.x, -h.y, -h.z},
                      {h.x, h.y, -h.z},
                      {-h.x, h.y, -h.z},
                      {-h.x, -h.y, h.z},
                      {h.x, -h.y, h.z},
                      {h.x, h.y, h.z},
                      {-h.x, h.y, h.z}});
    mesh.SetTriangles({0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                       3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5});
    Finish(mesh);
    return mesh;
}

engine::Mesh& MakeSphereMesh(const std::string& name, float radius) {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    for (int ring = 0; ring <= SphereRings; ++ring) {
        const float v = static_cast<float>(ring) / SphereRings;
        const float polar = v * engine::Mathf::PI;
        // There is one column more than segments: the last repeats the first position with u = 1
        // instead of 0, so a texture does not run backwards across the seam.
        for (int segment = 0; segment <= SphereSegments; ++segment) {
            const float u = static_cast<float>(segment) / SphereSegments;
            const float azimuth = u * 2.0f * engine::Mathf::PI;
            vertices.push_back({radius * std::sin(polar) * std::cos(azimuth),
                                radius * std::cos(polar),
                                radius * std::sin(polar) * std::sin(azimuth)});
            uv.push_back({u, v});
        }
    }
    std::vector<int> triangles;
    constexpr int Row = SphereSegments + 1;
    for (int ring = 0; ring < SphereRings; ++ring) {
        for (int segment = 0; segment < SphereSegments; ++segment) {
            // For ring 2, segment 3, a is 2 * 9 + 3 = 21 and b, one ring lower, is 30, giving
            // triangles 21, 22, 30 and 22, 31, 30.
            const int a = ring * Row + segment;
            const int b = a + Row;
            triangles.insert(triangles.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    engine::Mesh& mesh = engine::Assets::Create<engine::Mesh>(name);
    mesh.SetVertices(std::move(vertices));
    mesh.SetUV(std::move(uv));
    mesh.SetTriangles(std::move(triangles));
    Finish(mesh);
    return mesh;
}

engine::Material& MakeColourMaterial(const std::string& name, engine::Color colour) {
    engine::Material& material = engine::Assets::Create<engine::Material>(nullptr);
    material.SetName(name);
    material.SetColor(colour);
    return material;
}

engine::GameObject& TemplateChild(engine::GameObject& parent, const std::string& name,
                                  engine::Vector3 localPosition) {
    engine::GameObject& child = *engine::GameObject::CreateTemplate(name).get();
    child.transform().SetParent(&parent.transform(), false);
    child.transform().SetLocalPosition(localPosition);
    return child;
}

// Components already on the object are reused, so a second call replaces its look. The material
// takes the mesh's name.
void Dress(engine::GameObject& object, engine::Mesh& mesh, engine::Color colour) {
    object.GetOrAddComponent<engine::MeshFilter>().SetSharedMesh(&mesh);
    object.GetOrAddComponent<engine::MeshRenderer>().SetSharedMaterial(
        &MakeColourMaterial(mesh.name(), colour));
}

}  // namespace content
