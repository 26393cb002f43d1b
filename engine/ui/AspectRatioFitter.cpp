/*
 * Sizes an object's rect to a width-to-height ratio, taking the free side from its height, its
 * width or the parent's room. The horizontal step serves the height-driven mode and both parent
 * modes, the vertical step the width-driven one, so at most one of them acts in a given mode.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CanvasUpdate.h"
#include "engine/ui/detail/UiTree.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace engine {
namespace {
// The ratio is a divisor in the vertical and parent fits, so it must stay above zero.
constexpr float MinRatio = 0.001f;
}

AspectRatioFitter::AspectRatioFitter() {
    detail::EnsureCanvasSystem();
}

void AspectRatioFitter::SetAspectRatio(float value) {
    aspectRatio_ = Mathf::Max(MinRatio, value);
}

void AspectRatioFitter::SetLayoutHorizontal() {
    RectTransform* rect = detail::RectOf(gameObject());
    if (rect == nullptr) {
        return;
    }
    if (aspectMode_ == AspectMode::HeightControlsWidth) {
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                        rect->rect().height * aspectRatio_);
    } else if (aspectMode_ == AspectMode::FitInParent ||
               aspectMode_ == AspectMode::EnvelopeParent) {
        // Sets both axes at once, which leaves the vertical step nothing to do.
        FitParent();
    }
}

void AspectRatioFitter::SetLayoutVertical() {
    RectTransform* rect = detail::RectOf(gameObject());
    if (rect != nullptr && aspectMode_ == AspectMode::WidthControlsHeight) {
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                        rect->rect().width / aspectRatio_);
    }
}

void AspectRatioFitter::FitParent() {
    RectTransform& rect = *detail::RectOf(gameObject());
    const RectTransform* parent = rect.parentRect();
    const Vector2 room = parent != nullptr ? parent->rect().size() : Vector2::zero();
    // Full parent width, and the height that ratio gives; or full height and its width.
    const Vector2 byWidth{room.x, room.x / aspectRatio_};
    const Vector2 byHeight{room.y * aspectRatio_, room.y};
    // In a 200 by 100 parent at ratio 1 the candidates are 200 by 200 and 100 by 100: fitting
    // takes the second, enveloping the first.
    const bool widthLimits =
        aspectMode_ == AspectMode::FitInParent ? byWidth.y <= room.y : byWidth.y >= room.y;
    const Vector2 size = widthLimits ? byWidth : byHeight;
    RectTransform::Placement placement = rect.placement();
    placement.anchorMin = Vector2::zero();
    placement.anchorMax = Vector2::one();
    placement.anchoredPosition = Vector2::zero();
    // With anchors on the parent's corners, sizeDelta is the difference from the parent's size:
    // 100 by 100 in 200 by 100 gives (-100, 0).
    placement.sizeDelta = size - room;
    rect.SetPlacement(placement);
}

}  // namespace engine
