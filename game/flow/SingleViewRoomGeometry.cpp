// The invisible colliders of SingleViewRoom: slip hill, side borders and ceiling.

#include "game/flow/SingleViewRoom.h"

#include "game/shared/Layers.h"

#include "libs/extensions/EngineClassesExtensions.h"

#include "engine/core/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

#include <string>
#include <vector>

namespace {

// The thin side is z for a wall and y for the ceiling; half of it is the offset that puts a face,
// not the box centre, on the wanted plane.
constexpr engine::Vector3 WallSize{50.0f, 50.0f, 10.0f};
constexpr engine::Vector3 CeilingSize{50.0f, 10.0f, 50.0f};
constexpr float ParallelEpsilon = 1e-5f;

engine::GameObject& MakeGenerated(const std::string& name, engine::Transform& parent) {
    engine::GameObject& go = *engine::GameObject::Create(name, parent.gameObject().scene());
    go.transform().SetParent(&parent, false);
    Tovik::Extensions::EngineClassesExtensions::Reset(go.transform(), 0.0f);
    go.SetLayer(Layers::RoomWalls);
    return go;
}

void FillSlipMesh(engine::Mesh& mesh, std::vector<engine::Vector3> vertices) {
    // Read before the move below, which leaves the vector without its contents; colours and UVs
    // need one entry per vertex.
    const std::size_t count = vertices.size();
    // The mesh may be a reused one that still holds the previous build's data.
    mesh.Clear();
    mesh.SetVertices(std::move(vertices));
    // A pyramid with its apex at the camera over the quadrilateral 1, 4, 3, 2.
    mesh.SetTriangles({0, 1, 2, 0, 4, 1, 0, 3, 4, 0, 2, 3, 1, 4, 3, 1, 3, 2});
    mesh.SetColors(std::vector<engine::Color>(count, engine::Color::white()));
    mesh.SetUV(std::vector<engine::Vector2>(count, engine::Vector2{1.0f, 1.0f}));
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}

}  // namespace

void SingleViewRoom::DestroyGenerated(engine::Ref<engine::GameObject>& generated) {
    if (engine::GameObject* go = generated.get()) {
        // Of the generated objects only the slip hill has a mesh collider, and its material is a
        // copy made for that hill. It is fetched while the object still exists; borders and
        // ceiling skip this step.
        if (const auto* collider = go->GetComponent<engine::MeshCollider>()) {
            if (engine::PhysicMaterial* copy = collider->sharedMaterial()) {
                engine::DestroyImmediate(copy);
            }
        }
        engine::Destroy(go);
    }
    generated.Reset();
}

