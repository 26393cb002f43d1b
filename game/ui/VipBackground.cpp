/*
 * Fades a mesh backdrop through the alpha of its material colour and runs particles alongside.
 * Awake gives the renderer a private material copy, which SetOpacity writes to and OnDestroy
 * destroys. Show and Hide record the wanted visibility, switch the particles at once and replace
 * the running fade with one that starts from the present opacity. The fades of one backdrop share
 * a single tween id, which is how each new request finds and kills the previous one.
 */
#include "game/ui/VipBackground.h"

#include "engine/core/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace {

// The id is built from the instance, so killing by it stops this backdrop's fades and leaves those
// of other backdrops running.
engine::TweenId IdOf(VipBackground& backdrop) {
    return engine::TweenId(engine::Ref<VipBackground>(&backdrop));
}

}  // namespace

void VipBackground::Awake() {
    _mainColorId = engine::Shader::PropertyToID(MainColorProperty);
    // A copy of its own, so fading one backdrop never touches the shared asset.
    if (engine::MeshRenderer* renderer = _meshRenderer.get()) {
        // Without a renderer or a shared material, _material stays null; SetOpacity then still
        // tracks the value but writes nothing.
        if (const engine::Material* shared = renderer->sharedMaterial()) {
            _material = &engine::Assets::Create<engine::Material>(*shared);
            renderer->SetSharedMaterial(_material.get());
        }
    }
    StopParticles();
}

void VipBackground::OnDestroy() {
    // The fade goes first, as its steps write to the material destroyed next.
    engine::Tweens::Kill(IdOf(*this));
    if (engine::Material* material = _material.get()) {
        engine::DestroyImmediate(material);
    }
    _material = nullptr;
}

void VipBackground::SetOpacity(float value) {
    // Clamping comes before the comparison: with 1 stored, a value of 1.3 becomes 1, counts as
    // unchanged and causes no write.
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == _opacity) {
        return;
    }
    _opacity = value;
    if (engine::Material* material = _material.get()) {
        // Red, green and blue are always written as 1, so the first write replaces any tint the
        // copied material had in this property.
        material->SetColor(_mainColorId, engine::Color{1.0f, 1.0f, 1.0f, _opacity});
    }
}

// A show that interrupts a hide at opacity 0.3 continues from 0.3 and takes the full duration. The
// delay holds back only the fade; the particles start at once.
void VipBackground::Show(float duration, float delay) {
    if (_shouldVisible) {
        return;
    }
    _shouldVisible = true;
    engine::Tweens::Kill(IdOf(*this));
    if (engine::ParticleSystem* particles = _particleSystem.get()) {
        particles->Play();
    }
    const engine::Ref<VipBackground> self(this);
    engine::TweenRef fade =
        engine::Tween::To<float>([self] { return self ? self->Opacity() : 0.0f; },
                                 [self](float value) {
                                     if (VipBackground* live = self.get()) {
                                         live->SetOpacity(value);
                                     }
                                 },
                                 1.0f, duration)
            .SetEase(engine::Ease::OutQuad)
            .SetId(IdOf(*this))
            .SetTarget(engine::Ref<engine::Object>(this));
    if (delay > 0.0f) {
        fade.SetDelay(delay);
    }
}

void VipBackground::Hide(float duration, float delay) {
    if (!_shouldVisible) {
        return;
    }
    _shouldVisible = false;
    engine::Tweens::Kill(IdOf(*this));
    // Particles stop right away, even when the fade itself waits for the delay.
    StopParticles();
    const engine::Ref<VipBackground> self(this);
    engine::TweenRef fade =
        engine::Tween::To<float>([self] { return self ? self->Opacity() : 0.0f; },
                                 [self](float value) {
                                     if (VipBackground* live = self.get()) {
                                         live->SetOpacity(value);
                                     }
                                 },
                                 0.0f, duration)
            .SetEase(engine::Ease::InSine)
            .SetId(IdOf(*this))
            .SetTarget(engine::Ref<engine::Object>(this));
    if (delay > 0.0f) {
        fade.SetDelay(delay);
    }
}

// Has no early return on _shouldVisible, because right after Awake that flag is already false
// while the opacity is still 1. Calling it then really does make the backdrop transparent.
void VipBackground::HideImmediate() {
    _shouldVisible = false;
    engine::Tweens::Kill(IdOf(*this));
    StopParticles();
    SetOpacity(0.0f);
}

void VipBackground::StopParticles() const {
    if (engine::ParticleSystem* particles = _particleSystem.get()) {
        particles->Stop();
    }
}
