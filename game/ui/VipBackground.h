#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

/// The backdrop behind a VIP offer: a mesh whose own material fades through "_MainColor", with
/// particles that play while it is shown.
class VipBackground : public engine::Behaviour {
public:
    static constexpr const char* MainColorProperty = "_MainColor";

    float Opacity() const { return _opacity; }
    // Clamped to 0..1; the material is written only on a change.
    void SetOpacity(float value);

    // Each fade runs only on a change of the wanted visibility.
    void Show(float duration, float delay);
    void Hide(float duration, float delay);
    void HideImmediate();
    bool ShouldVisible() const { return _shouldVisible; }

    void Awake() override;
    void OnDestroy() override;

    // Authored
    void SetMeshRenderer(engine::MeshRenderer* value) { _meshRenderer = value; }
    void SetParticleSystem(engine::ParticleSystem* value) { _particleSystem = value; }
    engine::Material* Material() const { return _material.get(); }

private:
    void StopParticles() const;

    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::ParticleSystem> _particleSystem;

    // Run-time state
    engine::Ref<engine::Material> _material;
    int _mainColorId = 0;
    float _opacity = 1.0f;
    bool _shouldVisible = false;
};
