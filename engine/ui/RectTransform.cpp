/*
 * Places a rect against its parent's rect and keeps the stored anchored position and the
 * transform's local position in step. Setters first call Sync() to catch up with a parent change,
 * then go through Apply(), or straight to WriteLocal() when only the position changes. Local
 * position writes from elsewhere arrive in OnLocalPoseChanged() and flow the other way.
 * syncedParent_ names the parent the two positions last agreed under, and writing_ keeps our own
 * writes from being taken for foreign ones.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/ui/detail/UiTree.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

float AxisValue(Vector2 v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

void SetAxisValue(Vector2& v, RectTransform::Axis axis, float value) {
    (axis == RectTransform::Axis::Horizontal ? v.x : v.y) = value;
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
    return dynamic_cast<RectTransform*>(parent());
}

InstanceId RectTransform::ParentId() const {
    const Transform* up = parent();
    // 0 stands for "no parent" and differs from UnknownParent, so a placed root counts as in step.
    return up != nullptr ? up->instanceId() : 0;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* up = parentRect();
    return up != nullptr ? up->rect().size() : Vector2::zero();
}

Vector2 RectTransform::AnchorReference(const Layout& layout) const {
    const RectTransform* up = parentRect();
    const Rect parentArea = up != nullptr ? up->rect() : Rect::zero();
    // The pivot picks a point between the anchors. With a parent from -100 to 100, anchors 0 and 1
    // and pivot 0.25, the reference is -100 + 0.25 * 200 = -50.
    const Vector2 blend = layout.anchorMin + (layout.anchorMax - layout.anchorMin) * layout.pivot;
    return parentArea.position() + blend * parentArea.size();
}

Vector2 RectTransform::FromLocalPosition() const {
    const Vector3 local = localPosition();
    return Vector2{local.x, local.y} - AnchorReference(layout_);
}

Rect RectTransform::rect() const {
    // Under a parent 200 wide, anchors 0 and 1 with a size delta of -20 give a width of 180; pivot
    // 0.5 then starts the rect at -90. ParentSize() asks the parent's rect(), so this recurses up
    // the chain.
    const Vector2 size = (layout_.anchorMax - layout_.anchorMin) * ParentSize() + layout_.sizeDelta;
    return Rect::FromPositionSize(-(layout_.pivot * size), size);
}

// Until placed, the local position is all there is.
Vector2 RectTransform::anchoredPosition() const {
    return syncedParent_ == UnknownParent ? FromLocalPosition() : anchoredPosition_;
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 anchored = anchoredPosition();
    return {anchored.x, anchored.y, localPosition().z};
}

void RectTransform::WriteLocal() {
    WriteLocal(localPosition().z);
}

void RectTransform::WriteLocal(float z) {
    const Vector2 local = AnchorReference(layout_) + anchoredPosition_;
    const Vector3 target{local.x, local.y, z};
    // An equal position is not written again, but the parent below is recorded either way.
    if (!(localPosition() == target)) {
        writing_ = true;
        SetLocalPosition(target);
        writing_ = false;
    }
    syncedParent_ = ParentId();
}

void RectTransform::Sync() {
    // An unplaced rect takes its anchored position from the local one. After a change of parent it
    // is the reverse: the anchored position stands and the local one is rewritten.
    if (syncedParent_ == UnknownParent) {
        anchoredPosition_ = FromLocalPosition();
        syncedParent_ = ParentId();
    } else if (syncedParent_ != ParentId()) {
        WriteLocal();
    }
}

void RectTransform::SyncBelow() {
    for (int i = 0; i < childCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) {
            child->Sync();
            child->SyncBelow();
        }
    }
}

void RectTransform::ForceUpdateRectTransforms() {
    std::vector<RectTransform*> chain;
    for (RectTransform* up = this; up != nullptr; up = up->parentRect()) {
        chain.push_back(up);
    }
    // Top-down: only rects matter below, but each sync reads its parent's settled state.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->Sync();
    }
    SyncBelow();
}

// Someone else moved it (a world move, a tween, a parent change keeping the world pose): the
// anchored position follows. During the transform swap the rect is not placed yet, so it waits.
void RectTransform::OnLocalPoseChanged() {
    if (writing_ || syncedParent_ == UnknownParent) {
        return;
    }
    anchoredPosition_ = FromLocalPosition();
    syncedParent_ = ParentId();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Sync();
    // Moving the pivot changes no rectangle, here or below, so this needs neither the subtree walk
    // nor the notices of Apply().
    anchoredPosition_ = value;
    WriteLocal();
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    Sync();
    anchoredPosition_ = {value.x, value.y};
    WriteLocal(value.z);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    // Sync() comes before the comparison, so a pending parent change is settled even when the
    // value is equal, and anchoredPosition_ is valid when handed to Apply(). The setters below
    // follow the same order.
    Sync();
    if (value == layout_.anchorMin) {
        return;
    }
    Layout next = layout_;
    next.anchorMin = value;
    Apply(next, anchoredPosition_);
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Sync();
    if (value == layout_.anchorMax) {
        return;
    }
    Layout next = layout_;
    next.anchorMax = value;
    Apply(next, anchoredPosition_);
}

void RectTransform::SetPivot(Vector2 value) {
    Sync();
    if (value == layout_.pivot) {
        return;
    }
    Layout next = layout_;
    next.pivot = value;
    Apply(next, anchoredPosition_);
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Sync();
    if (value == layout_.sizeDelta) {
        return;
    }
    Layout next = layout_;
    next.sizeDelta = value;
    Apply(next, anchoredPosition_);
}

RectTransform::Placement RectTransform::placement() const {
    return {layout_.anchorMin, layout_.anchorMax, layout_.pivot, layout_.sizeDelta,
            anchoredPosition()};
}

void RectTransform::SetPlacement(const Placement& value) {
    Sync();
    const Layout next{value.anchorMin, value.anchorMax, value.pivot, value.sizeDelta};
    // With the same anchors, pivot and size only the position can differ, so the cheaper path will
    // do.
    if (next.anchorMin == layout_.anchorMin && next.anchorMax == layout_.anchorMax &&
        next.pivot == layout_.pivot && next.sizeDelta == layout_.sizeDelta) {
        SetAnchoredPosition(value.anchoredPosition);
        return;
    }
    Apply(next, value.anchoredPosition);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - layout_.sizeDelta * layout_.pivot;
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + layout_.sizeDelta * (Vector2::one() - layout_.pivot);
}

// Moving one corner keeps the other: the size grows by what the corner moved, and the pivot
// follows by its share.
void RectTransform::SetOffsetMin(Vector2 value) {
    Sync();
    // With anchored position 10, size delta 100 and pivot 0.5 the offsets are -40 and 60. Setting
    // the minimum to -20 shifts by 20: the size delta becomes 80 and the anchored position 20,
    // which leaves the maximum at 60.
    const Vector2 shift = value - offsetMin();
    if (shift == Vector2::zero()) {
        return;
    }
    Layout next = layout_;
    next.sizeDelta = layout_.sizeDelta - shift;
    Apply(next, anchoredPosition_ + shift * (Vector2::one() - layout_.pivot));
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Sync();
    const Vector2 shift = value - offsetMax();
    if (shift == Vector2::zero()) {
        return;
    }
    Layout next = layout_;
    next.sizeDelta = layout_.sizeDelta + shift;
    Apply(next, anchoredPosition_ + shift * layout_.pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const float spanned = AxisValue((layout_.anchorMax - layout_.anchorMin) * ParentSize(), axis);
    Vector2 delta = layout_.sizeDelta;
    // Under a parent 200 wide, anchors 0 and 0.5 span 100, so a size of 150 needs a delta of 50.
    SetAxisValue(delta, axis, size - spanned);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Sync();
    const Axis axis = edge == Edge::Left || edge == Edge::Right ? Axis::Horizontal : Axis::Vertical;
    const bool fromFar = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromFar ? 1.0f : 0.0f;
    Layout next = layout_;
    SetAxisValue(next.anchorMin, axis, anchor);
    SetAxisValue(next.anchorMax, axis, anchor);
    SetAxisValue(next.sizeDelta, axis, size);
    Vector2 anchored = anchoredPosition_;
    const float pivot = AxisValue(layout_.pivot, axis);
    // The anchored position runs from the edge to the pivot, and inwards is negative from the far
    // edges. Right edge, inset 10, size 100, pivot 0.5 gives -60, so the rect covers -110 to -10
    // from that edge. The other axis keeps its values.
    SetAxisValue(anchored, axis, fromFar ? -inset - size * (1.0f - pivot) : inset + size * pivot);
    Apply(next, anchored);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect area = rect();
    return {Vector3{area.xMin(), area.yMin(), 0.0f}, Vector3{area.xMin(), area.yMax(), 0.0f},
            Vector3{area.xMax(), area.yMax(), 0.0f}, Vector3{area.xMax(), area.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4 toWorld = localToWorldMatrix();
    for (Vector3& corner : corners) {
        corner = toWorld.MultiplyPoint3x4(corner);
    }
    return corners;
}

// Parents first, each caught up with its anchored position before anything above it changes. A
// plain transform ends a branch: below it the parent rect counts as empty whatever happens here.
void RectTransform::CollectBelow(std::vector<Below>& out) {
    for (int i = 0; i < childCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) {
            child->Sync();
            out.push_back({child, child->rect()});
            child->CollectBelow(out);
        }
    }
}

void RectTransform::Apply(const Layout& next, Vector2 anchoredPosition) {
    // The old rects must be taken before layout_ changes, since they are worked out from current
    // values. CollectBelow() also syncs the children, and an unplaced child has to derive its
    // anchored position from the old parent rect, or it would not follow the change.
    const Rect ownBefore = rect();
    std::vector<Below> below;
    CollectBelow(below);

    layout_ = next;
    anchoredPosition_ = anchoredPosition;
    WriteLocal();
    // Rects depend on sizes alone, never on positions, so the order of these moves is free.
    for (const Below& entry : below) {
        // Rewritten even where no size changed: a new pivot shifts this rect's origin, and the
        // children's anchor references shift with it.
        entry.rect->WriteLocal();
    }

    // Hooks run last, on handles: they may change or destroy anything here.
    std::vector<Ref<RectTransform>> changed;
    // A pivot change counts too, as it moves the rect's origin in local space.
    if (!(rect() == ownBefore)) {
        changed.emplace_back(this);
    }
    for (const Below& entry : below) {
        if (!(entry.rect->rect() == entry.area)) {
            changed.emplace_back(entry.rect);
        }
    }
    for (const Ref<RectTransform>& ref : changed) {
        if (RectTransform* live = ref.get()) {
            detail::NotifyDimensionsChanged(*live);
        }
    }
}

}  // namespace engine
