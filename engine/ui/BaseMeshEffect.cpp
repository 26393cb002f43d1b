/*
 * Asks the object's graphic, if it has one, for a vertex rebuild whenever the effect is switched
 * on or off.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"

namespace engine {

Graphic* BaseMeshEffect::graphic() const {
    return GetComponent<Graphic>();
}

void BaseMeshEffect::OnEnable() {
    Refresh();
}

void BaseMeshEffect::OnDisable() {
    Refresh();
}

void BaseMeshEffect::Refresh() const {
    if (Graphic* target = graphic()) {
        target->SetVerticesDirty();
    }
}

}  // namespace engine
