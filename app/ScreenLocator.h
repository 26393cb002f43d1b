#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/StructureGeneration.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Find.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
class Button;
class Camera;
class GameObject;
class RectTransform;
class Scene;
}  // namespace engine

namespace app {

/// Where things the autoplayer wants to touch are on the screen, and what a touch there would
/// reach. Screen positions are pixels, origin at the bottom left.
namespace ScreenLocator {

namespace detail {
// Every T over the loaded scenes, active or not, in find order. The tree is walked again only
// once its structure changed, not on every frame the autoplayer looks.
template <class T>
const std::vector<T*>& EveryLoaded() {
    static std::vector<T*> all;
    static std::uint64_t seen = 0;
    if (seen != engine::StructureGeneration()) {
        all = engine::FindAll<T>(true);
        seen = engine::StructureGeneration();
    }
    return all;
}

// What engine::FindAll asks of each component besides its place in the tree.
template <class T>
bool IsLive(const T& component) {
    if (component.IsDestroyed() || !component.gameObject().activeInHierarchy()) {
        return false;
    }
    if constexpr (std::is_base_of_v<engine::Behaviour, T>) {
        return component.enabled();
    }
    return true;
}
}  // namespace detail

// Same answer as engine::FindFirst<T>().
template <class T>
T* FindFirst() {
    for (T* component : detail::EveryLoaded<T>()) {
        if (detail::IsLive(*component)) {
            return component;
        }
    }
    return nullptr;
}

// The first active, enabled and interactable button on an object named `name`, over the loaded
// scenes in load order; null when there is none. With `scene`, only buttons in that scene.
engine::Button* FindButton(std::string_view name, const engine::Scene* scene = nullptr);

// The centre of the rect on the screen, through its root canvas's camera (none for an overlay).
engine::Vector2 CentreOnScreen(const engine::RectTransform& rect);

// The world point as the camera shows it; none behind the camera or outside the screen.
std::optional<engine::Vector2> WorldOnScreen(const engine::Camera& camera, engine::Vector3 world);

// The screen point nearest to where the camera shows the world point, `margin` pixels inside
// the edges: where a finger reaches for something that sticks out of the view. None behind the
// camera.
std::optional<engine::Vector2> NearestOnScreen(const engine::Camera& camera, engine::Vector3 world,
                                               float margin);

// The object a press at `at` lands on first (UI before colliders), or null.
engine::GameObject* TopHitAt(engine::Vector2 at);

// True when a click at `at` would reach `target`: the nearest click handler above the top hit
// is `target`.
bool ClickReaches(engine::Vector2 at, const engine::GameObject& target);

// True when a press at `at` would start a drag of `target` or of a child of it.
bool PressReaches(engine::Vector2 at, const engine::GameObject& target);

// A screen point where a press reaches `target`: the centre when nothing covers it, else the
// point nearest the centre over the part of its colliders that shows. None when it is hidden
// all over or out of view.
std::optional<engine::Vector2> PressPointOn(const engine::Camera& camera,
                                            const engine::GameObject& target);

}  // namespace ScreenLocator
}  // namespace app
