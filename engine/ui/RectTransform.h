#pragma once

#include <array>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

/// A transform with a rectangle, placed against its parent's rectangle by anchors, a pivot and a
/// size delta. Rects are worked out from the current values up the hierarchy, never cached. The
/// anchored position is kept and the local position follows it: a change of this rect moves the
/// rect transforms below it so that their anchored positions hold, and a write of the local
/// position (a world move, a tween) sets the anchored position. A change of its rectangle
/// delivers `OnRectTransformDimensionsChange` and marks the graphics there dirty.
/// Re-parented without keeping the world pose, or cloned under a parent, it keeps its anchored
/// position too, and its local position follows at once.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    /// Everything that places the rect, for changing it in one step with one notice.
    struct Placement {
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 sizeDelta;
        Vector2 anchoredPosition;
    };

    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    // Anchors and pivot, normalised over the parent's rect and over this rect.
    Vector2 anchorMin() const { return layout_.anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return layout_.anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return layout_.pivot; }
    void SetPivot(Vector2 value);  // the anchored position stays, so the rect moves

    // The pivot's offset from the anchor reference point (the anchors blended by the pivot).
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);
    // The size beyond what the anchors span.
    Vector2 sizeDelta() const { return layout_.sizeDelta; }
    void SetSizeDelta(Vector2 value);
    // The lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    Placement placement() const;
    void SetPlacement(const Placement& value);

    // In local space, the pivot at the origin.
    Rect rect() const;
    // Keeps the anchors and the pivot; the size delta takes up the difference.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors on one edge of the parent, `inset` from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The parent as a rect transform; nullptr at a root or under a plain transform, where the
    // parent's rect counts as empty.
    RectTransform* parentRect() const;

    // Brings the local positions of this rect's ancestors, itself and everything below it in
    // line with their anchored positions after a change of parent.
    void ForceUpdateRectTransforms();

protected:
    void OnLocalPoseChanged() override;
    void OnParentChanged() override { ForceUpdateRectTransforms(); }

private:
    struct Layout {
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
        Vector2 sizeDelta{100.0f, 100.0f};
    };

    // A parent id no parent has: not yet placed (a new rect transform takes its pose first).
    static constexpr InstanceId UnknownParent = ~InstanceId{0};

    // Where the anchored position is measured from, in the parent's local space.
    Vector2 AnchorReference(const Layout& layout) const;
    Vector2 ParentSize() const;
    InstanceId ParentId() const;
    Vector2 FromLocalPosition() const;
    // Puts the local position where the anchored position says; `z` stays unless given.
    void WriteLocal();
    void WriteLocal(float z);
    // Catches up with a parent change, or adopts the local position when not yet placed.
    void Sync();
    void SyncBelow();
    /// A rect transform below the one being changed, with its rect before the change.
    struct Below {
        RectTransform* rect = nullptr;  // no hook runs until the list is used up
        Rect area;
    };
    void CollectBelow(std::vector<Below>& out);
    // Every rect change goes through here: own values, then the subtree kept in place.
    void Apply(const Layout& next, Vector2 anchoredPosition);

    Layout layout_;
    Vector2 anchoredPosition_;
    InstanceId syncedParent_ = UnknownParent;  // the parent the local position was worked out under
    bool writing_ = false;                     // our own write of the local position
};

}  // namespace engine
