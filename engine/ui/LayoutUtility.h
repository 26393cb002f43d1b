#pragma once

#include <functional>

namespace engine {

class ILayoutElement;
class RectTransform;

/// The sizes the layout elements on a rect's object ask for. Only active, enabled elements of the
/// highest priority that set a value (zero or more) count, and the largest of theirs wins; with
/// none the fallback stands. A preferred size is never below the min size.
namespace LayoutUtility {

float GetMinWidth(const RectTransform& rect);
float GetPreferredWidth(const RectTransform& rect);
float GetFlexibleWidth(const RectTransform& rect);
float GetMinHeight(const RectTransform& rect);
float GetPreferredHeight(const RectTransform& rect);
float GetFlexibleHeight(const RectTransform& rect);
// Axis 0 is the width, 1 the height.
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);

float GetLayoutProperty(const RectTransform& rect,
                        const std::function<float(const ILayoutElement&)>& property,
                        float fallback);

}  // namespace LayoutUtility
}  // namespace engine
