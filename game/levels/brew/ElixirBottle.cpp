#include "game/levels/brew/ElixirBottle.h"

#include "game/items/AutoAnchoredDragModule.h"

#include "engine/core/GameObject.h"

SimpleDragModule* ElixirBottle::CreateDragModule() {
    AutoAnchoredDragModule& drag = gameObject().AddComponent<AutoAnchoredDragModule>();
    // Without a drag input manager the module removes itself at once.
    if (drag.IsDestroyed()) {
        return nullptr;
    }
    drag.SetDragPositionShift(DragShift);
    drag.SetEnabled(false);
    return &drag;
}