void SingleViewRoom::CreateBoundsGeometry(
    const engine::Camera& camera, engine::Ref<engine::GameObject>& slipHill,
    engine::Ref<engine::GameObject>& ceiling, engine::Ref<engine::GameObject>& leftBorder,
    engine::Ref<engine::GameObject>& rightBorder, engine::Ref<engine::Mesh>& slipMesh,
    engine::Transform& parent, const Corners<engine::Vector3>& points,
    const Corners<engine::Vector3>& dragLimits, const engine::Plane& bottomPlane,
    float slipHillWidth, const TransformPlane& backTransformPlane,
    const engine::PhysicMaterial* slipperyMaterialSource) {
    // Old colliders go first, because the refs are about to be overwritten and would no longer
    // lead to them.
    DestroyGenerated(slipHill);
    DestroyGenerated(leftBorder);
    DestroyGenerated(rightBorder);
    DestroyGenerated(ceiling);

    engine::GameObject& ceilingObject = MakeGenerated("Ceiling", parent);
    engine::GameObject& leftObject = MakeGenerated("LeftBorder", parent);
    engine::GameObject& rightObject = MakeGenerated("RightBorder", parent);
    engine::GameObject& hillObject = MakeGenerated("SlipHill", parent);
    ceiling = ceilingObject;
    leftBorder = leftObject;
    rightBorder = rightObject;
    slipHill = hillObject;

    // Slip hill: an item falling toward the camera slides back into view.
    const engine::Vector3 c = camera.transform().position();
    const engine::Ray down(c, -engine::Vector3::up());
    // The distance is signed, so the foot is found on the bottom plane even if the camera is below
    // it.
    float enter = 0.0f;
    bottomPlane.Raycast(down, enter);
    const engine::Vector3 foot = down.GetPoint(enter);
    // Mesh vertices are local to the hill. Subtracting its position alone is enough only while the
    // hill has no world rotation or scale.
    const engine::Vector3 o = hillObject.transform().position();
    // Splits the foot into two vertices along world z, so the base has four corners: a foot at z =
    // -10 with width 1 gives -9 and -11.
    const engine::Vector3 w{0.0f, 0.0f, slipHillWidth};
    engine::Mesh* mesh = slipMesh.get();
    // Created on the first build only; later builds refill the same mesh through the caller's ref.
    if (mesh == nullptr) {
        mesh = &engine::Assets::Create<engine::Mesh>("SlipHill");
        mesh->SetDontSave(true);
        slipMesh = mesh;
    }
    FillSlipMesh(*mesh, {c - o, points.BottomLeft() - o, points.BottomRight() - o, foot - o + w,
                         foot - o - w});
    auto& hillCollider = hillObject.AddComponent<engine::MeshCollider>(mesh, true);
    // Each hill gets its own copy, since DestroyGenerated destroys the material with the hill and
    // would otherwise take the authored one.
    if (slipperyMaterialSource != nullptr) {
        hillCollider.SetSharedMaterial(
            &engine::Assets::Create<engine::PhysicMaterial>(*slipperyMaterialSource));
    }

    // The inner face holds both the edge of the drag area and the direction of the view's edge on
    // that side. The last argument points from the opposite corner outward, which keeps the box
    // out of the visible room.
    CreateWall(leftObject, dragLimits.BottomLeft(), dragLimits.BottomLeft() - dragLimits.TopLeft(),
               points.BottomLeft() - points.TopLeft(), points.BottomLeft() - points.BottomRight());
    CreateWall(
        rightObject, dragLimits.BottomRight(), dragLimits.BottomRight() - dragLimits.TopRight(),
        points.BottomRight() - points.TopRight(), points.BottomRight() - points.BottomLeft());

    if (backTransformPlane.IsInited()) {
        // A wall on the back plane, on the side away from the camera.
        CreateWall(ceilingObject, backTransformPlane.A(), backTransformPlane.BA(),
                   backTransformPlane.AC(), camera.transform().forward());
    } else {
        CreateSimpleCeiling(ceilingObject, c, points);
    }
}

void SingleViewRoom::CreateWall(engine::GameObject& go, engine::Vector3 pos,
                                engine::Vector3 planeVector1, engine::Vector3 planeVector2,
                                engine::Vector3 direction) {
    engine::Vector3 n = engine::Vector3::Cross(planeVector1, planeVector2).normalized();
    // Parallel edges span no plane and their cross product vanishes, so the outward direction
    // itself becomes the normal.
    if (n.sqrMagnitude() < ParallelEpsilon) {
        n = direction.normalized();
    }
    // The sign of the cross product depends on the order of the vectors. For (0, 1, 0) and (0, 0,
    // 1) it is +x; with direction -x it is flipped, and a wall at x = -4 gets its centre at -9 and
    // its inner face at -4.
    if (engine::Vector3::Dot(n, direction) < 0.0f) {
        n = -n;
    }
    go.AddComponent<engine::BoxCollider>(engine::Vector3::zero(), WallSize);
    go.transform().SetPosition(pos + n * (WallSize.z * 0.5f));
    go.transform().SetRotation(engine::Quaternion::LookRotation(n, engine::Vector3::up()));
}

void SingleViewRoom::CreateSimpleCeiling(engine::GameObject& go, engine::Vector3 cameraPosition,
                                         const Corners<engine::Vector3>& points) {
    // Normal of the plane through the camera and the view's top edge. Left before right makes it
    // point out of the view; the other order would put the box inside it.
    const engine::Vector3 normal = engine::Vector3::Cross(points.TopLeft() - cameraPosition,
                                                          points.TopRight() - cameraPosition)
                                       .normalized();
    const engine::Vector3 mid = (points.TopLeft() + points.TopRight()) * 0.5f;
    go.AddComponent<engine::BoxCollider>(engine::Vector3::zero(), CeilingSize);
    // Half the thickness, 5 units, lifts the box so that its lower face touches the middle of the
    // top edge.
    go.transform().SetPosition(mid + normal * (CeilingSize.y * 0.5f));
    // The box's depth follows the line of sight to the camera, so the lower face runs along the
    // top of the view instead of cutting into it.
    go.transform().SetRotation(
        engine::Quaternion::LookRotation(cameraPosition - mid, engine::Vector3::up()));
}
