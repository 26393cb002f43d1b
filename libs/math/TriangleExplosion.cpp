#include "libs/math/TriangleExplosion.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <cstddef>
#include <vector>

namespace Tovik {
namespace {

constexpr float PieceMass = 0.01f;
constexpr float ExplosionForce = 4.0f;
constexpr float ExplosionRadius = 4.0f;

/// The source's vertex data, read once for every triangle.
struct SourceData {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uv;
};

// Arrays other than the positions may be empty; a piece then goes without them too.
template <class T>
std::vector<T> Corners(const std::vector<T>& source, const std::vector<int>& indices,
                       std::size_t first) {
    if (source.empty()) {
        return {};
    }
    return {source[static_cast<std::size_t>(indices[first])],
            source[static_cast<std::size_t>(indices[first + 1])],
            source[static_cast<std::size_t>(indices[first + 2])]};
}

void MakePiece(const engine::GameObject& source, const SourceData& data,
               const std::vector<int>& indices, std::size_t first, engine::Material* material) {
    const engine::Transform& from = source.transform();
    const engine::Ref<engine::GameObject> piece =
        engine::GameObject::Create(engine::Format("Triangle  {0}", first / 3), source.scene());
    // The source's pose without its scale: a scaled source gives pieces of the unscaled size.
    piece->transform().SetPosition(from.position());
    piece->transform().SetRotation(from.rotation());

    piece->AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    // The filter's own mesh dies with the piece.
    engine::Mesh& mesh = piece->AddComponent<engine::MeshFilter>().mesh();
    mesh.SetVertices(Corners(data.vertices, indices, first));
    mesh.SetNormals(Corners(data.normals, indices, first));
    mesh.SetUV(Corners(data.uv, indices, first));
    // Both windings, so the triangle shows from either side.
    mesh.SetTriangles({0, 1, 2, 2, 1, 0});
    // Added after the mesh, so the box takes the triangle's bounds.
    piece->AddComponent<engine::BoxCollider>();

    // Drawn x, then y, then z.
    const float x = engine::Random::Range(-0.5f, 0.5f);
    const float y = engine::Random::Range(0.0f, 0.5f);
    const float z = engine::Random::Range(-0.5f, 0.5f);
    const engine::Vector3 centre = from.position() + engine::Vector3(x, y, z);
    auto& body = piece->AddComponent<engine::Rigidbody>();
    body.SetMass(PieceMass);
    body.AddExplosionForce(ExplosionForce, centre, ExplosionRadius);
}

}  // namespace

void TriangleExplosion::SplitMesh(bool destroy) {
    engine::GameObject& source = gameObject();
    auto* filter = GetComponent<engine::MeshFilter>();
    if (filter == nullptr || filter->sharedMesh() == nullptr) {
        engine::Log::Error(
            engine::Format("TriangleExplosion on '{0}': no mesh to split", source.name()));
        return;
    }
    auto* renderer = GetComponent<engine::MeshRenderer>();
    // Shared materials: copies made through the renderer would die with the source.
    const std::vector<engine::Material*> materials =
        renderer != nullptr ? renderer->sharedMaterials() : std::vector<engine::Material*>{};
    engine::Mesh& mesh = filter->mesh();
    if (static_cast<int>(materials.size()) < mesh.subMeshCount()) {
        engine::Log::Error(
            engine::Format("TriangleExplosion on '{0}': {1} materials for {2} sub-meshes",
                           source.name(), materials.size(), mesh.subMeshCount()));
        return;
    }
    if (auto* collider = GetComponent<engine::Collider>()) {
        collider->SetEnabled(false);
    }
    const SourceData data{mesh.vertices(), mesh.normals(), mesh.uv()};
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        const std::vector<int> indices = mesh.GetTriangles(subMesh);
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            MakePiece(source, data, indices, first, materials[static_cast<std::size_t>(subMesh)]);
        }
    }
    if (renderer != nullptr) {
        renderer->SetEnabled(false);
    }
    if (destroy) {
        engine::Destroy(&source);
    }
}

}  // namespace Tovik
