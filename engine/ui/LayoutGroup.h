#pragma once

#include <vector>

#include "engine/ui/ILayoutElement.h"

#include "engine/core/Behaviour.h"
#include "engine/text/TextLayout.h"

namespace engine {

class RectTransform;

/// Space kept clear inside a layout group's rect, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

/// Places its active children in a row or a column at each canvas update, and asks its parent for
/// the room they need. Children it places get anchored at its top-left corner. A child's size
/// is its own unless the group controls it (then its layout sizes, with the room shared out);
/// force-expand shares leftover room out as if every child were flexible. While disabled it
/// leaves its children where they are.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    LayoutGroup(const LayoutGroup& other) = default;

    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset value) { padding_ = value; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor value) { childAlignment_ = value; }
    float spacing() const { return spacing_; }
    void SetSpacing(float value) { spacing_ = value; }
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool value) { childControlWidth_ = value; }
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool value) { childControlHeight_ = value; }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool value) { childForceExpandWidth_ = value; }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool value) { childForceExpandHeight_ = value; }

    // Its children together, with padding and spacing.
    float minWidth() const override { return Total(0).min; }
    float preferredWidth() const override { return Total(0).preferred; }
    float flexibleWidth() const override { return Total(0).flexible; }
    float minHeight() const override { return Total(1).min; }
    float preferredHeight() const override { return Total(1).preferred; }
    float flexibleHeight() const override { return Total(1).flexible; }

    void SetLayoutHorizontal() override { Arrange(0); }
    void SetLayoutVertical() override { Arrange(1); }

    // The children it places: active, with a rect transform, not ignoring layout; in order.
    std::vector<RectTransform*> rectChildren() const;
    RectTransform* rectTransform() const;

protected:
    explicit LayoutGroup(bool vertical);

private:
    struct Sizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };

    bool IsAlong(int axis) const { return (axis == 1) == vertical_; }
    Sizes ChildSizes(const RectTransform& child, int axis) const;
    Sizes Total(int axis) const;
    // 0 at the start of the axis (left, top), 1 at its end.
    float AlignmentOnAxis(int axis) const;
    void Arrange(int axis);

    bool vertical_ = false;
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float spacing_ = 0.0f;
    bool childControlWidth_ = false;
    bool childControlHeight_ = false;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
};

}  // namespace engine
