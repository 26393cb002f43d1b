/*
 * Keeps the on state and the check mark's renderer alpha in step: every path that changes the
 * state or the graphic, and enabling too, ends in ShowMark.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) {
        return;
    }
    // State and mark are updated first, so listeners already see the new value.
    SetIsOnWithoutNotify(value);
    onValueChanged.Raise(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowMark();
}

Graphic* Toggle::graphic() const {
    return graphic_.get();
}

void Toggle::SetGraphic(Graphic* value) {
    graphic_ = value;
    ShowMark();
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::OnEnable() {
    ShowMark();
}

void Toggle::ShowMark() const {
    if (Graphic* mark = graphic()) {
        mark->SetRendererAlpha(isOn_ ? 1.0f : 0.0f);
    }
}

}  // namespace engine
