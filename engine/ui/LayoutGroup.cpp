/*
 * Measures a group's children and places them along one axis at a time. Total adds up what
 * ChildSizes reports for each child; it answers the parent's size queries and also tells Arrange
 * how much room there is to share out before PlaceChild writes the result. Nothing is cached: each
 * query walks the children again, so changed settings or children count at the next one.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CanvasUpdate.h"
#include "engine/ui/detail/UiTree.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace engine {
namespace {

bool IgnoresLayout(const GameObject& go) {
    for (const LayoutElement* element : go.GetComponents<LayoutElement>()) {
        if (element->enabled() && element->ignoreLayout()) {
            return true;
        }
    }
    return false;
}

// Anchors the child at the group's top-left on this axis, then sets its start edge `position`
// from the group's start edge (left, or top), and its size when `size` is given.
void PlaceChild(RectTransform& child, int axis, float position, float size, float cellSize,
                float alignment) {
    RectTransform::Placement placement = child.placement();
    // Left is 0 on x, but top is 1 on y, as y grows upwards.
    const float edge = axis == 0 ? 0.0f : 1.0f;
    placement.anchorMin[axis] = edge;
    placement.anchorMax[axis] = edge;
    // Written even for a child the group does not control: its anchors have just been collapsed,
    // so sizeDelta must now hold the whole size.
    placement.sizeDelta[axis] = size;
    // A child smaller than its cell sits in it by the alignment.
    const float start = position + (cellSize - size) * alignment;
    const float pivot = placement.pivot[axis];
    // The anchored position is that of the pivot. With start 10, size 40 and pivot 0.5 it is 30 on
    // x and -30 on y.
    placement.anchoredPosition[axis] =
        axis == 0 ? start + size * pivot : -start - size * (1.0f - pivot);
    child.SetPlacement(placement);
}

}  // namespace

LayoutGroup::LayoutGroup(bool vertical) : vertical_(vertical) {
    detail::EnsureCanvasSystem();
}

RectTransform* LayoutGroup::rectTransform() const {
    return detail::RectOf(gameObject());
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> children;
    const Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(self.GetChild(i));
        if (child == nullptr) {
            continue;
        }
        const GameObject& go = child->gameObject();
        // Looks at the child's own active switch, so a group under an inactive parent still counts
        // its children.
        if (go.IsDestroyed() || !go.activeSelf() || IgnoresLayout(go)) {
            continue;
        }
        children.push_back(child);
    }
    return children;
}

LayoutGroup::Sizes LayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    const bool controls = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool expands = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    Sizes sizes;
    if (controls) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        // Never below the minimum, which the blending in Arrange relies on.
        sizes.preferred = Mathf::Max(sizes.min, LayoutUtility::GetPreferredSize(child, axis));
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // An uncontrolled child cannot shrink or grow, so both sizes are its current one.
        sizes.min = child.rect().size()[axis];
        sizes.preferred = sizes.min;
    }
    if (expands) {
        // Raises the share to at least 1; a child asking for 3 keeps it and gets three times as
        // much.
        sizes.flexible = Mathf::Max(sizes.flexible, 1.0f);
    }
    return sizes;
}

LayoutGroup::Sizes LayoutGroup::Total(int axis) const {
    const std::vector<RectTransform*> children = rectChildren();
    Sizes total;
    const bool along = IsAlong(axis);
    for (const RectTransform* child : children) {
        const Sizes sizes = ChildSizes(*child, axis);
        // Sizes add up along the group's direction, while across it the largest counts. Widths 50
        // and 80 with spacing 10 and padding 5 on each side make 150 in a row and 90 in a column.
        if (along) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            total.min = Mathf::Max(total.min, sizes.min);
            total.preferred = Mathf::Max(total.preferred, sizes.preferred);
            total.flexible = Mathf::Max(total.flexible, sizes.flexible);
        }
    }
    // The count is unsigned, so taking 1 from an empty list would wrap round to a huge number.
    if (along && !children.empty()) {
        const float gaps = spacing_ * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    const auto pad = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    total.min += pad;
    total.preferred = Mathf::Max(total.min, total.preferred + pad);
    return total;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int index = static_cast<int>(childAlignment_);
    // Reads the anchor's number as a grid three wide: 5 is column 2, row 1, giving 1 on x and 0.5
    // on y.
    return 0.5f * static_cast<float>(axis == 0 ? index % 3 : index / 3);
}

void LayoutGroup::Arrange(int axis) {
    const RectTransform* self = rectTransform();
    if (self == nullptr) {
        return;
    }
    const std::vector<RectTransform*> children = rectChildren();
    const bool controls = axis == 0 ? childControlWidth_ : childControlHeight_;
    const float size = self->rect().size()[axis];
    const auto start = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    const float alignment = AlignmentOnAxis(axis);

    if (!IsAlong(axis)) {
        const auto pad =
            static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
        const float inner = size - pad;
        for (RectTransform* child : children) {
            const Sizes sizes = ChildSizes(*child, axis);
            // A flexible child may fill the inner room, others stop at their preferred size. With
            // 100 inside and 60 preferred the cell is 60, moved by 20 when centred. A minimum
            // above the inner room still wins and sticks out.
            const float cap = sizes.flexible > 0.0f ? size : sizes.preferred;
            const float cell = Mathf::Max(sizes.min, Mathf::Min(inner, cap));
            const float childSize = controls ? cell : child->rect().size()[axis];
            PlaceChild(*child, axis, start + (inner - cell) * alignment, childSize, cell,
                       alignment);
        }
        return;
    }

    const Sizes total = Total(axis);
    float position = start;
    float perFlexible = 0.0f;
    // The total already includes padding and gaps, so it is compared with the full size.
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        // Room to spare and nothing to grow: the whole row moves by the alignment instead.
        if (total.flexible == 0.0f) {
            position += surplus * alignment;
        } else {
            // With 100 to spare and shares of 1 and 3, each unit is worth 25, so the children gain
            // 25 and 75.
            perFlexible = surplus / total.flexible;
        }
    }
    float towardsPreferred = 0.0f;
    // Equal sums would divide by zero, and 0 is right then, as each child's two sizes are equal
    // too. Otherwise a size of 150 between 100 and 200 gives 0.5, and below the minimum it stays 0
    // and the children overflow.
    if (total.min != total.preferred) {
        towardsPreferred = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    }
    for (RectTransform* child : children) {
        const Sizes sizes = ChildSizes(*child, axis);
        const float cell = Mathf::LerpUnclamped(sizes.min, sizes.preferred, towardsPreferred) +
                           sizes.flexible * perFlexible;
        const float childSize = controls ? cell : child->rect().size()[axis];
        PlaceChild(*child, axis, position, childSize, cell, alignment);
        // Moves on by the cell, not the child's size, so an uncontrolled child keeps the spare
        // room around it.
        position += cell + spacing_;
    }
}

}  // namespace engine
