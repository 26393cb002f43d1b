#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {

class Graphic;

/// The tints a control would show in each state. Kept as data: controls here make no visual
/// transition, the game's own code does.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.78431374f, 0.78431374f, 0.78431374f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

/// Base of the controls: whether it takes input, with its canvas groups.
class Selectable : public Behaviour {
public:
    Selectable() = default;
    Selectable(const Selectable& other) = default;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Its own flag and every canvas group above it, all interactable; and active and enabled.
    bool IsInteractable() const;

    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& value) { colors_ = value; }
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* value);

private:
    bool interactable_ = true;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
};

}  // namespace engine
