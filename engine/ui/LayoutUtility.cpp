/*
 * Answers how large a rect wants to be by asking the ILayoutElement components on its own object.
 * The six width and height getters each hand one element getter to GetLayoutProperty(), which does
 * the choosing, and the axis versions pick between them. Nothing is stored, so each call asks the
 * components again.
 */
#include "engine/ui/LayoutUtility.h"

#include <limits>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace engine::LayoutUtility {

float GetLayoutProperty(const RectTransform& rect,
                        const std::function<float(const ILayoutElement&)>& property,
                        float fallback) {
    float result = fallback;
    int priority = std::numeric_limits<int>::min();
    for (const ILayoutElement* element : rect.gameObject().GetComponents<ILayoutElement>()) {
        // An element that is not a Behaviour has no enabled state to check, so it counts.
        const auto* behaviour = dynamic_cast<const Behaviour*>(element);
        if (behaviour != nullptr && !behaviour->isActiveAndEnabled()) {
            continue;
        }
        const float value = property(*element);
        // Negative means "not set". Skipping it before the priority is read lets lower priorities
        // through: -1 at priority 2 with 50 and 80 at priority 1 gives 80.
        if (value < 0.0f) {
            continue;
        }
        const int elementPriority = element->layoutPriority();
        // A higher priority wins even with a smaller value: 80 at priority 1, then 30 at priority
        // 2, gives 30.
        if (elementPriority > priority) {
            priority = elementPriority;
            result = value;
        } else if (elementPriority == priority && value > result) {
            result = value;
        }
    }
    return result;
}

float GetMinWidth(const RectTransform& rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f);
}

float GetPreferredWidth(const RectTransform& rect) {
    // The two values may come from different elements, so min 120 with preferred 80 gives 120.
    return Mathf::Max(GetMinWidth(rect),
                      GetLayoutProperty(
                          rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f));
}

float GetFlexibleWidth(const RectTransform& rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f);
}

float GetMinHeight(const RectTransform& rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float GetPreferredHeight(const RectTransform& rect) {
    return Mathf::Max(GetMinHeight(rect),
                      GetLayoutProperty(
                          rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f));
}

float GetFlexibleHeight(const RectTransform& rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

float GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

}  // namespace engine::LayoutUtility
