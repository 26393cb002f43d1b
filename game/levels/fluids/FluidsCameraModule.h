#pragma once

#include "game/flow/IFluidsCameraModule.h"
#include "game/ui/IScreenFluidsModule.h"

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Camera;
class FluidParticleRenderer;
class FluidRendererSettings;
class ScreenSpaceFluidRenderer;
}  // namespace engine

/// The screen-space fluid renderers one camera needs to draw the poured liquid: at most one per
/// renderer-settings asset when bottles share, else one per bottle. The game camera owns one;
/// the well-done screen makes its own for its order camera.
class FluidsCameraModule : public IFluidsCameraModule, public IScreenFluidsModule {
public:
    explicit FluidsCameraModule(engine::Camera& camera);
    ~FluidsCameraModule() override;
    FluidsCameraModule(const FluidsCameraModule&) = delete;
    FluidsCameraModule& operator=(const FluidsCameraModule&) = delete;

    // Joins the renderer that already uses these settings, or makes one.
    void AppendRenderer(engine::FluidParticleRenderer& particles,
                        engine::FluidRendererSettings& settings) override;
    void AddNewRenderer(engine::FluidParticleRenderer& particles,
                        engine::FluidRendererSettings& settings) override;
    // Destroys every renderer it added.
    void Clear() override;
    void SetActive(bool isActive) override;

    // The live renderers it added, in order.
    std::vector<engine::ScreenSpaceFluidRenderer*> Renderers() const;

private:
    engine::Ref<engine::Camera> _camera;
    std::vector<engine::Ref<engine::ScreenSpaceFluidRenderer>> _fluidRenderers;
};
