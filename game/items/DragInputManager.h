#pragma once

#include "game/items/IDragProcessor.h"

#include "framework/core/Singleton.h"

#include "engine/core/AuthoredFields.h"
#include "engine/core/Plane.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace engine {
class Camera;
}  // namespace engine

class SingleViewRoom;

/// The scene's one way of moving dragged items: drag modules hand it grab, move and free, and it
/// forwards them to the active drag processor, which moves the body in the fixed step. It also
/// owns the items drag plane, the grab anchor and the room's drag bounds in screen pixels.
class DragInputManager : public PlexaTools::Singleton<DragInputManager> {
public:
    // The index into the processor array.
    enum class Processor : int { TouchPoint = 0, Anchored = 1, Magnet = 2, Bow = 3 };
    enum class PlaneDirection : int { Floor = 0, Camera = 1 };

    static constexpr int ProcessorCount = 4;
    static constexpr float DefaultDragPlaneShift = 7.5f;
    static constexpr float DefaultGrabAnchor = 0.5f;

    // Makes a processor of a level type above the items; registered at start-up.
    using ProcessorMaker = std::function<std::unique_ptr<IDragProcessor>()>;

    // The processor seam: only Magnet and Bow take a maker (the other two are built in; naming
    // them throws UsageError). A maker registered again replaces the old one. Managers enabled
    // later make their processor with it; an enabled one makes it when first switched to it.
    static void RegisterProcessorMaker(Processor type, ProcessorMaker maker);
    static void UnregisterProcessorMaker(Processor type);
    static bool HasProcessorMaker(Processor type);

    DragInputManager() = default;
    // Authored start values; they become the defaults that ResetToDefaults returns to.
    DragInputManager(PlaneDirection direction, float dragPlaneShift, float grabAnchor);
    // Copies the authored values only; processors are made when the copy is enabled.
    DragInputManager(const DragInputManager& other);
    ~DragInputManager() override;

    // Drag plane
    // Computed on first read and by the setters, InitWith and ResetToDefaults; a moving camera
    // does not change it.
    const engine::Plane& ItemsDragPlane();
    void RefreshItemsDragPlane();
    float DragPlaneShift() const { return _dragPlaneShift; }
    void SetDragPlaneShift(float value);
    PlaneDirection DragPlaneDirection() const { return _dragPlaneDirection; }
    void SetDragPlaneDirection(PlaneDirection value);
    // Added to the height of every Move point.
    float GrabAnchor() const { return _grabAnchor; }
    void SetGrabAnchor(float value) { _grabAnchor = value; }
    void ResetGrabAnchor() { _grabAnchor = _defaultGrabAnchor; }
    // Leaves the plane as it is.
    void ResetDragPlaneShift() { _dragPlaneShift = _defaultDragPlaneShift; }

    // Processors
    // The processor at the active index; a disable keeps the array, so it stays readable (and
    // configurable) until the next enable makes new ones. Null only before the first enable.
    IDragProcessor* DragProcessor() const;
    Processor ActiveProcessor() const { return static_cast<Processor>(_activeProcessorIdx); }
    // Ignored for the active index, one out of range and while disabled; a processor that has
    // no maker is refused with one warning and the current one stays.
    void SetActiveProcessor(int idx);
    // The active processor afterwards (the unchanged one when refused).
    IDragProcessor* SetActiveProcessor(Processor type);

    // Room
    SingleViewRoom* Room() const;
    // The bound room's camera; null without a room or when it has none.
    engine::Camera* RoomCamera() const;
    // Top-left, bottom-left, bottom-right, top-right of the room's drag limits: x, y in pixels,
    // z in front of the room camera. Empty until the first InitWith with geometry.
    const std::vector<engine::Vector3>& DragBounds() const { return _dragBounds; }
    // Null clears the room; the plane is recomputed either way.
    void InitWith(SingleViewRoom* room, bool createGeometry);
    // Direction Floor at the start shift, processor TouchPoint, start grab anchor.
    void ResetToDefaults();

    // Drag. A grab is refused (false) for a destroyed body, while the manager is disabled, and
    // while another live body is held (a second finger). Move and Free without a grab in
    // progress are ignored.
    bool Grab(engine::Rigidbody& itemRigidbody, engine::Vector3 position,
              engine::Vector3 grabPoint);
    void Move(engine::Vector3 position);
    void Free();
    // The body of the grab in progress; null when none, or once that body was destroyed.
    engine::Rigidbody* GrabbedBody() const { return grabbedBody_.get(); }
    bool IsGrabbing() const { return isGrabbing_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The active processor's fixed step; with the bow it is what advances physics.
    void FixedUpdate() override;

private:
    // The room's camera when there is one, else the game camera's; may be null.
    engine::Camera* PlaneCamera() const;
    void ReleaseGrab(bool playEffects);

    // Authored
    PlaneDirection _dragPlaneDirection = PlaneDirection::Floor;
    float _dragPlaneShift = DefaultDragPlaneShift;
    float _grabAnchor = DefaultGrabAnchor;
    // The fields a clone carries.
    friend struct engine::AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return engine::Authored<DragInputManager>(&DragInputManager::_dragPlaneDirection,
                                                  &DragInputManager::_dragPlaneShift,
                                                  &DragInputManager::_grabAnchor);
    }

    // Run-time state
    std::array<std::unique_ptr<IDragProcessor>, ProcessorCount> DragProcessors;
    engine::Ref<SingleViewRoom> _singleViewRoom;
    std::vector<engine::Vector3> _dragBounds;
    std::optional<engine::Plane> _itemsDragPlane;
    int _activeProcessorIdx = 0;
    float _defaultDragPlaneShift = DefaultDragPlaneShift;
    float _defaultGrabAnchor = DefaultGrabAnchor;
    bool processorsMade_ = false;
    bool isGrabbing_ = false;
    engine::Ref<engine::Rigidbody> grabbedBody_;
};
