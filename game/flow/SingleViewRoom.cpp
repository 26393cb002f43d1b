/*
 * Turns the camera's view into world-space corners, drag limits and blocking colliders.
 * CalculateBounds drives the work: it fills in missing markers, projects the screen corners onto
 * floor and walls, or onto the drag plane where no wall is used, derives the drag limits from them
 * and hands both to CreateBoundsGeometry. The static steps take the room's parts as arguments but
 * read the screen size and the DragInputManager directly, so the drag plane, camera, floor, walls
 * and markers must be in place before measuring. The result is then kept until a forced call,
 * ClearBounds or a change of camera.
 */
#include "game/flow/SingleViewRoom.h"

#include "game/flow/GameCamera.h"
#include "game/items/DragInputManager.h"

#include "libs/math/Math3d.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"

namespace {

constexpr const char* TwoWallsError =
    "You're set 2 walls for the Room. It's OK for the Room itself, BUT input rect is NOT ready "
    "for it and will be broken!";
// Half the length of the wall line on the drag plane.
constexpr float WallLineHalfLength = 50.0f;

// Without a manager the answer is false, so the room is measured with its walls, matching the
// horizontal plane ItemsDragPlane falls back to.
bool IsCameraDragPlane() {
    const DragInputManager* manager = DragInputManager::Instance();
    return manager != nullptr &&
           manager->DragPlaneDirection() == DragInputManager::PlaneDirection::Camera;
}

// A room measured without a drag input manager uses the manager's start plane.
engine::Plane ItemsDragPlane() {
    if (DragInputManager* manager = DragInputManager::Instance()) {
        return manager->ItemsDragPlane();
    }
    return engine::Plane(engine::Vector3::up(),
                         engine::Vector3{0.0f, DragInputManager::DefaultDragPlaneShift, 0.0f});
}

// The point of the ray's line at the signed distance the plane reports: behind the origin
// too, and the origin itself for a parallel ray.
engine::Vector3 MeetPlane(const engine::Plane& plane, const engine::Ray& ray) {
    float enter = 0.0f;
    plane.Raycast(ray, enter);
    return ray.GetPoint(enter);
}

float ScreenWidth() {
    return static_cast<float>(engine::Screen::width());
}

float ScreenHeight() {
    return static_cast<float>(engine::Screen::height());
}

engine::Ray ScreenRay(const engine::Camera& camera, float x, float y) {
    return camera.ScreenPointToRay({x, y, 0.0f});
}

}  // namespace

engine::Camera* SingleViewRoom::Camera() const {
    return _camera.get();
}

void SingleViewRoom::SetCamera(engine::Camera* camera) {
    if (_camera.get() == camera) {
        return;
    }
    // Only the flag drops here: the old points, limits and colliders stay until the next
    // CalculateBounds replaces them.
    _camera = camera;
    isBoundsCalculated_ = false;
}

// Unlike SetCamera, this leaves the calculated flag alone, so a room already measured needs
// CalculateBounds(true) to pick up the new floor. The same holds for the markers and walls below.
void SingleViewRoom::SetFloor(engine::Collider* floor) {
    _floor = floor;
}

// Passing null brings the default marker back at the next calculation.
void SingleViewRoom::ReplaceTopInputMarker(engine::Transform* marker) {
    _topInputMarker = marker;
}

void SingleViewRoom::ReplaceBottomGeometryMarker(engine::Transform* marker) {
    _bottomGeometryMarker = marker;
}

void SingleViewRoom::ReplaceBottomInputMarker(engine::Transform* marker) {
    _bottomInputMarker = marker;
}

void SingleViewRoom::SetWalls(engine::Collider* leftWall, engine::Collider* rightWall) {
    _leftWall = leftWall;
    _rightWall = rightWall;
}

void SingleViewRoom::SetMarkerDefaults(engine::Transform* topInput,
                                       engine::Transform* bottomGeometry,
                                       engine::Transform* bottomInput) {
    _topInputMarkerDefault = topInput;
    _bottomGeometryMarkerDefault = bottomGeometry;
    _bottomInputMarkerDefault = bottomInput;
}

void SingleViewRoom::SetSlipHillMaterialSource(engine::PhysicMaterial* material) {
    _slipHillMaterialSource = material;
}

