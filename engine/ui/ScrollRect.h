#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/EventHandlers.h"

namespace engine {

class RectTransform;

/// Scrolls its content inside a viewport (its own rect unless set): drags move the content with
/// the finger, and once released it glides on, slowing by `decelerationRate` per second, while
/// elastic edges pull back past-the-end content and clamped ones stop it. Movement runs in
/// LateUpdate on real time. The content is expected directly under the viewport, unrotated.
class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other) = default;

    RectTransform* content() const;
    void SetContent(RectTransform* value);
    RectTransform* viewport() const;
    void SetViewport(RectTransform* value);
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType value) { movementType_ = value; }
    // Seconds the pull back from past an elastic edge takes, roughly.
    float elasticity() const { return elasticity_; }
    void SetElasticity(float value) { elasticity_ = value; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    // The share of the speed left after one second.
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float value) { decelerationRate_ = value; }
    // Canvas units per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 value) { velocity_ = value; }
    void StopMovement() { velocity_ = Vector2::zero(); }

    // 0 with the content's left or bottom edge at the viewport's, 1 with the right or top one.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

    // Raised with the normalized position when the content has moved during a frame.
    Event<Vector2> onValueChanged;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnCloned() override;

private:
    struct Box {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
    };

    RectTransform* viewRect() const;
    Box ViewBounds() const;
    // The content in viewport space, grown to the viewport's size when smaller.
    Box ContentBounds() const;
    // What brings the content, moved by `delta`, back inside the edges.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionOnAxis(float value, int axis);
    void Glide(float deltaTime);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    // Run-time state
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 previousPosition_;
    bool hasPrevious_ = false;
};

}  // namespace engine
