/*
 * Connects an item's drag events to the shared DragInputManager: the start grabs the body, further
 * events move it and the end frees it. The module remembers the body it grabbed, and it moves or
 * frees only while the manager still holds that body. Subclasses supply the world point by
 * overriding the one-argument CalculateDragPoint, and can use the plane version to work it out.
 */
#include "game/items/DragBaseModule.h"

#include "game/items/DragInputManager.h"
#include "game/items/Item.h"
#include "game/flow/GameCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ray.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

void DragBaseModule::Awake() {
    if (DragInputManager::Instance() == nullptr) {
        engine::Destroy(this);
        // Leaves before the base Awake, so a module that is about to be destroyed does not go
        // through the base set-up.
        return;
    }
    InputItemModule::Awake();
}

void DragBaseModule::OnItemDragBegan(::Item& draggedItem, engine::PointerEventData& eventData) {
    DragInputManager* manager = DragInputManager::Instance();
    engine::Rigidbody* body = draggedItem.Rigidbody();
    // A drag on an item destroyed this frame, or one without a body, moves nothing.
    if (manager == nullptr || body == nullptr || draggedItem.IsDestroyed()) {
        return;
    }
    const engine::Vector3 point = CalculateDragPoint(TouchOf(eventData));
    // The body is remembered only when the manager accepts the grab. After a refusal, the later
    // moves and the end of this drag have no effect.
    if (manager->Grab(*body, point, eventData.pointerPressRaycast.worldPosition)) {
        grabbed_ = body;
    }
}

void DragBaseModule::OnItemDragged(::Item& /*draggedItem*/, engine::PointerEventData& eventData) {
    // A second finger whose grab was refused must not steer the held item.
    if (!IsHoldingGrab()) {
        return;
    }
    // The instance needs no null check, because IsHoldingGrab has just confirmed it.
    DragInputManager::Instance()->Move(CalculateDragPoint(TouchOf(eventData)));
}

void DragBaseModule::OnItemDragEnded(::Item& /*draggedItem*/,
                                     engine::PointerEventData& /*eventData*/) {
    // Must be read before grabbed_ is cleared, since IsHoldingGrab compares against it; the other
    // way round, Free would not be called and the manager would keep the body.
    const bool holding = IsHoldingGrab();
    grabbed_ = nullptr;
    if (holding) {
        DragInputManager::Instance()->Free();
    }
}

void DragBaseModule::ForceGrab(engine::PointerEventData& eventData) {
    if (::Item* item = Item()) {
        // Uses the virtual handler, so a subclass's own drag-start behaviour runs here as well.
        OnItemDragBegan(*item, eventData);
    }
}

engine::Vector3 DragBaseModule::CalculateDragPoint(engine::Vector3 /*touchPosition*/) {
    return engine::Vector3::zero();
}

engine::Vector3 DragBaseModule::CalculateDragPoint(engine::Vector3 touchPosition,
                                                   const engine::Plane& plane) {
    const engine::Camera* camera = GameCameraCamera();
    if (camera == nullptr) {
        return engine::Vector3::zero();
    }
    const engine::Ray ray = camera->ScreenPointToRay(touchPosition);
    float enter = 0.0f;
    // On a hit, enter receives the distance along the ray. A miss returns the world origin, so a
    // caller cannot tell it from a hit at that point.
    if (!plane.Raycast(ray, enter)) {
        return engine::Vector3::zero();
    }
    return ray.GetPoint(enter);
}

bool DragBaseModule::IsHoldingGrab() const {
    const DragInputManager* manager = DragInputManager::Instance();
    const engine::Rigidbody* body = grabbed_.get();
    // Turns false if the manager drops the grab by itself, for example when it switches processor,
    // and the rest of that drag is then ignored.
    return manager != nullptr && body != nullptr && manager->GrabbedBody() == body;
}

engine::Vector3 DragBaseModule::TouchOf(const engine::PointerEventData& eventData) {
    return {eventData.position.x, eventData.position.y, 0.0f};
}

engine::Camera* DragBaseModule::GameCameraCamera() {
    const GameCamera* gameCamera = GameCamera::Instance();
    return gameCamera != nullptr ? gameCamera->Camera() : nullptr;
}
