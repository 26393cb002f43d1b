#pragma once

// Shared by the tutorial overlay and table hint tests: the overlay on a screen-pixel overlay
// canvas (no scaler, so a surface point is a pixel measured from the screen centre), a game
// camera looking straight down at the world origin, and small frame helpers.

#include "game/ui/TutorialClick.h"
#include "game/ui/TutorialController.h"
#include "game/ui/TutorialRectHoleShade.h"
#include "game/ui/TutorialSlide.h"

#include "game/flow/GameCamera.h"

#include "framework/ui/RectHoleShade.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tutorial_test {

inline constexpr engine::Vector2 ScreenCentre{540.0f, 960.0f};
inline constexpr engine::Color AuthoredShade{0.0f, 0.0f, 0.0f, 0.7f};
inline constexpr float AuthoredMargin = 60.0f;
inline constexpr float AuthoredPadding = 10.0f;

/// The overlay's parts, as a test reaches them.
struct Overlay {
    TutorialController* controller = nullptr;
    engine::Canvas* canvas = nullptr;
    TutorialRectHoleShade* shade = nullptr;
    PlexaTools::UI::RectHoleShade* shadeGraphic = nullptr;
    ClickTutorial* click = nullptr;
    engine::Image* clickImage = nullptr;
    engine::Sprite* normal = nullptr;
    engine::Sprite* press = nullptr;
    SlideTutorial* slide = nullptr;
    engine::Image* slideImage = nullptr;
};

inline engine::GameObject& UiChild(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& child = *engine::GameObject::Create(name);
    child.transform().SetParent(&parent.transform(), false);
    child.AddComponent<engine::RectTransform>();
    return child;
}

// Hands anchored at the surface centre with a centred pivot; the hints start hidden.
inline Overlay BuildOverlay(int sortingOrder = 10) {
    Overlay overlay;
    engine::GameObject& root = *engine::GameObject::Create("Overlay");
    root.SetActive(false);
    root.AddComponent<engine::RectTransform>();
    overlay.canvas = &root.AddComponent<engine::Canvas>();
    overlay.canvas->SetSortingOrder(sortingOrder);
    root.AddComponent<engine::GraphicRaycaster>();
    overlay.controller = &root.AddComponent<TutorialController>();
    overlay.controller->SetCanvasRef(overlay.canvas);

    engine::GameObject& shade = UiChild(root, "Shade");
    auto& shadeRect = *shade.GetComponent<engine::RectTransform>();
    shadeRect.SetAnchorMin({0.0f, 0.0f});
    shadeRect.SetAnchorMax({1.0f, 1.0f});
    shadeRect.SetSizeDelta({0.0f, 0.0f});
    overlay.shadeGraphic = &shade.AddComponent<PlexaTools::UI::RectHoleShade>();
    overlay.shadeGraphic->SetColor(AuthoredShade);
    overlay.shadeGraphic->SetMargin(AuthoredMargin);
    overlay.shadeGraphic->SetPadding(AuthoredPadding);
    overlay.shade = &shade.AddComponent<TutorialRectHoleShade>();
    overlay.shade->SetShade(overlay.shadeGraphic);
    shade.SetActive(false);

    engine::GameObject& click = UiChild(root, "Click");
    overlay.clickImage = &click.AddComponent<engine::Image>();
    overlay.clickImage->SetRaycastTarget(false);
    overlay.click = &click.AddComponent<ClickTutorial>();
    overlay.click->SetImage(overlay.clickImage);
    overlay.normal = &engine::Sprite::Create(nullptr, {0.0f, 0.0f, 100.0f, 100.0f});
    overlay.press = &engine::Sprite::Create(nullptr, {0.0f, 0.0f, 80.0f, 80.0f});
    overlay.click->SetHandNormal(overlay.normal);
    overlay.click->SetHandPress(overlay.press);
    click.SetActive(false);

    engine::GameObject& slide = UiChild(root, "Slide");
    overlay.slideImage = &slide.AddComponent<engine::Image>();
    overlay.slideImage->SetRaycastTarget(false);
    overlay.slide = &slide.AddComponent<SlideTutorial>();
    overlay.slide->SetHandImage(overlay.slideImage);
    slide.SetActive(false);

    overlay.controller->SetRectHoleShade(overlay.shade);
    overlay.controller->SetClickTutorial(overlay.click);
    overlay.controller->SetSlideTutorial(overlay.slide);
    root.SetActive(true);
    return overlay;
}

// A perspective game camera 20 units above the origin looking straight down: the origin is
// seen at the screen centre, and world +X to the right.
inline engine::Camera& BuildGameCamera() {
    engine::GameObject& object = *engine::GameObject::Create("GameCamera");
    object.transform().SetPosition({0.0f, 20.0f, 0.0f});
    object.transform().SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    object.AddComponent<GameCamera>(60.0f, 4.0f);
    return camera;
}

// The surface point of a world point as the game camera sees it, measured independently of
// the rect maths: the screen pixel less the screen centre.
inline engine::Vector2 Expected(const engine::Camera& camera, engine::Vector3 world) {
    const engine::Vector3 screen = camera.WorldToScreenPoint(world);
    return {screen.x - ScreenCentre.x, screen.y - ScreenCentre.y};
}

inline ::testing::AssertionResult Near(engine::Vector2 actual, engine::Vector2 expected,
                                       float tolerance = 1e-2f) {
    if (std::abs(actual.x - expected.x) <= tolerance &&
        std::abs(actual.y - expected.y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not ("
                                         << expected.x << ", " << expected.y << ")";
}

inline engine::Vector2 AnchoredOf(const engine::Component& component) {
    return dynamic_cast<const engine::RectTransform&>(component.transform()).anchoredPosition();
}

// `count` frames of `dt` scaled seconds.
inline void Frames(int count, double dt = 0.1) {
    for (int i = 0; i < count; ++i) {
        engine::Engine::Step(dt);
    }
}

}  // namespace tutorial_test
