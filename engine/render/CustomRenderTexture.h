#pragma once

#include "engine/core/AuthoredFields.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

#include "engine/core/Ref.h"

#include <tuple>

namespace engine {

enum class CustomRenderTextureUpdateMode { Realtime, OnDemand };

/// A render texture redrawn by its material: every frame (Realtime) or per `Update` call.
class CustomRenderTexture : public RenderTexture {
public:
    CustomRenderTexture(int width, int height, Format format = Format::Default);
    CustomRenderTexture(const CustomRenderTexture& other);
    ~CustomRenderTexture() override;

    CustomRenderTextureUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(CustomRenderTextureUpdateMode value) { updateMode_ = value; }
    Material* material() const { return material_.get(); }
    void SetMaterial(Material* value) { material_ = value; }

    // One redraw per call, in either mode; counts below 1 redraw nothing.
    void Update(int count = 1);
    // Redraws so far: requested ones plus one per drawn frame in Realtime mode.
    int redrawCount() const { return redrawCount_; }

private:
    friend struct CustomRenderTextureFrames;

    // Authored
    CustomRenderTextureUpdateMode updateMode_ = CustomRenderTextureUpdateMode::OnDemand;
    Ref<Material> material_;
    // The fields a clone carries.
    friend struct AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return Authored<CustomRenderTexture>(&CustomRenderTexture::updateMode_,
                                             &CustomRenderTexture::material_);
    }
    // Run-time state
    int redrawCount_ = 0;
};

}  // namespace engine
