#pragma once

#include "game/items/InputItemModule.h"

#include "engine/core/Plane.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class PointerEventData;
class Rigidbody;
}  // namespace engine

/// Turns an item's drag into grab, move and free calls of the drag input manager. Subclasses
/// only decide how a touch becomes the drag point in the world.
class DragBaseModule : public InputItemModule {
public:
    // Without a drag input manager in the loaded scenes the module removes itself unbound.
    void Awake() override;

    void OnItemDragBegan(::Item& draggedItem, engine::PointerEventData& eventData) override;
    void OnItemDragged(::Item& draggedItem, engine::PointerEventData& eventData) override;
    void OnItemDragEnded(::Item& draggedItem, engine::PointerEventData& eventData) override;

    // For a drag that began before this module was enabled.
    void ForceGrab(engine::PointerEventData& eventData);

    // A touch is the pointer's screen position in pixels with z = 0. Zero in the base.
    virtual engine::Vector3 CalculateDragPoint(engine::Vector3 touchPosition);
    // Where the game camera's ray through the touch meets the plane in front of the camera;
    // zero when it does not (parallel, behind, or no game camera).
    virtual engine::Vector3 CalculateDragPoint(engine::Vector3 touchPosition,
                                               const engine::Plane& plane);

    // Whether the manager holds this module's item for a grab this module made.
    bool IsHoldingGrab() const;

protected:
    static engine::Camera* GameCameraCamera();
    static engine::Vector3 TouchOf(const engine::PointerEventData& eventData);

private:
    engine::Ref<engine::Rigidbody> grabbed_;
};
