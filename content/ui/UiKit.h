#pragma once

// Small builders the authored UI is made of: rectangles, labels, images and framework buttons,
// in a scene or under a template alike.

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace PlexaTools::UI {
class PlexaButton;
}  // namespace PlexaTools::UI

namespace content::ui {

/// Where a rectangle sits in its parent: one anchor point (or a stretch), a position from it
/// and a size, in canvas units.
struct Placement {
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 position;
    engine::Vector2 size{100.0f, 100.0f};
};

// 3D copies of items are about a tenth of a world unit; their roots blow them up to UI units.
inline constexpr float ItemIconScale = 600.0f;

// The canvas scalers' reference screen, portrait.
inline constexpr engine::Vector2 ReferenceResolution{1080.0f, 1920.0f};

inline constexpr engine::Color ButtonGreen{0.30f, 0.78f, 0.35f, 1.0f};
inline constexpr engine::Color ButtonGreenSide{0.18f, 0.55f, 0.22f, 1.0f};
inline constexpr engine::Color ButtonOrange{1.0f, 0.72f, 0.20f, 1.0f};
inline constexpr engine::Color ButtonOrangeSide{0.85f, 0.50f, 0.10f, 1.0f};
inline constexpr engine::Color ButtonBlue{0.25f, 0.55f, 0.95f, 1.0f};
inline constexpr engine::Color PanelColor{0.98f, 0.95f, 0.88f, 1.0f};
inline constexpr engine::Color ShadeColor{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr engine::Color TextColor{0.22f, 0.16f, 0.12f, 1.0f};

// A child rectangle; under a template it is part of that template.
engine::GameObject& Rect(engine::GameObject& parent, const std::string& name,
                         const Placement& placement = {});
// A child rectangle stretched over its parent.
engine::GameObject& Stretched(engine::GameObject& parent, const std::string& name);
void Stretch(engine::RectTransform& rect);

// Decoration: seen but never hit, so it takes no touch from the buttons around it.
engine::Image& Picture(engine::GameObject& parent, const std::string& name,
                       const Placement& placement, engine::Color color);
engine::Text& Label(engine::GameObject& parent, const std::string& name, const Placement& placement,
                    const std::string& text, int fontSize);

// A framework button with its canvas group and a face image that takes the touch.
PlexaTools::UI::PlexaButton& Button(engine::GameObject& parent, const std::string& name,
                                    const Placement& placement, engine::Color color);

// A screen's root: full-screen canvas with its scaler and raycaster, the root group.
engine::GameObject& ScreenRoot(const std::string& name);

}  // namespace content::ui
