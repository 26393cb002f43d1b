#pragma once

#include "game/items/TakeDropAction.h"

#include "framework/ui/ProgressBar.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

/// A pourable bottle on a table: a tap takes it to its pour pose above the box, the finger's
/// drag pours, lifting the finger drops it back; a target bottle shows its progress on the HUD
/// bar and reports at a drop once it has poured enough.
class BottleModule : public TakeDropAction {
public:
    static constexpr float EmojiDelay = 0.25f;

    engine::Event<BottleModule&> TargetReached;

    // Authored set-up
    float DragRadiusLimit() const { return _dragRadiusLimit; }
    void SetDragRadiusLimit(float value) { _dragRadiusLimit = value; }
    // The spout point on the model.
    engine::Transform* EmitterAnchor() const { return _emitterAnchor.get(); }
    void SetEmitterAnchor(engine::Ref<engine::Transform> anchor) { _emitterAnchor = anchor; }
    int TargetParticlesCount() const { return _targetParticlesCount; }
    void SetTargetParticlesCount(int value) { _targetParticlesCount = value; }

    // State
    engine::Transform* EmitterTransform() const { return emitterTransform_.get(); }
    bool IsActiveEmission() const { return isActiveEmission_; }
    bool IsEmissionAllowed() const { return isEmissionAllowed_; }
    bool IsTarget() const { return isTarget_; }
    void SetIsTarget(bool value) { isTarget_ = value; }
    bool HasBoundBar() const { return static_cast<bool>(bindBar_); }

    // Overridable operations, after those of the take-drop action.
    virtual bool IsTargetReached() const { return false; }
    // Not clamped; the bar clamps.
    virtual float TargetProgress() const { return 0.0f; }
    void Start() override;
    virtual bool TryStartEmission();
    virtual bool TryStopEmission();

    // The spout sits over `position` in the pour pose.
    void SetAnchor(engine::Vector3 position) override;
    void Take() override;
    void Drop(bool isDropAnimation) override;
    void TakeAnimationCallback() override;
    void OnItemDragBegan(::Item& item, engine::PointerEventData& eventData) override;
    void OnItemDragged(::Item& item, engine::PointerEventData& eventData) override;
    void OnItemDragEnded(::Item& item, engine::PointerEventData& eventData) override;

    // Pour over: the finger lets go, the bottle returns and can no longer be taken.
    void ForceDropAndLock();
    void TryApplyBarValue();

protected:
    void SetEmitterTransform(engine::Ref<engine::Transform> value) { emitterTransform_ = value; }
    void OnCloned() override;

private:
    // Never below the highest progress shown so far.
    float CalculateBarValue();

    float _dragRadiusLimit = 0.6f;
    engine::Ref<engine::Transform> _emitterAnchor;
    int _targetParticlesCount = 100;

    // Run-time state
    engine::Ref<engine::Transform> emitterTransform_;
    bool isActiveEmission_ = false;
    bool isEmissionAllowed_ = false;
    float maxedTargetValue_ = 0.0f;
    // The HUD's bar while this bottle holds it.
    engine::Ref<PlexaTools::UI::ProgressBar> bindBar_;
    bool isTarget_ = false;
};
