#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace engine {

/// The look of a screen-space fluid renderer, shared as an asset: bottles that use the same
/// settings object may share one renderer.
class FluidRendererSettings : public Object {
public:
    FluidRendererSettings() : Object("FluidRendererSettings") {}

    // Off: particles are drawn as blobs without a reconstructed surface.
    bool surfaceGeneration() const { return surfaceGeneration_; }
    void SetSurfaceGeneration(bool value) { surfaceGeneration_ = value; }

private:
    bool surfaceGeneration_ = true;
};

template <class T>
struct ResourceLoader;

/// Renderer settings come from the registry (`Resources::Register`); there are no files.
template <>
struct ResourceLoader<FluidRendererSettings> {
    static std::unique_ptr<FluidRendererSettings> Load(const std::string& /*path*/) {
        return nullptr;
    }
};

}  // namespace engine
