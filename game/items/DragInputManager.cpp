/*
 * Runs one drag at a time and passes the held body to whichever drag processor is active. Grab,
 * Move and Free forward to that processor, and a grab ends only through ReleaseGrab, with or
 * without effects. Enabling makes the processors and starts the first; switching or disabling
 * drops a held body before the old processor is shut down. The class also keeps the drag plane,
 * which is refreshed when its settings or the room change, and the screen corners of the room's
 * drag limits.
 */
#include "game/items/DragInputManager.h"

#include "game/items/AnchoredDragProcessor.h"
#include "game/items/Item.h"
#include "game/items/TouchPointDragProcessor.h"
#include "game/flow/GameCamera.h"
#include "game/flow/SingleViewRoom.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/UsageError.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <map>
#include <string>
#include <utility>

namespace {

// Filled at start-up by the level types that own the Magnet and Bow processors.
std::map<DragInputManager::Processor, DragInputManager::ProcessorMaker> processorMakers;

bool IsBuiltIn(DragInputManager::Processor type) {
    return type == DragInputManager::Processor::TouchPoint ||
           type == DragInputManager::Processor::Anchored;
}

// The two built-in types are made directly and the others through their registered maker. The
// result is null when a type has no maker or an empty one, so callers have to check.
std::unique_ptr<IDragProcessor> MakeProcessor(DragInputManager::Processor type) {
    switch (type) {
        case DragInputManager::Processor::TouchPoint:
            return std::make_unique<TouchPointDragProcessor>();
        case DragInputManager::Processor::Anchored:
            return std::make_unique<AnchoredDragProcessor>();
        default:
            break;
    }
    const auto it = processorMakers.find(type);
    return it != processorMakers.end() && it->second ? it->second() : nullptr;
}

}  // namespace

void DragInputManager::RegisterProcessorMaker(Processor type, ProcessorMaker maker) {
    // MakeProcessor does not look in the map for built-in types, so a maker stored for one would
    // have no effect; throwing shows the mistake at registration.
    if (IsBuiltIn(type)) {
        throw engine::UsageError(
            "DragInputManager: the touch-point and anchored processors are "
            "built in and take no maker");
    }
    // A second registration replaces the first. Processors that already exist are not remade.
    processorMakers[type] = std::move(maker);
}

void DragInputManager::UnregisterProcessorMaker(Processor type) {
    processorMakers.erase(type);
}

bool DragInputManager::HasProcessorMaker(Processor type) {
    const auto it = processorMakers.find(type);
    return it != processorMakers.end() && static_cast<bool>(it->second);
}

DragInputManager::DragInputManager(PlaneDirection direction, float dragPlaneShift, float grabAnchor)
    : _dragPlaneDirection(direction), _dragPlaneShift(dragPlaneShift), _grabAnchor(grabAnchor) {}

DragInputManager::DragInputManager(const DragInputManager& other)
    : PlexaTools::Singleton<DragInputManager>(other) {
    engine::CopyAuthored(*this, other);
}

DragInputManager::~DragInputManager() = default;

// Drag plane

const engine::Plane& DragInputManager::ItemsDragPlane() {
    if (!_itemsDragPlane) {
        RefreshItemsDragPlane();
    }
    return *_itemsDragPlane;
}

void DragInputManager::RefreshItemsDragPlane() {
    if (_dragPlaneDirection == PlaneDirection::Camera) {
        // The camera's pose is read at this moment only. If the camera moves afterwards, the plane
        // stays where it was until the next refresh.
        if (const engine::Camera* camera = PlaneCamera()) {
            const engine::Transform& pose = camera->transform();
            // Shifted along world X, not along the camera's forward.
            _itemsDragPlane = engine::Plane(
                pose.forward(), pose.position() + engine::Vector3{_dragPlaneShift, 0.0f, 0.0f});
            return;
        }
        engine::Log::Warning(
            "DragInputManager: no room camera or game camera for the camera drag plane; the "
            "floor plane is used");
    }
    // Reached for the floor direction and as the fallback when no camera is found. A shift of 0.5
    // gives a horizontal plane at height 0.5.
    _itemsDragPlane =
        engine::Plane(engine::Vector3::up(), engine::Vector3{0.0f, _dragPlaneShift, 0.0f});
}

