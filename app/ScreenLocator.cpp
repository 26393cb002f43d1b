#include "app/ScreenLocator.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <vector>

namespace app::ScreenLocator {

engine::Button* FindButton(std::string_view name) {
    for (engine::Button* button : engine::FindAll<engine::Button>()) {
        if (button->gameObject().name() == name && button->IsInteractable()) {
            return button;
        }
    }
    return nullptr;
}

engine::Vector2 CentreOnScreen(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const engine::Camera* camera = nullptr;
    if (const auto* canvas = rect.GetComponentInParent<engine::Canvas>(true)) {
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
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

bool ClickReaches(engine::Vector2 at, const engine::GameObject& target) {
    engine::GameObject* hit = TopHitAt(at);
    return hit != nullptr && engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(
                                 engine::Ref<engine::GameObject>(hit)) == &target;
}

bool PressReaches(engine::Vector2 at, const engine::GameObject& target) {
    engine::GameObject* hit = TopHitAt(at);
    return hit != nullptr && (hit == &target || hit->transform().IsChildOf(target.transform()));
}

}  // namespace app::ScreenLocator
