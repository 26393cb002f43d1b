/*
 * Scrolls a content rect inside a view rect by dragging, with edge limits, elastic return and
 * inertia. Drag events place the content from the pointer's travel since the drag began.
 * LateUpdate() glides it while no drag is on, measures velocity_ during one, and raises
 * onValueChanged after a move. Both paths ask CalculateOffset() how far the content must shift
 * back to cover the view, measured in the view's local space. previousPosition_ means something
 * only while hasPrevious_ is set.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/detail/UiTree.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/input/PointerEventData.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Past an edge the content follows the finger ever more slowly, never beyond a view's size.
float RubberDelta(float overStretching, float viewSize) {
    // For 100 past the edge of a 200 view: 1 - 1 / 1.275 is about 0.216, which gives about 43. The
    // view size must be above zero, which OnDrag() checks.
    return (1.0f - 1.0f / (Mathf::Abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

}  // namespace

RectTransform* ScrollRect::content() const {
    return content_.get();
}

void ScrollRect::SetContent(RectTransform* value) {
    content_ = value;
    // Otherwise the next LateUpdate() would take the gap between the old and new content's
    // positions for a scroll.
    hasPrevious_ = false;
}

RectTransform* ScrollRect::viewport() const {
    return viewport_.get();
}

void ScrollRect::SetViewport(RectTransform* value) {
    viewport_ = value;
}

RectTransform* ScrollRect::viewRect() const {
    RectTransform* set = viewport();
    return set != nullptr ? set : detail::RectOf(gameObject());
}

ScrollRect::Box ScrollRect::ViewBounds() const {
    const RectTransform* view = viewRect();
    const Rect area = view != nullptr ? view->rect() : Rect::zero();
    return {area.min(), area.max()};
}

ScrollRect::Box ScrollRect::ContentBounds() const {
    const RectTransform* view = viewRect();
    const RectTransform* moved = content();
    if (view == nullptr || moved == nullptr) {
        return {};
    }
    Box box{{Mathf::Infinity, Mathf::Infinity}, {Mathf::NegativeInfinity, Mathf::NegativeInfinity}};
    for (const Vector3& corner : moved->GetWorldCorners()) {
        const Vector3 local = view->InverseTransformPoint(corner);
        box.min = Vector2::Min(box.min, {local.x, local.y});
        box.max = Vector2::Max(box.max, {local.x, local.y});
    }
    // Content smaller than the view fills it from its pivot, so it settles by its pivot.
    const Vector2 viewSize = ViewBounds().size();
    const Vector2 pivot = moved->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view of 200, content of 120 and pivot 1, the box grows by 80 at its minimum and
        // not at its maximum, so the content rests with its upper edge on the view's.
        const float missing = viewSize[axis] - box.size()[axis];
        if (missing > 0.0f) {
            box.min[axis] -= missing * pivot[axis];
            box.max[axis] += missing * (1.0f - pivot[axis]);
        }
    }
    return box;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted || content() == nullptr) {
        return offset;
    }
    const Box view = ViewBounds();
    const Box box = ContentBounds();
    // The result is what must be added on top of `delta`. With the view from 0 to 200 and the
    // moved content from 10 to 310, the offset is -10. ContentBounds() makes the box at least as
    // large as the view, so one edge per axis is enough to correct.
    const Vector2 low = box.min + delta;
    const Vector2 high = box.max + delta;
    if (horizontal_) {
        if (low.x > view.min.x) {
            offset.x = view.min.x - low.x;
        } else if (high.x < view.max.x) {
            offset.x = view.max.x - high.x;
        }
    }
    // The top edge first: lists start at their top.
    if (vertical_) {
        if (high.y < view.max.y) {
            offset.y = view.max.y - high.y;
        } else if (low.y > view.min.y) {
            offset.y = view.min.y - low.y;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* moved = content();
    if (moved == nullptr) {
        return;
    }
    const Vector2 current = moved->anchoredPosition();
    // A locked axis keeps its current value here, so OnDrag() and Glide() need not check for it.
    if (!horizontal_) {
        position.x = current.x;
    }
    if (!vertical_) {
        position.y = current.y;
    }
    if (!(position == current)) {
        moved->SetAnchoredPosition(position);
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* view = viewRect();
    // The last test also fills pointerStartLocal_, so the drag starts only with a valid starting
    // point.
    if (!isActiveAndEnabled() || view == nullptr || content() == nullptr ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *view, eventData.position, eventData.eventCamera(), pointerStartLocal_)) {
        return;
    }
    contentStartPosition_ = content()->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const RectTransform* view = viewRect();
    Vector2 local;
    if (!dragging_ || view == nullptr || content() == nullptr ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                  eventData.eventCamera(), local)) {
        return;
    }
    // Counting from the start of the drag, not from the last event, keeps the elastic slowdown
    // from piling up.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The bounds show the content where it is now, so the offset needs the move from there.
    const Vector2 offset = CalculateOffset(position - content()->anchoredPosition());
    position += offset;
    // The position now sits exactly at the edge; elastic movement gives part of the excess back.
    // Pulled 100 too far in a 200 view, the content ends about 43 past the edge.
    if (movementType_ == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f && viewSize[axis] > 0.0f) {
                position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    dragging_ = false;
}

void ScrollRect::Glide(float deltaTime) {
    const Vector2 offset = CalculateOffset(Vector2::zero());
    // Content at rest but past an edge still has to spring back, so both values must be zero to
    // stop.
    if (dragging_ || (offset == Vector2::zero() && velocity_ == Vector2::zero())) {
        return;
    }
    Vector2 position = content()->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (movementType_ == MovementType::Elastic && offset[axis] != 0.0f) {
            float speed = velocity_[axis];
            // The spring starts from the current velocity, so a flick runs smoothly into it.
            // Speeds below 1 are cut to zero so that the motion ends.
            position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                               elasticity_, Mathf::Infinity, deltaTime);
            velocity_[axis] = Mathf::Abs(speed) < 1.0f ? 0.0f : speed;
        } else if (inertia_) {
            // The power makes the slowdown independent of frame rate: at a rate of 0.25, two
            // half-second steps each multiply by 0.5, the same as one full second.
            velocity_[axis] *= Mathf::Pow(decelerationRate_, deltaTime);
            if (Mathf::Abs(velocity_[axis]) < 1.0f) {
                velocity_[axis] = 0.0f;
            }
            position[axis] += velocity_[axis] * deltaTime;
        } else {
            velocity_[axis] = 0.0f;
        }
    }
    if (movementType_ == MovementType::Clamped) {
        // Corrects the step before it is written, so clamped content is not shown past an edge.
        position += CalculateOffset(position - content()->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    const RectTransform* moved = content();
    const float deltaTime = Time::unscaledDeltaTime();
    // The velocity below divides by the time step, so a zero step must stop here.
    if (moved == nullptr || deltaTime <= 0.0f) {
        return;
    }
    Glide(deltaTime);
    const Vector2 now = moved->anchoredPosition();
    if (dragging_ && inertia_ && hasPrevious_) {
        const Vector2 measured = (now - previousPosition_) / deltaTime;
        // Smooths out jitter: a frame of 0.02 s takes in 20% of the new measurement, and one of
        // 0.1 s or longer takes it whole.
        velocity_ =
            Vector2::LerpUnclamped(velocity_, measured, Mathf::Min(1.0f, deltaTime * 10.0f));
    }
    if (hasPrevious_ && !(now == previousPosition_)) {
        // Saved before the handlers run, so a handler that moves the content again is noticed on
        // the next update.
        previousPosition_ = now;
        onValueChanged.Raise(normalizedPosition());
        return;
    }
    previousPosition_ = now;
    hasPrevious_ = true;
}

Vector2 ScrollRect::normalizedPosition() const {
    const Box view = ViewBounds();
    const Box box = ContentBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = box.size()[axis] - view.size()[axis];
        if (hidden <= 0.0f || Mathf::Approximately(hidden, 0.0f)) {
            result[axis] = view.min[axis] > box.min[axis] ? 1.0f : 0.0f;
        } else {
            // 0 shows the left or bottom end, 1 the right or top. With the view from 0 to 200 and
            // content from -150 to 350, 300 is hidden and the result is 150 / 300 = 0.5.
            result[axis] = (view.min[axis] - box.min[axis]) / hidden;
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPositionOnAxis(value.x, 0);
    SetNormalizedPositionOnAxis(value.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* moved = content();
    if (moved == nullptr) {
        return;
    }
    const Box view = ViewBounds();
    const Box box = ContentBounds();
    const float hidden = box.size()[axis] - view.size()[axis];
    // Reverses normalizedPosition(): 0.5 with 300 hidden puts the minimum 150 below the view's.
    // The value is not clamped, and the position is written directly, so a locked axis moves too.
    const float wantedMin = view.min[axis] - value * hidden;
    Vector2 position = moved->anchoredPosition();
    position[axis] += wantedMin - box.min[axis];
    if (!(position == moved->anchoredPosition())) {
        moved->SetAnchoredPosition(position);
    }
}

void ScrollRect::OnDisable() {
    // hasPrevious_ stays set, so a move made while disabled is still reported after enabling.
    dragging_ = false;
    velocity_ = Vector2::zero();
}

void ScrollRect::OnCloned() {
    // The clone starts at rest, with no drag or glide taken over from its source.
    dragging_ = false;
    velocity_ = Vector2::zero();
    hasPrevious_ = false;
}

}  // namespace engine
