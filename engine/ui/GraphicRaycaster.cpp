/*
 * Finds which graphics of one canvas lie under a pointer position. Raycast first brings the root
 * canvas up to date, then lists the graphics of the whole tree that sorts together, in draw order,
 * and appends a result for each one that passes Hits. Hits accepts only graphics whose nearest
 * canvas is the raycaster's own, so graphics of a nested canvas count towards depth here but are
 * not reported. Results are neither sorted nor cut off at the first hit.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Graphics in draw order under a sorting canvas: depth first, parents before children, leaving
// out inactive branches and nested canvases that sort on their own.
void CollectDrawn(GameObject& go, bool isSortingRoot, std::vector<Graphic*>& out) {
    if (go.IsDestroyed() || !go.activeInHierarchy()) {
        return;
    }
    // The starting canvas may itself override sorting, so the test is skipped for it; otherwise
    // its whole tree would be dropped.
    if (!isSortingRoot) {
        for (const Canvas* nested : go.GetComponents<Canvas>()) {
            if (nested->enabled() && nested->overrideSorting()) {
                return;
            }
        }
    }
    for (Graphic* graphic : go.GetComponents<Graphic>()) {
        // Disabled graphics are listed too and take up a depth number; Hits rejects them later.
        out.push_back(graphic);
    }
    const Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        CollectDrawn(t.GetChild(i)->gameObject(), false, out);
    }
}

// Every active, enabled filter on the object and its ancestors must let the point through.
bool PassesFilters(const GameObject& go, Vector2 point, const Camera* camera) {
    for (const Transform* t = &go.transform(); t != nullptr; t = t->parent()) {
        for (const ICanvasRaycastFilter* filter :
             t->gameObject().GetComponents<ICanvasRaycastFilter>()) {
            // A filter that is not a Behaviour has no enabled state to check, so it is always
            // asked.
            const auto* behaviour = dynamic_cast<const Behaviour*>(filter);
            if (behaviour != nullptr && !behaviour->isActiveAndEnabled()) {
                continue;
            }
            if (!filter->IsRaycastLocationValid(point, camera)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* own = canvas();
    return own != nullptr ? own->renderCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
    const Canvas* own = canvas();
    // Having no render camera is what counts as an overlay here, whatever the render mode. A
    // raycaster without a canvas gets the ordinary UI priority.
    return own != nullptr && own->renderCamera() == nullptr ? OverlaySortPriority : UiSortPriority;
}

bool GraphicRaycaster::Hits(const Graphic& graphic, Vector2 point, const Camera* camera,
                            Vector3& world) const {
    const RectTransform* rect = graphic.rectTransform();
    if (!graphic.raycastTarget() || !graphic.isActiveAndEnabled() || rect == nullptr ||
        graphic.canvas() != canvas()) {
        return false;
    }
    const Vector3 viewForward =
        camera != nullptr ? camera->transform().forward() : Vector3::forward();
    // A graphic facing the same way as the view gives 1, one turned half round gives -1 and one
    // seen edge-on gives 0; the last two are skipped.
    if (ignoreReversedGraphics_ && Vector3::Dot(viewForward, rect->forward()) <= 0.0f) {
        return false;
    }
    if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, point, camera, world)) {
        return false;
    }
    // The rect is in the graphic's local space, so the world point is taken back there before the
    // test. This keeps rotated and scaled graphics right.
    const Vector3 local = rect->InverseTransformPoint(world);
    const GameObject& go = graphic.gameObject();
    // The rect test comes first, so the walks up the hierarchy for groups and filters run only for
    // points inside it.
    return rect->rect().Contains({local.x, local.y}) && CanvasGroup::Combined(go).blocksRaycasts &&
           PassesFilters(go, point, camera);
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    Canvas* own = canvas();
    if (own == nullptr || !own->isVisible()) {
        return;
    }
    // Caught up first, so a re-parenting or a screen change since the last canvas update is
    // already seen.
    Canvas& root = *own->rootCanvas();
    if (RectTransform* rootRect = root.rectTransform()) {
        rootRect->ForceUpdateRectTransforms();
    }
    // Must precede the tests below, since fitting can move and scale the rects they measure
    // against.
    root.FitToScreen();
    const Camera* camera = eventCamera();
    const Vector2 point = eventData.position;
    // A world-space canvas cannot be hit without a camera, while an overlay passes with none. With
    // a camera, points outside its viewport are dropped.
    if ((root.renderMode() == RenderMode::WorldSpace && camera == nullptr) ||
        (camera != nullptr && !camera->pixelRect().Contains(point))) {
        return;
    }
    const Canvas& sorting = own->sortingCanvas();
    std::vector<Graphic*> drawn;
    // Collection starts at the sorting canvas, not at this one, so raycasters on canvases that
    // sort together number their graphics alike.
    CollectDrawn(sorting.gameObject(), true, drawn);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        Vector3 world;
        if (!Hits(*drawn[i], point, camera, world)) {
            continue;
        }
        const Transform& t = drawn[i]->transform();
        RaycastResult hit;
        hit.gameObject = &drawn[i]->gameObject();
        hit.worldPosition = world;
        // A visible graphic's forward points away from the viewer, so the normal is its opposite.
        hit.worldNormal = -t.forward();
        // Depth along the view, as screen points give it.
        hit.distance = camera != nullptr ? Vector3::Dot(world - camera->transform().position(),
                                                        camera->transform().forward())
                                         : 0.0f;
        hit.screenPosition = point;
        hit.sortingLayer = sorting.sortingLayerID();
        hit.sortingOrder = sorting.sortingOrder();
        // The index among all drawn graphics, not among the hits: if the first and third of three
        // are hit, their depths are 0 and 2, and the higher one is drawn later.
        hit.depth = static_cast<int>(i);
        out.push_back(std::move(hit));
    }
}

}  // namespace engine
