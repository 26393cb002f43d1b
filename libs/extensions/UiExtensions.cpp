/*
 * Shifts a scroll view's content to bring a chosen item to an offset from the view's origin. Each
 * entry point has Measure update the canvases and read content and item in one coordinate space,
 * then takes the item's position from the content's, adds the offset and writes the result as the
 * anchored position.
 */
#include "libs/extensions/UiExtensions.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Tovik::Extensions {
namespace {

/// The content and the item, both in the scroll view's local space, after the canvas update.
struct Snap {
    // Null for a scroll view without content; Measure then leaves both positions unfilled, so
    // callers check this first.
    engine::RectTransform* content = nullptr;
    engine::Vector2 contentPosition;
    engine::Vector2 itemPosition;
};

Snap Measure(const engine::ScrollRect& scroll, const engine::Transform& item) {
    engine::Canvas::ForceUpdateCanvases();
    Snap snap;
    snap.content = scroll.content();
    if (snap.content != nullptr) {
        const engine::Transform& view = scroll.transform();
        snap.contentPosition = view.InverseTransformPoint(snap.content->position());
        snap.itemPosition = view.InverseTransformPoint(item.position());
    }
    return snap;
}

}  // namespace

void UiExtensions::SnapYTo(engine::ScrollRect& scroll, const engine::Transform& item,
                           float offset) {
    const Snap snap = Measure(scroll, item);
    VENDEL_FAIL_COND(snap.content == nullptr,
                     "scroll view '" + scroll.gameObject().name() + "' has no content");
    const engine::Vector2 c = snap.contentPosition;
    // Content at y = 100, item at -250 and offset 20 give 100 + 250 + 20 = 370. Where anchored and
    // view-local positions coincide, that rise of 270 carries the item from -250 to 20.
    snap.content->SetAnchoredPosition({c.x, c.y - snap.itemPosition.y + offset});
}

void UiExtensions::SnapXTo(engine::ScrollRect& scroll, const engine::Transform& item,
                           float offset) {
    const Snap snap = Measure(scroll, item);
    VENDEL_FAIL_COND(snap.content == nullptr,
                     "scroll view '" + scroll.gameObject().name() + "' has no content");
    const engine::Vector2 c = snap.contentPosition;
    snap.content->SetAnchoredPosition({c.x - snap.itemPosition.x + offset, c.y});
}

void UiExtensions::SnapTo(engine::ScrollRect& scroll, const engine::Transform& item,
                          engine::Vector2 offset) {
    const Snap snap = Measure(scroll, item);
    VENDEL_FAIL_COND(snap.content == nullptr,
                     "scroll view '" + scroll.gameObject().name() + "' has no content");
    const engine::Vector2 c = snap.contentPosition;
    const engine::Vector2 d = c - snap.itemPosition;
    // An axis that does not scroll keeps the content's measured position: for a vertical-only view
    // with content (10, 100) and item (40, -250), moved is (10, 350).
    const engine::Vector2 moved{scroll.horizontal() ? d.x : c.x, scroll.vertical() ? d.y : c.y};
    snap.content->SetAnchoredPosition(moved + offset);
}

}  // namespace Tovik::Extensions
