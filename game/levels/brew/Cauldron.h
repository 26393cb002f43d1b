#pragma once

#include "game/levels/fluids/FluidTargetBox.h"

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

/// The brew level's box: every ingredient or elixir it takes recolours the brew, with a white
/// flash first, bubbles, glow, drops and a poof.
class Cauldron : public FluidTargetBox {
public:
    static constexpr const char* MainColorName = "_MainColor";
    static constexpr float FlashTime = 0.05f;
    static constexpr float RecolourTime = 1.0f;
    // Scaled seconds from a collection to its effects.
    static constexpr float EffectsDelay = 0.2f;
    static constexpr engine::Vector3 AnimateInShift{0.56f, 0.0f, 0.0f};

    static int MainColor();

    // Authored set-up
    void SetBrewLiquidRenderer(engine::Ref<engine::MeshRenderer> value) {
        _brewLiquidRenderer = value;
    }
    engine::MeshRenderer* BrewLiquidRenderer() const { return _brewLiquidRenderer.get(); }
    engine::Color BrewDefaultColor() const { return _brewDefaultColor; }
    void SetBrewDefaultColor(engine::Color value) { _brewDefaultColor = value; }
    void SetBubblesVfx(engine::Ref<engine::ParticleSystem> value) { _bubblesVFX = value; }
    void SetGlowVfx(engine::Ref<engine::ParticleSystem> value) { _glowVFX = value; }
    void SetPoofVfx(engine::Ref<engine::ParticleSystem> value) { _poofVFX = value; }
    void SetDropsVfx(engine::Ref<engine::ParticleSystem> value) { _dropsVFX = value; }
    engine::ParticleSystem* DropsVfx() const { return _dropsVFX.get(); }
    engine::ParticleSystem* GlowVfx() const { return _glowVFX.get(); }
    const std::vector<engine::Color>& BrewColors() const { return _brewColors; }
    void SetBrewColors(std::vector<engine::Color> value) { _brewColors = std::move(value); }

    // The brew's colour; setting it recolours animated.
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color value);

    UiOptions TargetsUiOptions() const override;
    void Start() override;
    // Only shifts; the cauldron does not slide in like other boxes.
    void PrepareForAnimateIn(float delay) override;
    void OnItemCollected(::Item& collectedItem) override;

protected:
    void OnCloned() override;

private:
    void ApplyColor(engine::Color color);
    void PlayCollectionEffects();

    engine::Ref<engine::MeshRenderer> _brewLiquidRenderer;
    engine::Color _brewDefaultColor = engine::Color::white();
    engine::Ref<engine::ParticleSystem> _bubblesVFX;
    engine::Ref<engine::ParticleSystem> _glowVFX;
    engine::Ref<engine::ParticleSystem> _poofVFX;
    engine::Ref<engine::ParticleSystem> _dropsVFX;
    std::vector<engine::Color> _brewColors;

    // Run-time state
    engine::Color _color = engine::Color::white();
    engine::Ref<engine::Renderer> _bubblesRenderer;
};
