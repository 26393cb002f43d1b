/*
 * Resolves the camera a pointer event belongs to.
 */
#include "engine/input/PointerEventData.h"

#include "engine/input/BaseRaycaster.h"

namespace engine {

Camera* PointerEventData::eventCamera() const {
    for (const RaycastResult* hit : {&pointerCurrentRaycast, &pointerPressRaycast}) {
        if (const BaseRaycaster* module = hit->module.get()) {
            // The first live raycaster decides, even when its camera is null.
            return module->eventCamera();
        }
    }
    return nullptr;
}

}  // namespace engine
