/*
 * Manages screen-space fluid renderers added as components to one camera's object. Callers either
 * share a renderer between particles with the same settings or force a new one. The module keeps
 * references to what it added, and its bulk operations go through Renderers(), which skips those
 * that no longer exist.
 */
#include "game/levels/fluids/FluidsCameraModule.h"

#include "engine/core/GameObject.h"
#include "engine/fluid/FluidParticleRenderer.h"
#include "engine/fluid/FluidRendererSettings.h"
#include "engine/fluid/ScreenSpaceFluidRenderer.h"
#include "engine/render/Camera.h"

namespace {
constexpr std::size_t InitialRenderers = 2;
}  // namespace

FluidsCameraModule::FluidsCameraModule(engine::Camera& camera) : _camera(&camera) {
    _fluidRenderers.reserve(InitialRenderers);
}

FluidsCameraModule::~FluidsCameraModule() = default;

void FluidsCameraModule::AppendRenderer(engine::FluidParticleRenderer& particles,
                                        engine::FluidRendererSettings& settings) {
    // Settings are matched by address, not by content. With bottles using settings S, S and T,
    // three calls leave two renderers: the second bottle joins the first one's.
    for (engine::ScreenSpaceFluidRenderer* renderer : Renderers()) {
        if (renderer->settings() == &settings) {
            renderer->AddParticleRenderer(particles);
            return;
        }
    }
    AddNewRenderer(particles, settings);
}

void FluidsCameraModule::AddNewRenderer(engine::FluidParticleRenderer& particles,
                                        engine::FluidRendererSettings& settings) {
    engine::Camera* camera = _camera.get();
    // With the camera gone there is no object to carry the component, so the request is dropped.
    if (camera == nullptr) {
        return;
    }
    auto& renderer = camera->gameObject().AddComponent<engine::ScreenSpaceFluidRenderer>();
    renderer.SetParticleRenderers({&particles});
    renderer.SetSettings(&settings);
    _fluidRenderers.emplace_back(&renderer);
}

void FluidsCameraModule::Clear() {
    for (engine::ScreenSpaceFluidRenderer* renderer : Renderers()) {
        engine::Destroy(renderer);
    }
    // Emptied at once, so a later append cannot join a renderer that has just been destroyed.
    _fluidRenderers.clear();
}

void FluidsCameraModule::SetActive(bool isActive) {
    // Reaches only the renderers present now; the state is not stored for ones added later.
    for (engine::ScreenSpaceFluidRenderer* renderer : Renderers()) {
        renderer->SetEnabled(isActive);
    }
}

std::vector<engine::ScreenSpaceFluidRenderer*> FluidsCameraModule::Renderers() const {
    std::vector<engine::ScreenSpaceFluidRenderer*> live;
    live.reserve(_fluidRenderers.size());
    for (const engine::Ref<engine::ScreenSpaceFluidRenderer>& renderer : _fluidRenderers) {
        if (engine::ScreenSpaceFluidRenderer* found = renderer.get()) {
            live.push_back(found);
        }
    }
    return live;
}
