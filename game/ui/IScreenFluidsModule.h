#pragma once

namespace engine {
class FluidParticleRenderer;
class FluidRendererSettings;
}  // namespace engine

/// What the well-done screen needs of the liquid levels' screen-space fluid renderers for its own
/// camera. The real module lives with the level types and reaches the screen through its maker.
class IScreenFluidsModule {
public:
    virtual ~IScreenFluidsModule() = default;
    // Joins the renderer that already uses these settings, or makes one.
    virtual void AppendRenderer(engine::FluidParticleRenderer& particles,
                                engine::FluidRendererSettings& settings) = 0;
    // Always a renderer of its own.
    virtual void AddNewRenderer(engine::FluidParticleRenderer& particles,
                                engine::FluidRendererSettings& settings) = 0;
};
