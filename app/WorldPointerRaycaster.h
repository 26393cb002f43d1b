#pragma once

#include "engine/input/BaseRaycaster.h"

#include <vector>

namespace app {

/// Finds the colliders under a pointer through the camera on its object, nearest first, for the
/// event system: the drag handles and input spheres of the table's items are triggers and are
/// hit too. The program puts one on the main camera when the play scene brings no 3D raycaster
/// of its own, so touches reach the items.
class WorldPointerRaycaster : public engine::BaseRaycaster {
public:
    // Layers a touch never lands on: the ignored ones, the room's invisible walls and the items
    // already in a box.
    static int DefaultEventMask();

    int eventMask() const { return eventMask_; }
    void SetEventMask(int mask) { eventMask_ = mask; }
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float value) { maxDistance_ = value; }

    void Raycast(const engine::PointerEventData& eventData,
                 std::vector<engine::RaycastResult>& out) override;
    engine::Camera* eventCamera() const override;

    // Adds one to the main camera when no enabled 3D raycaster is active; true when it did.
    static bool EnsureOnMainCamera();

private:
    int eventMask_ = DefaultEventMask();
    float maxDistance_ = 1000.0f;
};

}  // namespace app