void DragInputManager::SetDragPlaneShift(float value) {
    _dragPlaneShift = value;
    // Refreshed at once, because ItemsDragPlane computes only while no plane exists and would keep
    // returning the old one.
    RefreshItemsDragPlane();
}

void DragInputManager::SetDragPlaneDirection(PlaneDirection value) {
    _dragPlaneDirection = value;
    RefreshItemsDragPlane();
}

engine::Camera* DragInputManager::PlaneCamera() const {
    // A room without a camera falls through to the game camera, just as having no room does.
    if (engine::Camera* roomCamera = RoomCamera()) {
        return roomCamera;
    }
    const GameCamera* gameCamera = GameCamera::Instance();
    return gameCamera != nullptr ? gameCamera->Camera() : nullptr;
}

// Processors

IDragProcessor* DragInputManager::DragProcessor() const {
    return DragProcessors[_activeProcessorIdx].get();
}

void DragInputManager::SetActiveProcessor(int idx) {
    // Asking for the processor already in use changes nothing, so a held body stays held. While
    // the manager is disabled processorsMade_ is false and the request is dropped, so no processor
    // is started then.
    if (idx < 0 || idx == _activeProcessorIdx || idx > ProcessorCount - 1 || !processorsMade_) {
        return;
    }
    std::unique_ptr<IDragProcessor>& slot = DragProcessors[idx];
    if (!slot) {
        // A maker registered after this manager was enabled.
        slot = MakeProcessor(static_cast<Processor>(idx));
    }
    // Tested before anything is released, so a failed switch leaves both the held body and the old
    // processor as they were.
    if (!slot) {
        engine::Log::Warning("DragInputManager: no maker is registered for drag processor " +
                             std::to_string(idx) + "; the active processor stays");
        return;
    }
    // A body held by the old processor must not stay kinematic under the new one.
    ReleaseGrab(false);
    // The index still points at the old processor up to here, so both the release above and this
    // Deinit reach it. It moves on before Init, so code run by Init already sees the new processor
    // as active.
    if (IDragProcessor* old = DragProcessor()) {
        old->Deinit();
    }
    _activeProcessorIdx = idx;
    slot->Init();
}

IDragProcessor* DragInputManager::SetActiveProcessor(Processor type) {
    SetActiveProcessor(static_cast<int>(type));
    // After a refused switch this is still the previous processor, so the result need not be of
    // the requested type.
    return DragProcessor();
}

// Room

SingleViewRoom* DragInputManager::Room() const {
    return _singleViewRoom.get();
}

engine::Camera* DragInputManager::RoomCamera() const {
    const SingleViewRoom* room = Room();
    return room != nullptr ? room->Camera() : nullptr;
}

void DragInputManager::InitWith(SingleViewRoom* room, bool createGeometry) {
    // Stored before the refresh, which finds the room's camera through this reference.
    _singleViewRoom = room;
    // A camera plane now faces the new room's camera.
    RefreshItemsDragPlane();
    // Null detaches the room; the drag bounds keep their last values.
    if (room == nullptr) {
        return;
    }
    if (!createGeometry) {
        // The bounds of the last initialisation with geometry stay.
        room->ClearBounds();
        return;
    }
    room->CalculateBounds(false);
    const engine::Camera* camera = room->Camera();
    if (camera == nullptr) {
        engine::Log::Warning("DragInputManager: room '" + room->gameObject().name() +
                             "' has no camera; its drag bounds are left as they were");
        return;
    }
    const auto& limits = room->DragLimits();
    // The corners go round the outline from top left through bottom left and bottom right to top
    // right. They are projected once, so a later camera move does not update them.
    _dragBounds = {camera->WorldToScreenPoint(limits.TopLeft()),
                   camera->WorldToScreenPoint(limits.BottomLeft()),
                   camera->WorldToScreenPoint(limits.BottomRight()),
                   camera->WorldToScreenPoint(limits.TopRight())};
}

