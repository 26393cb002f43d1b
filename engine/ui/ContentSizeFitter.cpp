/*
 * Measures the object's own rect through LayoutUtility, one axis per call, and writes the result
 * back as that rect's size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CanvasUpdate.h"
#include "engine/ui/detail/UiTree.h"

#include "engine/core/GameObject.h"

namespace engine {

ContentSizeFitter::ContentSizeFitter() {
    detail::EnsureCanvasSystem();
}

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rect = detail::RectOf(gameObject());
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    // An unconstrained axis leaves before any measuring, so it keeps its present size. Axis 0
    // means horizontal and any other value vertical.
    if (rect == nullptr || mode == FitMode::Unconstrained) {
        return;
    }
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
