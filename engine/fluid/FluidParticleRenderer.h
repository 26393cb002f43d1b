#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Shader.h"

namespace engine {

class FluidEmitter;

/// How the particles of the emitter on its object look. With `render` off it draws nothing by
/// itself but still feeds the screen-space fluid renderers that list it.
class FluidParticleRenderer : public Behaviour {
public:
    FluidParticleRenderer() = default;
    FluidParticleRenderer(const FluidParticleRenderer& other) = default;

    bool render() const { return render_; }
    void SetRender(bool value) { render_ = value; }
    // Drawn radius over the particle radius.
    float radiusScale() const { return radiusScale_; }
    void SetRadiusScale(float value) { radiusScale_ = value; }
    Color color() const { return color_; }
    void SetColor(Color value) { color_ = value; }
    Shader* shader() const { return shader_.get(); }
    void SetShader(Shader* shader) { shader_ = shader; }

    // The emitter on this object, or nullptr.
    FluidEmitter* emitter() const;

private:
    bool render_ = true;
    float radiusScale_ = 1.0f;
    Color color_ = Color::white();
    Ref<Shader> shader_;
};

}  // namespace engine
