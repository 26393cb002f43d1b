/*
 * Flattens the pools of the listed renderers' emitters into one particle list for drawing.
 * CollectParticles goes through particleRenderers(), so renderers that are gone drop out before
 * their emitters are asked for. It builds a new vector on every call and changes no state here,
 * while Awake merely warns about a missing camera and leaves the component as it is.
 */
#include "engine/fluid/ScreenSpaceFluidRenderer.h"

#include "engine/fluid/FluidEmitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace engine {

std::vector<FluidParticleRenderer*> ScreenSpaceFluidRenderer::particleRenderers() const {
    std::vector<FluidParticleRenderer*> live;
    for (const Ref<FluidParticleRenderer>& renderer : particleRenderers_) {
        if (FluidParticleRenderer* r = renderer.get()) {
            live.push_back(r);
        }
    }
    return live;
}

void ScreenSpaceFluidRenderer::SetParticleRenderers(
    const std::vector<FluidParticleRenderer*>& renderers) {
    particleRenderers_.assign(renderers.begin(), renderers.end());
}

void ScreenSpaceFluidRenderer::AddParticleRenderer(FluidParticleRenderer& renderer) {
    particleRenderers_.emplace_back(renderer);
}

std::vector<FluidRenderParticle> ScreenSpaceFluidRenderer::CollectParticles() const {
    std::vector<FluidRenderParticle> particles;
    for (const FluidParticleRenderer* renderer : particleRenderers()) {
        const FluidEmitter* emitter = renderer->emitter();
        // A renderer without an emitter adds nothing, and the ones after it are still collected.
        if (emitter == nullptr) {
            continue;
        }
        // One radius serves the whole emitter: 0.1 with a scale of 1.5 gives 0.15.
        const float radius = emitter->particleRadius() * renderer->radiusScale();
        for (int i = 0; i < emitter->capacity(); ++i) {
            if (emitter->IsParticleActive(i)) {
                particles.push_back({emitter->GetParticlePosition(i), radius,
                                     emitter->GetParticleColor(i) * renderer->color()});
            }
        }
    }
    return particles;
}

void ScreenSpaceFluidRenderer::Awake() {
    if (GetComponent<Camera>() == nullptr) {
        Log::Warning("ScreenSpaceFluidRenderer on '" + gameObject().name() +
                     "' has no camera to draw for");
    }
}

}  // namespace engine
