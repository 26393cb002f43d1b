#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Plane.h"
#include "engine/core/Vector3.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {
class Camera;
}

/// An authored drag area: a plane and a polygon in world and screen space, computed on first
/// use and kept until Recalculate runs again.
class DragArea : public engine::Behaviour {
public:
    DragArea() = default;
    DragArea(engine::Vector3 planeDirection, engine::Vector3 center)
        : _planeDirection(planeDirection), _center(center) {}

    // Each recalculates first while no plane has been computed.
    const engine::Plane& Plane();
    const std::vector<engine::Vector3>& WorldBounds();
    const std::vector<engine::Vector3>& ScreenBounds();

    // The plane through the world centre, facing the area's rotation applied to its direction.
    virtual void Recalculate();

    // The area's world position plus the centre offset, in world axes (not rotated or scaled).
    engine::Vector3 GetWorldCenter() const;
    // The arrays are sized only while missing or empty; later calls overwrite in place.
    void CalculateWorldBounds(std::span<const engine::Vector3> localCorners);
    // Through the room camera when the drag input manager has a room, else the game camera;
    // without either the points keep their values, with one warning.
    void CalculateScreenBounds();
    static engine::Camera* GetCamera();

    engine::Vector3 PlaneDirection() const { return _planeDirection; }
    engine::Vector3 Center() const { return _center; }
    void SetCenter(engine::Vector3 value) { _center = value; }

protected:
    std::optional<engine::Plane> DragPlane;
    std::vector<engine::Vector3> WorldAreaBounds;
    std::vector<engine::Vector3> ScreenAreaBounds;

private:
    engine::Vector3 _planeDirection{0.0f, 0.0f, 1.0f};
    engine::Vector3 _center;
};
