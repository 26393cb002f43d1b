#pragma once

#include "engine/ui/Selectable.h"

#include "engine/core/Event.h"
#include "engine/input/EventHandlers.h"

namespace engine {

/// Raises `onClick` on a click while interactable. It takes only the click: pointer down and up
/// still reach the object's other handlers, interactable or not (the press sound plays anyway).
class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button& other) = default;

    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
