/*
 * Combines the control's own switch and its active state with the combined canvas group result,
 * and holds the target graphic through a Ref.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() &&
           CanvasGroup::Combined(gameObject()).interactable;
}

Graphic* Selectable::targetGraphic() const {
    return targetGraphic_.get();
}

void Selectable::SetTargetGraphic(Graphic* value) {
    targetGraphic_ = value;
}

}  // namespace engine
