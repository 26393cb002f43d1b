#pragma once

#include "game/items/ActionModule.h"

#include "framework/core/LazyValue.h"

#include "engine/core/AuthoredFields.h"
#include "engine/core/Event.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

#include <tuple>

class DoActionTapInvoker;
class SimpleDragModule;

namespace engine {
class Collider;
class PointerEventData;
}  // namespace engine

/// The action of items that rest in place until taken: a tap or drag start glides the item to
/// an anchor on the drag plane, a full-screen trigger then lets the player drag it from
/// anywhere, and a release or second tap glides it back to its rest pose. Real time throughout.
class TakeDropAction : public ActionModule {
public:
    static constexpr float TakeDuration = 0.2f;
    static constexpr float DropDuration = 0.3f;
    static constexpr const char* FullscreenDragTriggerName = "DragTrigger";

    engine::Event<TakeDropAction&> Took;
    engine::Event<TakeDropAction&> Dropped;
    bool IsGrabbed = false;
    engine::Vector3 Anchor;

    TakeDropAction() = default;
    // A copy keeps the authored parts and rotation; the input parts it made are remapped by the
    // clone, and run-time state starts afresh.
    TakeDropAction(const TakeDropAction& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void DoThing() override;

    virtual bool IsDragAllowed() const;
    virtual bool IsDropAnimationOnFree() const { return true; }
    virtual DoActionTapInvoker* CreateTapModule();
    virtual SimpleDragModule* CreateDragModule();
    virtual engine::Collider* CreateFullscreenDragTrigger();
    virtual void SetAnchor(engine::Vector3 position);
    virtual void Take();
    virtual void Drop(bool isDropAnimation);
    virtual void TakeAnimationCallback();
    virtual void DropAnimationCallback() {}
    virtual void OnItemDragBegan(::Item& item, engine::PointerEventData& eventData);
    virtual void OnItemDragged(::Item& item, engine::PointerEventData& eventData);
    virtual void OnItemDragEnded(::Item& item, engine::PointerEventData& eventData);

    // Stops the item from being taken; a taken item still drops when its drag ends.
    void Lock();

    engine::Vector3 DefaultPosition();
    void SetDefaultPosition(engine::Vector3 value) { _defaultPosition.SetValue(value); }
    engine::Quaternion DefaultRotation();
    void SetDefaultRotation(engine::Quaternion value) { _defaultRotation.SetValue(value); }
    void CacheTransformIfNotYet();
    void ForceCacheTransform();

    // Authoring in code.
    engine::Vector3 DragRotation() const { return _dragRotation; }
    void SetDragRotation(engine::Vector3 euler) { _dragRotation = euler; }
    void SetInputParts(DoActionTapInvoker* tapModule, SimpleDragModule* dragModule,
                       engine::Collider* fullscreenDragTrigger);

    DoActionTapInvoker* TapModule() const;
    SimpleDragModule* DragModule() const;
    engine::Collider* FullscreenDragTrigger() const;
    bool IsAnimating() const { return _animation.IsRunning(); }

private:
    // Eases out quadratically from the body's pose at the start to the given end pose.
    engine::Routine Animate(float duration, bool toRest);
    void StartAnimation(float duration, bool toRest);
    void CreateLazyValues();

    // Authored, with the public grab state above
    engine::Vector3 _dragRotation;
    engine::Ref<DoActionTapInvoker> _tapModule;
    engine::Ref<SimpleDragModule> _dragModule;
    engine::Ref<engine::Collider> _fullscreenDragTrigger;
    // The fields a clone carries.
    friend struct engine::AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return engine::Authored<TakeDropAction>(
            &TakeDropAction::IsGrabbed, &TakeDropAction::Anchor, &TakeDropAction::_dragRotation,
            &TakeDropAction::_tapModule, &TakeDropAction::_dragModule,
            &TakeDropAction::_fullscreenDragTrigger);
    }
    // Run-time state
    engine::RoutineHandle _animation;
    bool _isDragging = false;
    PlexaTools::LazyValue<engine::Vector3> _defaultPosition;
    PlexaTools::LazyValue<engine::Quaternion> _defaultRotation;
};
