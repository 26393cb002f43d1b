#pragma once

#include "game/flow/Corners.h"
#include "game/flow/TransformPlane.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Plane.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <utility>

namespace engine {
class Camera;
class Collider;
class GameObject;
class Mesh;
class PhysicMaterial;
class Transform;
}  // namespace engine

/// Measures what the room camera shows of a table's room: the view's corner points on floor
/// and walls, the drag area on the items drag plane, and the invisible colliders that keep
/// thrown items in view. Each table binds its floor, camera and markers to it.
class SingleViewRoom : public engine::Behaviour {
public:
    static constexpr float MaxCollidersRaycastDistance = 100.0f;

    struct ViewProjection {
        Corners<engine::Ray> rays;  // the input rays
        Corners<engine::Vector3> points;
    };

    // The room camera; setting another camera forgets the bounds, the same one keeps them.
    engine::Camera* Camera() const;
    void SetCamera(engine::Camera* camera);
    const Corners<engine::Vector3>& DragLimits() const { return _dragLimits; }
    const Corners<engine::Vector3>& Points() const { return _points; }
    bool IsBoundsCalculated() const { return isBoundsCalculated_; }

    // Stored for the next CalculateBounds that runs.
    void SetFloor(engine::Collider* floor);
    void ReplaceTopInputMarker(engine::Transform* marker);
    void ReplaceBottomGeometryMarker(engine::Transform* marker);
    void ReplaceBottomInputMarker(engine::Transform* marker);

    // Authored
    void SetWalls(engine::Collider* leftWall, engine::Collider* rightWall);
    void SetMarkerDefaults(engine::Transform* topInput, engine::Transform* bottomGeometry,
                           engine::Transform* bottomInput);
    void SetBackTransformPlane(const TransformPlane& plane) { _backTransformPlane = plane; }
    float SlipHillWidth() const { return _slipHillWidth; }
    void SetSlipHillWidth(float value) { _slipHillWidth = value; }
    void SetSlipHillMaterialSource(engine::PhysicMaterial* material);

    // A calculated room ignores force false; force true always recomputes and rebuilds.
    void CalculateBounds(bool force);
    // Destroys the generated colliders; the points and drag limits keep their values.
    void ClearBounds();
    void SetGeometryActive(bool isActive);

    // The generated geometry, while it exists.
    engine::GameObject* SlipHill() const;
    engine::GameObject* LeftBorder() const;
    engine::GameObject* RightBorder() const;
    engine::GameObject* Ceiling() const;
    engine::Mesh* SlipMesh() const;

    // The view calculation. Screen points are pixels from the bottom left; a ray meets a plane
    // at the signed distance the plane reports, so also behind its origin.
    static ViewProjection ProjectCameraView(const engine::Camera& camera,
                                            const engine::Collider* floor,
                                            const engine::Collider* leftWall,
                                            const engine::Collider* rightWall,
                                            const engine::Transform* topMarker,
                                            const engine::Transform* bottomGeometryMarker,
                                            const engine::Transform* bottomInputMarker);
    // The world origin when the ray misses, or for no collider.
    static engine::Vector3 RaycastToCollider(const engine::Ray& ray,
                                             const engine::Collider* collider);
    static engine::Vector3 RaycastToDragPlane(const engine::Ray& ray);
    static Corners<engine::Vector3> CalculateDragLimitsForFloor(
        const Corners<engine::Vector3>& points, const Corners<engine::Ray>& rays,
        const engine::Collider* leftWall, const engine::Collider* rightWall,
        const engine::Ray& cameraCenterRay);
    static Corners<engine::Vector3> CalculateDragLimitsForCamera(
        engine::Vector3 cameraPosition, const Corners<engine::Vector3>& points,
        const engine::Plane& bottomPlane);
    static engine::Vector3 ProjectBottomPointToCameraDragPlane(engine::Vector3 cameraPosition,
                                                               engine::Vector3 topPoint,
                                                               engine::Vector3 bottomPoint,
                                                               const engine::Plane& bottomPlane);
    // The wall plane's line on the items drag plane, 100 units long around its reference point.
    static std::pair<engine::Vector3, engine::Vector3> PlaneDragPlaneIntersection(
        const engine::Plane& wallPlane);
    // Where the ray from rayFrom toward rayTo meets the plane through the three edge points.
    static engine::Vector3 CalculateEdgePoint(engine::Vector3 edgeA, engine::Vector3 edgeB,
                                              engine::Vector3 edgeC, engine::Vector3 rayFrom,
                                              engine::Vector3 rayTo);

    // The invisible colliders: slip hill, borders and ceiling, rebuilt under `parent` on the
    // room walls layer; the slip mesh is reused when there is one.
    static void CreateBoundsGeometry(
        const engine::Camera& camera, engine::Ref<engine::GameObject>& slipHill,
        engine::Ref<engine::GameObject>& ceiling, engine::Ref<engine::GameObject>& leftBorder,
        engine::Ref<engine::GameObject>& rightBorder, engine::Ref<engine::Mesh>& slipMesh,
        engine::Transform& parent, const Corners<engine::Vector3>& points,
        const Corners<engine::Vector3>& dragLimits, const engine::Plane& bottomPlane,
        float slipHillWidth, const TransformPlane& backTransformPlane,
        const engine::PhysicMaterial* slipperyMaterialSource);
    // A 50 x 50 x 10 box whose inner face lies on the plane through pos spanned by the two
    // vectors, reaching out toward `direction`.
    static void CreateWall(engine::GameObject& go, engine::Vector3 pos,
                           engine::Vector3 planeVector1, engine::Vector3 planeVector2,
                           engine::Vector3 direction);
    // A flat box just above the top edge of the view.
    static void CreateSimpleCeiling(engine::GameObject& go, engine::Vector3 cameraPosition,
                                    const Corners<engine::Vector3>& points);

    // Logs the two-walls error for a floor drag plane; takes the game camera's camera when
    // none is authored.
    void Awake() override;
    void OnDestroy() override;

private:
    // Destroys a generated object, with the slip hill's own material copy, and forgets it.
    static void DestroyGenerated(engine::Ref<engine::GameObject>& generated);

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Collider> _floor;
    engine::Ref<engine::Collider> _leftWall;
    engine::Ref<engine::Collider> _rightWall;
    engine::Ref<engine::Transform> _topInputMarkerDefault;
    engine::Ref<engine::Transform> _bottomGeometryMarkerDefault;
    engine::Ref<engine::Transform> _bottomInputMarkerDefault;
    TransformPlane _backTransformPlane;
    float _slipHillWidth = 1.0f;
    engine::Ref<engine::PhysicMaterial> _slipHillMaterialSource;
    engine::Ref<engine::Transform> _topInputMarker;
    engine::Ref<engine::Transform> _bottomGeometryMarker;
    engine::Ref<engine::Transform> _bottomInputMarker;
    engine::Ref<engine::GameObject> _slipHill;
    engine::Ref<engine::GameObject> _leftBorder;
    engine::Ref<engine::GameObject> _rightBorder;
    engine::Ref<engine::GameObject> _ceiling;
    engine::Ref<engine::Mesh> _slipMesh;
    Corners<engine::Vector3> _points;
    Corners<engine::Vector3> _dragLimits;
    bool isBoundsCalculated_ = false;
};
