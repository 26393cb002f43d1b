/*
 * Builds the tutorial overlay in code as a canvas root that carries the controller, with a holed
 * shade and two pointing hands as its children. BuildTutorialOverlay keeps the root inactive while
 * helpers create the children, passes each resulting component to the controller, and activates
 * the root last. The children keep their own inactive flag after that, so building the overlay
 * puts nothing on the screen. The caller receives a Ref to the controller, which by then holds
 * pointers to the canvas, the surface and the three parts.
 */
#include "content/tutorial/TutorialContent.h"

#include "game/ui/TutorialClick.h"
#include "game/ui/TutorialController.h"
#include "game/ui/TutorialRectHoleShade.h"
#include "game/ui/TutorialSlide.h"

#include "game/shared/Layers.h"

#include "framework/ui/RectHoleShade.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace content {

namespace {

constexpr const char* OverlayName = "TutorialOverlay";
constexpr const char* ShadeName = "TutorialShade";
constexpr const char* ClickHandName = "ClickTutorialHand";
constexpr const char* SlideHandName = "SlideTutorialHand";

// Above the gameplay, the HUD and the screens; below the transit shade and the splash.
constexpr int OverlaySortingOrder = 400;
// Portrait layout units: the sizes in this overlay are fractions of this, so a 160-unit hand spans
// about 15 percent of the width.
constexpr engine::Vector2 ReferenceResolution{1080.0f, 1920.0f};
constexpr engine::Vector2 HandSize{160.0f, 160.0f};
// The fingertip is the hand's pivot, so the press lands on the hinted point.
constexpr engine::Vector2 HandPivot{0.3f, 0.9f};
constexpr engine::Color ShadeColor{0.0f, 0.0f, 0.0f, 0.7f};
constexpr float ShadeMargin = 60.0f;
constexpr float ShadePadding = 10.0f;

// The object joins the parent's own scene, and the false argument keeps its local values instead
// of its world pose, so it is laid out relative to the overlay. The UI layer is set on each child
// explicitly.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& child = *engine::GameObject::Create(name, parent.scene());
    child.transform().SetParent(&parent.transform(), false);
    child.SetLayer(Layers::UI);
    return child;
}

// Anchors in opposite corners with zero offsets make the rectangle equal to its parent's, whatever
// size the canvas takes.
void StretchOver(engine::RectTransform& rect) {
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
}

// A hand anchored at the surface's centre, where hint points are measured from; never hit.
engine::Image& Hand(engine::GameObject& overlay, const std::string& name) {
    engine::GameObject& object = Child(overlay, name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    // On a 160-unit hand this pivot lies 48 units from the left edge and 144 above the bottom, and
    // that spot is what the anchored position places.
    rect.SetPivot(HandPivot);
    rect.SetSizeDelta(HandSize);
    auto& image = object.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    return image;
}

// Both sides of the sprite's rectangle take the same width, so a hand sprite is square.
engine::Sprite& HandSprite(float width) {
    return engine::Sprite::Create(nullptr, {0.0f, 0.0f, width, width});
}

// Two components share the object: the graphic that draws the dark area and the tutorial component
// that refers to it. Both are wired before the object is switched off.
TutorialRectHoleShade& BuildShade(engine::GameObject& overlay) {
    engine::GameObject& object = Child(overlay, ShadeName);
    StretchOver(object.AddComponent<engine::RectTransform>());
    auto& graphic = object.AddComponent<PlexaTools::UI::RectHoleShade>();
    graphic.SetColor(ShadeColor);
    graphic.SetMargin(ShadeMargin);
    graphic.SetPadding(ShadePadding);
    auto& shade = object.AddComponent<TutorialRectHoleShade>();
    shade.SetShade(&graphic);
    object.SetActive(false);
    return shade;
}

ClickTutorial& BuildClickHand(engine::GameObject& overlay) {
    engine::Image& image = Hand(overlay, ClickHandName);
    auto& click = image.gameObject().AddComponent<ClickTutorial>();
    click.SetImage(&image);
    engine::Sprite& normal = HandSprite(HandSize.x);
    click.SetHandNormal(&normal);
    // The pressed sprite's side is derived from the normal one, so changing HandSize keeps the two
    // in proportion.
    click.SetHandPress(&HandSprite(HandSize.x * ClickTutorial::DefaultPressScale));
    image.SetSprite(&normal);
    image.gameObject().SetActive(false);
    return click;
}

SlideTutorial& BuildSlideHand(engine::GameObject& overlay) {
    engine::Image& image = Hand(overlay, SlideHandName);
    image.SetSprite(&HandSprite(HandSize.x));
    auto& slide = image.gameObject().AddComponent<SlideTutorial>();
    slide.SetHandImage(&image);
    image.gameObject().SetActive(false);
    return slide;
}

}  // namespace

engine::Ref<TutorialController> BuildTutorialOverlay(engine::Scene& scene) {
    engine::GameObject& overlay = *engine::GameObject::Create(OverlayName, &scene);
    // Wired whole before anything wakes.
    overlay.SetActive(false);
    overlay.SetLayer(Layers::UI);
    auto& surface = overlay.AddComponent<engine::RectTransform>();
    auto& canvas = overlay.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(OverlaySortingOrder);
    auto& scaler = overlay.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(ReferenceResolution);
    // Halfway between following the width and following the height, so neither side alone decides
    // the scale on other aspect ratios.
    scaler.SetMatchWidthOrHeight(0.5f);
    overlay.AddComponent<engine::GraphicRaycaster>();

    auto& controller = overlay.AddComponent<TutorialController>();
    controller.SetCanvasRef(&canvas);
    controller.SetSurface(&surface);
    // Drawn in child order: the shade below the hands.
    controller.SetRectHoleShade(&BuildShade(overlay));
    controller.SetClickTutorial(&BuildClickHand(overlay));
    controller.SetSlideTutorial(&BuildSlideHand(overlay));
    // This wakes the root's components with their references already set; the shade and hands stay
    // hidden through their own flags.
    overlay.SetActive(true);
    return engine::Ref<TutorialController>(&controller);
}

}  // namespace content