void SingleViewRoom::Awake() {
    // This is checked once, so walls set after Awake are not reported.
    if (!IsCameraDragPlane() && _leftWall.get() != nullptr && _rightWall.get() != nullptr) {
        engine::Log::Error(TwoWallsError);
    }
    // An authored camera wins. With no game camera either, the room stays without one and
    // CalculateBounds only warns.
    if (_camera.get() == nullptr) {
        if (const GameCamera* gameCamera = GameCamera::Instance()) {
            _camera = gameCamera->Camera();
        }
    }
}

// Rebuilds reuse the slip mesh and ClearBounds leaves it alone, so it has to be freed here, apart
// from the generated objects.
void SingleViewRoom::OnDestroy() {
    if (engine::Mesh* mesh = _slipMesh.get()) {
        engine::DestroyImmediate(mesh);
    }
}

void SingleViewRoom::CalculateBounds(bool force) {
    if (isBoundsCalculated_ && !force) {
        return;
    }
    const engine::Camera* camera = _camera.get();
    // Returning before the flag is set lets a room not yet measured try again on the next call,
    // once it has a camera.
    if (camera == nullptr) {
        engine::Log::Warning(gameObject().name() +
                             ": SingleViewRoom has no camera; bounds not calculated");
        return;
    }
    // The default is copied into the active marker, so a later SetMarkerDefaults has no effect
    // while that marker is alive.
    if (_topInputMarker.get() == nullptr) {
        _topInputMarker = _topInputMarkerDefault;
    }
    if (_bottomInputMarker.get() == nullptr) {
        _bottomInputMarker = _bottomInputMarkerDefault;
    }
    if (_bottomGeometryMarker.get() == nullptr) {
        _bottomGeometryMarker = _bottomGeometryMarkerDefault;
    }
    // The bottom corners and the centre point are cast against this collider, so it is switched on
    // before the casts. It stays on afterwards.
    if (engine::Collider* floor = _floor.get()) {
        floor->SetEnabled(true);
    }

    const ViewProjection view = ProjectCameraView(
        *camera, _floor.get(), _leftWall.get(), _rightWall.get(), _topInputMarker.get(),
        _bottomGeometryMarker.get(), _bottomInputMarker.get());
    _points = view.points;
    const engine::Ray centerRay = ScreenRay(*camera, ScreenWidth() * 0.5f, ScreenHeight() * 0.5f);
    const engine::Vector3 centerFloorPoint = RaycastToCollider(centerRay, _floor.get());
    const engine::Plane bottomPlane(_points.BottomLeft(), _points.BottomRight(), centerFloorPoint);

    // The camera case works from the geometry points alone. The floor case also needs the input
    // rays, because the bottom of the drag area may have its own marker.
    if (IsCameraDragPlane()) {
        _dragLimits =
            CalculateDragLimitsForCamera(camera->transform().position(), _points, bottomPlane);
    } else {
        _dragLimits = CalculateDragLimitsForFloor(_points, view.rays, _leftWall.get(),
                                                  _rightWall.get(), centerRay);
    }
    CreateBoundsGeometry(*camera, _slipHill, _ceiling, _leftBorder, _rightBorder, _slipMesh,
                         transform(), _points, _dragLimits, bottomPlane, _slipHillWidth,
                         _backTransformPlane, _slipHillMaterialSource.get());
    isBoundsCalculated_ = true;
}

void SingleViewRoom::ClearBounds() {
    for (engine::Ref<engine::GameObject>* generated :
         {&_slipHill, &_leftBorder, &_rightBorder, &_ceiling}) {
        DestroyGenerated(*generated);
    }
    // Dropping the flag lets even an unforced CalculateBounds build the colliders again.
    isBoundsCalculated_ = false;
}

void SingleViewRoom::SetGeometryActive(bool isActive) {
    for (const engine::Ref<engine::GameObject>* generated :
         {&_slipHill, &_rightBorder, &_leftBorder, &_ceiling}) {
        // Colliders that are not built are skipped. A rebuild creates new objects, so a state set
        // here does not carry over to them.
        if (engine::GameObject* go = generated->get()) {
            go->SetActive(isActive);
        }
    }
}

engine::GameObject* SingleViewRoom::SlipHill() const {
    return _slipHill.get();
}

