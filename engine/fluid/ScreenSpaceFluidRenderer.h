#pragma once

#include <vector>

#include "engine/fluid/FluidParticleRenderer.h"
#include "engine/fluid/FluidRendererSettings.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

/// One particle as a screen-space renderer hands it to drawing.
struct FluidRenderParticle {
    Vector3 position;  // world space
    float radius = 0.0f;
    Color color = Color::white();
};

/// Draws the liquid of its particle renderers as one surface for the camera on its object.
/// Pure data headless: the list, the settings and the enabled flag.
class ScreenSpaceFluidRenderer : public Behaviour {
public:
    ScreenSpaceFluidRenderer() = default;
    ScreenSpaceFluidRenderer(const ScreenSpaceFluidRenderer& other) = default;

    // The live renderers of the list, in order.
    std::vector<FluidParticleRenderer*> particleRenderers() const;
    void SetParticleRenderers(const std::vector<FluidParticleRenderer*>& renderers);
    void AddParticleRenderer(FluidParticleRenderer& renderer);

    FluidRendererSettings* settings() const { return settings_.get(); }
    void SetSettings(FluidRendererSettings* settings) { settings_ = settings; }

    // What a frame would draw: the living particles of each listed renderer's emitter, sized by
    // the renderer's radius scale and tinted by its colour.
    std::vector<FluidRenderParticle> CollectParticles() const;

    // Warns once when there is no camera on this object to draw for.
    void Awake() override;

private:
    std::vector<Ref<FluidParticleRenderer>> particleRenderers_;
    Ref<FluidRendererSettings> settings_;
};

}  // namespace engine