void DragInputManager::ResetToDefaults() {
    // The direction goes back to the floor whatever it was at the start, while the shift and
    // anchor return to the values saved in Awake. Writing the fields directly needs one plane
    // refresh, where the setters would do two.
    _dragPlaneDirection = PlaneDirection::Floor;
    _dragPlaneShift = _defaultDragPlaneShift;
    RefreshItemsDragPlane();
    SetActiveProcessor(Processor::TouchPoint);
    _grabAnchor = _defaultGrabAnchor;
}

// Drag

bool DragInputManager::Grab(engine::Rigidbody& itemRigidbody, engine::Vector3 position,
                            engine::Vector3 grabPoint) {
    IDragProcessor* processor = DragProcessor();
    if (!processorsMade_ || processor == nullptr || itemRigidbody.IsDestroyed()) {
        return false;
    }
    if (isGrabbing_) {
        // While isGrabbing_ is set, a live body means a real drag is in progress and the new one
        // is refused, which keeps a second finger from taking over.
        if (grabbedBody_) {
            return false;
        }
        // The held body died mid-drag and no release will come for it.
        ReleaseGrab(false);
    }
    // The state is set before the processor runs, so code called from its Grab already finds the
    // body held.
    isGrabbing_ = true;
    grabbedBody_ = &itemRigidbody;
    processor->Grab(itemRigidbody, position, grabPoint);
    Item::PlayGrabFX();
    return true;
}

void DragInputManager::Move(engine::Vector3 position) {
    IDragProcessor* processor = DragProcessor();
    if (!isGrabbing_ || processor == nullptr) {
        return;
    }
    // The anchor raises the target along world Y: with an anchor of 0.3, (1, 0, 2) becomes (1,
    // 0.3, 2). Grab passes its position on without this offset.
    processor->Move(position + engine::Vector3{0.0f, _grabAnchor, 0.0f});
}

void DragInputManager::Free() {
    if (!isGrabbing_) {
        return;
    }
    ReleaseGrab(true);
}

void DragInputManager::ReleaseGrab(bool playEffects) {
    if (!isGrabbing_) {
        return;
    }
    // Cleared before the processor is told, so a Free or Move called from inside its Free finds no
    // grab and returns.
    isGrabbing_ = false;
    grabbedBody_ = nullptr;
    if (IDragProcessor* processor = DragProcessor()) {
        processor->Free();
    }
    // Only a release through Free plays effects; those forced by a switch, a disable or a
    // destroyed body are silent.
    if (playEffects) {
        Item::PlayReleaseFX();
    }
}

// Lifecycle

void DragInputManager::Awake() {
    // Whatever the shift and anchor hold when Awake runs becomes what ResetToDefaults restores.
    _defaultDragPlaneShift = _dragPlaneShift;
    _defaultGrabAnchor = _grabAnchor;
}

void DragInputManager::OnEnable() {
    for (int i = 0; i < ProcessorCount; ++i) {
        // New processors replace those of the previous enable, so nothing they stored carries
        // over. A type without a maker leaves its slot null, and SetActiveProcessor tries again
        // when that type is asked for.
        DragProcessors[i] = MakeProcessor(static_cast<Processor>(i));
    }
    processorsMade_ = true;
    _activeProcessorIdx = 0;
    // Slot 0 is used without a check, so the processor type with value 0 has to be one that
    // MakeProcessor can always build.
    DragProcessors[0]->Init();
}

void DragInputManager::OnDisable() {
    // Comes before Deinit, so the processor lets go of the body while it is still initialised.
    ReleaseGrab(false);
    if (IDragProcessor* processor = DragProcessor()) {
        processor->Deinit();
    }
    // The processors stay until the next enable makes new ones: a Deinit may still be running
    // code of its own processor.
    processorsMade_ = false;
}

void DragInputManager::FixedUpdate() {
    // Forwarded whether or not a body is held, so a processor has to cope with steps outside a
    // drag.
    if (IDragProcessor* processor = DragProcessor()) {
        processor->FixedUpdate();
    }
}