engine::GameObject* SingleViewRoom::LeftBorder() const {
    return _leftBorder.get();
}

engine::GameObject* SingleViewRoom::RightBorder() const {
    return _rightBorder.get();
}

engine::GameObject* SingleViewRoom::Ceiling() const {
    return _ceiling.get();
}

engine::Mesh* SingleViewRoom::SlipMesh() const {
    return _slipMesh.get();
}

SingleViewRoom::ViewProjection SingleViewRoom::ProjectCameraView(
    const engine::Camera& camera, const engine::Collider* floor, const engine::Collider* leftWall,
    const engine::Collider* rightWall, const engine::Transform* topMarker,
    const engine::Transform* bottomGeometryMarker, const engine::Transform* bottomInputMarker) {
    // With a floor drag plane one wall serves both top corners; a camera plane uses none.
    const engine::Collider* leftCollider = nullptr;
    const engine::Collider* rightCollider = nullptr;
    if (!IsCameraDragPlane()) {
        // A single wall stands in for the absent one: with only a left wall, both top corners are
        // cast against it.
        leftCollider = leftWall != nullptr ? leftWall : rightWall;
        rightCollider = rightWall != nullptr ? rightWall : leftWall;
    }
    const float width = ScreenWidth();
    const float top =
        topMarker != nullptr ? camera.WorldToScreenPoint(topMarker->position()).y : ScreenHeight();
    const float geometryBottom = bottomGeometryMarker != nullptr
                                     ? camera.WorldToScreenPoint(bottomGeometryMarker->position()).y
                                     : 0.0f;

    // Full-width corners between two heights. On a 1920 pixel wide screen with the markers at y
    // 100 and 900, the rays run through (0, 100), (0, 900), (1920, 900) and (1920, 100).
    const Corners<engine::Ray> geometryRays(
        ScreenRay(camera, 0.0f, geometryBottom), ScreenRay(camera, 0.0f, top),
        ScreenRay(camera, width, top), ScreenRay(camera, width, geometryBottom));
    Corners<engine::Ray> inputRays = geometryRays.Clone();
    // The input marker moves only the two bottom rays. The corner points below still come from the
    // geometry rays, so collider corners and drag area can end at different heights on screen.
    if (bottomInputMarker != nullptr) {
        const float inputBottom = camera.WorldToScreenPoint(bottomInputMarker->position()).y;
        inputRays =
            Corners<engine::Ray>(ScreenRay(camera, 0.0f, inputBottom), geometryRays.TopLeft(),
                                 geometryRays.TopRight(), ScreenRay(camera, width, inputBottom));
    }

    const auto topPoint = [](const engine::Ray& ray, const engine::Collider* wall) {
        return wall != nullptr ? RaycastToCollider(ray, wall) : RaycastToDragPlane(ray);
    };
    const Corners<engine::Vector3> points(RaycastToCollider(geometryRays.BottomLeft(), floor),
                                          topPoint(geometryRays.TopLeft(), leftCollider),
                                          topPoint(geometryRays.TopRight(), rightCollider),
                                          RaycastToCollider(geometryRays.BottomRight(), floor));
    return {inputRays, points};
}

engine::Vector3 SingleViewRoom::RaycastToCollider(const engine::Ray& ray,
                                                  const engine::Collider* collider) {
    if (collider == nullptr) {
        return engine::Vector3::zero();
    }
    const auto hit = collider->Raycast(ray, MaxCollidersRaycastDistance);
    return hit ? hit->point : engine::Vector3::zero();
}

engine::Vector3 SingleViewRoom::RaycastToDragPlane(const engine::Ray& ray) {
    return MeetPlane(ItemsDragPlane(), ray);
}

