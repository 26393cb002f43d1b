#pragma once

#include <vector>

#include "engine/input/BaseRaycaster.h"
#include "engine/physics/Physics.h"

namespace engine {

/// Finds the collider under a pointer through the camera on its object, for the event system.
/// The ray runs from the camera's near plane to its far plane (or `maxDistance` when nearer)
/// through the camera's own physics world only, hits triggers too (the items' input spheres and
/// drag handles are triggers) and sees the layers of `eventMask` that the camera draws. It yields
/// at most one result, the nearest, which ranks below every UI graphic. While the pointer drags,
/// the drag receiver's colliders are passed over, so a dragged item never hides what lies under
/// it. Without a camera, or outside the camera's viewport, nothing is hit.
class PhysicsRaycaster : public BaseRaycaster {
public:
    PhysicsRaycaster() = default;
    PhysicsRaycaster(const PhysicsRaycaster& other) = default;

    // Layers a pointer can land on; every layer by default.
    int eventMask() const { return eventMask_; }
    void SetEventMask(int mask) { eventMask_ = mask; }
    // The event mask limited to the layers the camera draws.
    int finalEventMask() const;

    // World units along the ray from the near plane; unlimited by default, as the far plane
    // bounds the ray anyway. Negative or NaN values are refused with a warning.
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float value);

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) override;
    // The camera on this object, or nullptr.
    Camera* eventCamera() const override;

private:
    int eventMask_ = Physics::AllLayers;
    float maxDistance_ = Physics::Infinity;
};

}  // namespace engine
