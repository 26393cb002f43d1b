/*
 * Builds UI objects in code, one rectangle at a time. Rect is the base: pictures, labels, buttons
 * and stretched children all start as a Rect child and then add their own components. ScreenRoot
 * makes the top object with its canvas parts, and its layer passes down because Rect copies the
 * parent's layer. The returned references point at objects already attached to their parent, ready
 * for more children or settings.
 */
#include "content/ui/UiKit.h"

#include "game/shared/Layers.h"

#include "framework/ui/PlexaButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::ui {

engine::GameObject& Rect(engine::GameObject& parent, const std::string& name,
                         const Placement& placement) {
    // The child has to be of the parent's kind: a template under a template, otherwise a live
    // object in the parent's scene.
    const engine::Ref<engine::GameObject> child =
        parent.IsTemplate() ? engine::GameObject::CreateTemplate(name)
                            : engine::GameObject::Create(name, parent.scene());
    child->transform().SetParent(&parent.transform(), false);
    child->SetLayer(parent.layer());
    auto& rect = child->AddComponent<engine::RectTransform>();
    // Both anchors share one point, so the rectangle doesn't grow with its parent and the size
    // delta is its whole size.
    rect.SetAnchorMin(placement.anchor);
    rect.SetAnchorMax(placement.anchor);
    rect.SetSizeDelta(placement.size);
    rect.SetAnchoredPosition(placement.position);
    return *child;
}

void Stretch(engine::RectTransform& rect) {
    // Anchors in opposite corners with zero offsets tie each edge to the parent's edge, so the
    // rectangle follows when the parent is resized.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
}

engine::GameObject& Stretched(engine::GameObject& parent, const std::string& name) {
    // The default placement of Rect is only a start; Stretch overwrites its anchors and size.
    engine::GameObject& child = Rect(parent, name);
    Stretch(*child.GetComponent<engine::RectTransform>());
    return child;
}

engine::Image& Picture(engine::GameObject& parent, const std::string& name,
                       const Placement& placement, engine::Color color) {
    auto& image = Rect(parent, name, placement).AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, const Placement& placement,
                    const std::string& text, int fontSize) {
    auto& label = Rect(parent, name, placement).AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(TextColor);
    label.SetRaycastTarget(false);
    return label;
}

PlexaTools::UI::PlexaButton& Button(engine::GameObject& parent, const std::string& name,
                                    const Placement& placement, engine::Color color) {
    engine::GameObject& go = Rect(parent, name, placement);
    auto& face = go.AddComponent<engine::Image>();
    face.SetColor(color);
    auto& group = go.AddComponent<engine::CanvasGroup>();
    auto& button = go.AddComponent<PlexaTools::UI::PlexaButton>();
    // The button is handed the group of its own object, which is why the group is added before it.
    button.SetGroup(&group);
    return button;
}

engine::GameObject& ScreenRoot(const std::string& name) {
    engine::GameObject& root = *engine::GameObject::Create(name);
    // Set before any child is added: Rect copies the layer once, at creation, so a later change
    // here would not reach existing children.
    root.SetLayer(Layers::UI);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(ReferenceResolution);
    // Halfway between matching width and matching height, so both count equally when the screen's
    // shape differs from 1080 by 1920.
    scaler.SetMatchWidthOrHeight(0.5f);
    root.AddComponent<engine::GraphicRaycaster>();
    root.AddComponent<engine::CanvasGroup>();
    return root;
}

}  // namespace content::ui
