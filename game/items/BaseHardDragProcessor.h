#pragma once

#include "game/items/IDragProcessor.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <array>

namespace engine {
class Rigidbody;
}

/// A processor that moves the body kinematically toward a target each fixed step and throws it
/// on release with the mean of its last steps.
class BaseHardDragProcessor : public IDragProcessor {
public:
    static constexpr int HistoryLength = 7;
    static constexpr float ThrowForce = 250.0f;

    void Init() override;
    // Not overridable: the drag state belongs to this base.
    void Deinit() final {}
    void Grab(engine::Rigidbody& rigidbody, engine::Vector3 position,
              engine::Vector3 grabPoint) override;
    void Move(engine::Vector3 position) override;
    void Free() override;
    void FixedUpdate() final;

    // The body being dragged; null between drags or once it was destroyed.
    engine::Rigidbody* Item() const { return item_.get(); }
    float DragForce() const { return dragForce_; }
    void SetDragForce(float value) { dragForce_ = value; }
    const std::array<engine::Vector3, HistoryLength>& DragHistory() const { return _dragHistory; }

protected:
    // The point the body moves to in this fixed step.
    virtual engine::Vector3 GetNextPosition() = 0;

    // The step's share of the way to a target: fixed step x DragForce, clamped to 0..1.
    float StepFactor() const;

private:
    engine::Ref<engine::Rigidbody> item_;
    std::array<engine::Vector3, HistoryLength> _dragHistory{};
    int _historyIdx = 0;
    bool _isKinematicDrag = false;
    float dragForce_ = 40.0f;
};
