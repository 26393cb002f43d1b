/*
 * Looks the emitter up on the renderer's object at each call instead of storing it.
 */
#include "engine/fluid/FluidParticleRenderer.h"

#include "engine/fluid/FluidEmitter.h"

#include "engine/core/GameObject.h"

namespace engine {

FluidEmitter* FluidParticleRenderer::emitter() const {
    return GetComponent<FluidEmitter>();
}

}  // namespace engine
