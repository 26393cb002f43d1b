#include "engine/render/CustomRenderTexture.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

const int FramesKey = 0;

// Custom textures in creation order (each leaves in its destructor), so Realtime ones redraw in
// the draw phase.
std::vector<InstanceId> live;

}  // namespace

/// The draw-phase redraw of every Realtime texture.
struct CustomRenderTextureFrames {
    static void Enlist(const CustomRenderTexture& texture) {
        detail::EnsureSystem(&FramesKey, detail::Phase::Draw, &Step, [] { live.clear(); });
        live.push_back(texture.instanceId());
    }

    static void Step() {
        for (const InstanceId id : live) {
            auto* texture = dynamic_cast<CustomRenderTexture*>(detail::LookupLive(id));
            if (texture != nullptr &&
                texture->updateMode_ == CustomRenderTextureUpdateMode::Realtime) {
                ++texture->redrawCount_;
            }
        }
    }
};

CustomRenderTexture::CustomRenderTexture(int width, int height, Format format)
    : RenderTexture(width, height, 0, format) {
    SetName("CustomRenderTexture");
    CustomRenderTextureFrames::Enlist(*this);
}

CustomRenderTexture::CustomRenderTexture(const CustomRenderTexture& other) : RenderTexture(other) {
    CopyAuthored(*this, other);
    CustomRenderTextureFrames::Enlist(*this);
}

CustomRenderTexture::~CustomRenderTexture() {
    std::erase(live, instanceId());
}

void CustomRenderTexture::Update(int count) {
    redrawCount_ += std::max(count, 0);
}

}  // namespace engine