Corners<engine::Vector3> SingleViewRoom::CalculateDragLimitsForFloor(
    const Corners<engine::Vector3>& points, const Corners<engine::Ray>& rays,
    const engine::Collider* leftWall, const engine::Collider* rightWall,
    const engine::Ray& cameraCenterRay) {
    // The bottom limits lie where the input rays cross the drag plane, with or without walls.
    const engine::Vector3 bottomLeft = RaycastToDragPlane(rays.BottomLeft());
    const engine::Vector3 bottomRight = RaycastToDragPlane(rays.BottomRight());
    if (leftWall == nullptr && rightWall == nullptr) {
        return {bottomLeft, RaycastToDragPlane(rays.TopLeft()), RaycastToDragPlane(rays.TopRight()),
                bottomRight};
    }
    // The two top corners span only a line on the wall; the point at the screen centre completes
    // the plane. The left wall is preferred when both are set.
    const engine::Vector3 wallPoint =
        RaycastToCollider(cameraCenterRay, leftWall != nullptr ? leftWall : rightWall);
    const engine::Plane wallPlane(points.TopLeft(), points.TopRight(), wallPoint);
    const auto [first, second] = PlaneDragPlaneIntersection(wallPlane);
    // Each top limit is where the wall's line on the drag plane crosses that side of the view, a
    // plane through the side's top corner, bottom corner and bottom limit. Swapping the line's
    // ends would not move the crossing, since distances are signed; it matters only for a parallel
    // line, where the starting end is returned.
    const engine::Vector3 topLeft =
        CalculateEdgePoint(points.TopLeft(), points.BottomLeft(), bottomLeft, second, first);
    const engine::Vector3 topRight =
        CalculateEdgePoint(points.TopRight(), points.BottomRight(), bottomRight, first, second);
    return {bottomLeft, topLeft, topRight, bottomRight};
}

Corners<engine::Vector3> SingleViewRoom::CalculateDragLimitsForCamera(
    engine::Vector3 cameraPosition, const Corners<engine::Vector3>& points,
    const engine::Plane& bottomPlane) {
    // ProjectCameraView uses no walls for a camera drag plane, so the top corners it gives already
    // lie on that plane and pass through unchanged. Only the bottom ones, which lie on the floor,
    // need projecting.
    return {ProjectBottomPointToCameraDragPlane(cameraPosition, points.TopLeft(),
                                                points.BottomLeft(), bottomPlane),
            points.TopLeft(), points.TopRight(),
            ProjectBottomPointToCameraDragPlane(cameraPosition, points.TopRight(),
                                                points.BottomRight(), bottomPlane)};
}

engine::Vector3 SingleViewRoom::ProjectBottomPointToCameraDragPlane(
    engine::Vector3 cameraPosition, engine::Vector3 topPoint, engine::Vector3 bottomPoint,
    const engine::Plane& bottomPlane) {
    // Slides the point along the camera's line of sight onto the drag plane, so it keeps its place
    // on screen. A plane behind the camera leaves it where it was.
    const engine::Ray fromCamera(cameraPosition, bottomPoint - cameraPosition);
    float enter = 0.0f;
    if (ItemsDragPlane().Raycast(fromCamera, enter) && enter > 0.0f) {
        bottomPoint = fromCamera.GetPoint(enter);
    }
    // The drag area's bottom stops at the floor.
    const engine::Ray down(topPoint, bottomPoint - topPoint);
    // With the camera at (0, 10, -10), a floor point at the origin and a drag plane at z = 5, the
    // slide ends at (0, -5, 5), below the floor. From a top point at (0, 8, 5) the floor is met
    // after 8 of the 13 units, so the result is (0, 0, 5).
    if (bottomPlane.Raycast(down, enter) &&
        enter < engine::Vector3::Distance(topPoint, bottomPoint)) {
        bottomPoint = down.GetPoint(enter);
    }
    return bottomPoint;
}

std::pair<engine::Vector3, engine::Vector3> SingleViewRoom::PlaneDragPlaneIntersection(
    const engine::Plane& wallPlane) {
    engine::Vector3 linePoint;
    engine::Vector3 lineVec;
    Tovik::Math3d::PlanePlaneIntersection(linePoint, lineVec, wallPlane, ItemsDragPlane(),
                                          engine::Vector3::zero());
    return {linePoint - lineVec * WallLineHalfLength, linePoint + lineVec * WallLineHalfLength};
}

engine::Vector3 SingleViewRoom::CalculateEdgePoint(engine::Vector3 edgeA, engine::Vector3 edgeB,
                                                   engine::Vector3 edgeC, engine::Vector3 rayFrom,
                                                   engine::Vector3 rayTo) {
    return MeetPlane(engine::Plane(edgeA, edgeB, edgeC), engine::Ray(rayFrom, rayTo - rayFrom));
}
