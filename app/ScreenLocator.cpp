/*
 * Answers where an object is on the screen and whether a touch there would reach it. Positions
 * come from projecting world points through a camera; reach comes from asking the event system for
 * the top hit, which ClickReaches and PressReaches then compare with the target in different ways.
 * PressPointOn joins both halves: it tries the object's own position, then samples the screen area
 * of its colliders until a press gets through. Answers hold only for the moment of the call, since
 * cameras, objects and covers can move.
 */
#include "app/ScreenLocator.h"

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace app::ScreenLocator {
namespace {

// Samples per side of the grid laid over an item's outline on the screen.
constexpr int PressGridSide = 7;

// The world box around the object's enabled colliders; none without one.
std::optional<engine::Bounds> ColliderOutline(const engine::GameObject& target) {
    // The first enabled collider sets the box and later ones grow it. Starting from a default box
    // instead would pull that box's own place into the outline.
    std::optional<engine::Bounds> outline;
    for (const engine::Collider* collider : target.GetComponentsInChildren<engine::Collider>()) {
        if (!collider->enabled()) {
            continue;
        }
        if (outline) {
            outline->Encapsulate(collider->bounds());
        } else {
            outline = collider->bounds();
        }
    }
    return outline;
}

// The screen rectangle that the world box covers, clipped to the screen; none when any of it
// is behind the camera or none of it is on the screen.
std::optional<engine::Rect> ScreenRect(const engine::Camera& camera, const engine::Bounds& box) {
    const engine::Vector3 min = box.min();
    const engine::Vector3 max = box.max();
    // Opposite extremes, so the first corner replaces all four values.
    float xMin = std::numeric_limits<float>::max();
    float yMin = xMin;
    float xMax = std::numeric_limits<float>::lowest();
    float yMax = xMax;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner number picks min or max on one axis: corner 5, binary 101, takes
        // max x, min y and max z.
        const engine::Vector3 world{(corner & 1) != 0 ? max.x : min.x,
                                    (corner & 2) != 0 ? max.y : min.y,
                                    (corner & 4) != 0 ? max.z : min.z};
        const engine::Vector3 screen = camera.WorldToScreenPoint(world);
        // A point at or behind the camera has no usable screen position, and one such corner would
        // spoil the minimum and maximum of the rest.
        if (screen.z <= 0.0f) {
            return std::nullopt;
        }
        xMin = std::min(xMin, screen.x);
        yMin = std::min(yMin, screen.y);
        xMax = std::max(xMax, screen.x);
        yMax = std::max(yMax, screen.y);
    }
    // Clipping to the last pixel keeps the edges within what WorldOnScreen accepts. A box wholly
    // off the screen ends up inverted: on a width of 1920, one spanning 2000 to 2100 becomes 2000
    // to 1919 and is dropped below.
    xMin = std::max(xMin, 0.0f);
    yMin = std::max(yMin, 0.0f);
    xMax = std::min(xMax, static_cast<float>(engine::Screen::width()) - 1.0f);
    yMax = std::min(yMax, static_cast<float>(engine::Screen::height()) - 1.0f);
    if (xMin > xMax || yMin > yMax) {
        return std::nullopt;
    }
    return engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Cell centres of a grid over the rectangle, nearest to `middle` first.
std::vector<engine::Vector2> GridNearestFirst(const engine::Rect& rect, engine::Vector2 middle) {
    std::vector<engine::Vector2> samples;
    samples.reserve(PressGridSide * PressGridSide);
    for (int i = 0; i < PressGridSide; ++i) {
        for (int j = 0; j < PressGridSide; ++j) {
            // The half step puts samples inside the rectangle, not on its edges, where a press
            // could slip past the item. With 7 cells a side they run from about 0.07 to 0.93, and
            // cell 3 falls exactly on 0.5.
            const engine::Vector2 cell{
                (static_cast<float>(i) + 0.5f) / static_cast<float>(PressGridSide),
                (static_cast<float>(j) + 0.5f) / static_cast<float>(PressGridSide)};
            samples.push_back(engine::Rect::NormalizedToPoint(rect, cell));
        }
    }
    // Squared distances give the same order without a square root. The stable sort leaves equally
    // near samples in grid order, so the same view gives the same choice.
    std::stable_sort(samples.begin(), samples.end(),
                     [middle](engine::Vector2 a, engine::Vector2 b) {
                         return (a - middle).sqrMagnitude() < (b - middle).sqrMagnitude();
                     });
    return samples;
}

}  // namespace

engine::Button* FindButton(std::string_view name, const engine::Scene* scene) {
    for (engine::Button* button : detail::EveryLoaded<engine::Button>()) {
        const engine::GameObject& object = button->gameObject();
        // EveryLoaded also lists inactive and disabled buttons and is refreshed only when the
        // scene structure changes, so each button's state is checked anew on every call.
        if (object.name() == name && (scene == nullptr || object.scene() == scene) &&
            detail::IsLive(*button) && button->IsInteractable()) {
            return button;
        }
    }
    return nullptr;
}

engine::Vector2 CentreOnScreen(const engine::RectTransform& rect) {
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre wherever the pivot
    // lies.
    const auto corners = rect.GetWorldCorners();
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const engine::Camera* camera = nullptr;
    if (const auto* canvas = rect.GetComponentInParent<engine::Canvas>(true)) {
        // The root canvas decides the render mode, even when the rect sits in a nested canvas. The
        // camera stays null for an overlay or when there is no canvas.
        const engine::Canvas* root = canvas->rootCanvas();
        if (root != nullptr && root->renderMode() != engine::RenderMode::ScreenSpaceOverlay) {
            camera = root->worldCamera();
        }
    }
    return engine::RectTransformUtility::WorldToScreenPoint(camera, centre);
}

std::optional<engine::Vector2> WorldOnScreen(const engine::Camera& camera, engine::Vector3 world) {
    const engine::Vector3 screen = camera.WorldToScreenPoint(world);
    const bool inFront = screen.z > 0.0f;
    // The far edges are excluded: on a width of 1920, x may be 1919.5 but not 1920.
    const bool inside = screen.x >= 0.0f && screen.y >= 0.0f &&
                        screen.x < static_cast<float>(engine::Screen::width()) &&
                        screen.y < static_cast<float>(engine::Screen::height());
    if (!inFront || !inside) {
        return std::nullopt;
    }
    return engine::Vector2{screen.x, screen.y};
}

std::optional<engine::Vector2> NearestOnScreen(const engine::Camera& camera, engine::Vector3 world,
                                               float margin) {
    const engine::Vector3 screen = camera.WorldToScreenPoint(world);
    if (screen.z <= 0.0f) {
        return std::nullopt;
    }
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    // On a width of 1000 with margin 20, x 1100 becomes 980. The inner max keeps the upper bound
    // from falling below the lower one, which std::clamp forbids: width 100 with margin 60 gives
    // 60, not a range from 60 to 40.
    return engine::Vector2{std::clamp(screen.x, margin, std::max(margin, width - margin)),
                           std::clamp(screen.y, margin, std::max(margin, height - margin))};
}

engine::GameObject* TopHitAt(engine::Vector2 at) {
    const engine::EventSystem* system = engine::EventSystem::current();
    if (system == nullptr) {
        return nullptr;
    }
    engine::PointerEventData data;
    data.position = at;
    const std::vector<engine::RaycastResult> hits = system->RaycastAll(data);
    // Only the first hit counts, since whatever lies in front takes the touch. Both callers treat
    // null as a miss.
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

bool ClickReaches(engine::Vector2 at, const engine::GameObject& target) {
    engine::GameObject* hit = TopHitAt(at);
    // The hit is often a child without a handler, such as a label on a button, so the handler is
    // looked up from it. Another click handler between the hit and the target makes this false.
    return hit != nullptr && engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(
                                 engine::Ref<engine::GameObject>(hit)) == &target;
}

bool PressReaches(engine::Vector2 at, const engine::GameObject& target) {
    engine::GameObject* hit = TopHitAt(at);
    // Only the hierarchy is compared, with no look for a handler. A hit on the target's parent or
    // sibling doesn't count.
    return hit != nullptr && (hit == &target || hit->transform().IsChildOf(target.transform()));
}

std::optional<engine::Vector2> PressPointOn(const engine::Camera& camera,
                                            const engine::GameObject& target) {
    // The object's position can be off the screen, covered or outside its own colliders, so it
    // must pass the press test too.
    const std::optional<engine::Vector2> centre =
        WorldOnScreen(camera, target.transform().position());
    if (centre && PressReaches(*centre, target)) {
        return centre;
    }
    const std::optional<engine::Bounds> outline = ColliderOutline(target);
    const std::optional<engine::Rect> rect = outline ? ScreenRect(camera, *outline) : std::nullopt;
    if (!rect) {
        return std::nullopt;
    }
    // Nearest the centre first: the finger stays well on the item while it carries it.
    for (const engine::Vector2 sample : GridNearestFirst(*rect, centre.value_or(rect->center()))) {
        // Samples come sorted, so the first that passes is the nearest one. If the object's
        // position is off the screen, nearness is measured from the middle of the clipped
        // rectangle. The worst case costs 49 raycasts.
        if (PressReaches(sample, target)) {
            return sample;
        }
    }
    return std::nullopt;
}

}  // namespace app::ScreenLocator
