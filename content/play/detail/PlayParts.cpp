/*
 * Makes the plain parts that play objects are put together from: child objects, a shared cube
 * mesh, coloured materials and boxes. BoxPart ties the others together: it gets its object from
 * Child and its mesh from CubeMesh, and takes a material such as ColoredMaterial returns.
 */
#include "content/play/detail/PlayParts.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace content::detail {

engine::GameObject& Child(engine::GameObject& parent, const std::string& name,
                          engine::Vector3 localPosition) {
    // The child follows its parent's kind: a template gets a template child, which is given no
    // scene, and a live parent passes on its own.
    const engine::Ref<engine::GameObject> child =
        parent.IsTemplate() ? engine::GameObject::CreateTemplate(name)
                            : engine::GameObject::Create(name, parent.scene());
    child->transform().SetParent(&parent.transform(), false);
    // Set after parenting, so the position is read relative to the parent.
    child->transform().SetLocalPosition(localPosition);
    return *child;
}

engine::Mesh& CubeMesh() {
    // Assets go at engine shutdown; the next run makes the cube again.
    static engine::Ref<engine::Mesh> cube;
    // The static reference outlives the mesh, so it is tested on each call and not just filled
    // once.
    if (engine::Mesh* live = cube.get()) {
        return *live;
    }
    engine::Mesh& mesh = engine::Assets::Create<engine::Mesh>("Cube");
    std::vector<engine::Vector3> vertices;
    // Bits 0, 1 and 2 of the corner number choose the side in x, y and z: corner 5 is (0.5, -0.5,
    // 0.5). The triangle indices below rely on this numbering.
    for (int corner = 0; corner < 8; ++corner) {
        vertices.push_back({(corner & 1) != 0 ? 0.5f : -0.5f, (corner & 2) != 0 ? 0.5f : -0.5f,
                            (corner & 4) != 0 ? 0.5f : -0.5f});
    }
    mesh.SetVertices(std::move(vertices));
    // Two triangles per face, wound outwards.
    mesh.SetTriangles({0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                       2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5});
    mesh.RecalculateNormals();
    cube = &mesh;
    return mesh;
}

// Each call makes a new asset, so keep the result and hand it to several parts if they share a
// colour.
engine::Material& ColoredMaterial(const std::string& name, engine::Color color) {
    engine::Material& material = engine::Assets::Create<engine::Material>(nullptr);
    material.SetName(name);
    material.SetColor("_Color", color);
    return material;
}

engine::GameObject& BoxPart(engine::GameObject& parent, const std::string& name,
                            engine::Vector3 localPosition, engine::Vector3 size,
                            engine::Material& material) {
    engine::GameObject& part = Child(parent, name, localPosition);
    // The cube has sides of 1, so the scale is the box's size. Children put under the part are
    // scaled with it.
    part.transform().SetLocalScale(size);
    part.AddComponent<engine::MeshFilter>(&CubeMesh());
    part.AddComponent<engine::MeshRenderer>().SetSharedMaterial(&material);
    return part;
}

}  // namespace content::detail
