#pragma once

#include "engine/ui/Selectable.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"

namespace engine {

class Graphic;

/// An on/off switch: a click while interactable flips it. `onValueChanged` is raised only when
/// the value changes, never by the WithoutNotify setter. Its check mark graphic is shown while
/// on, through the graphic's renderer alpha.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other) = default;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Graphic* graphic() const;
    void SetGraphic(Graphic* value);

    Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    void ShowMark() const;

    bool isOn_ = true;
    Ref<Graphic> graphic_;
};

}  // namespace engine
