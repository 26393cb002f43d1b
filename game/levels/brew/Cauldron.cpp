/*
 * Recolours the brew when the cauldron starts and after each collected item. Both ways go through
 * SetColor, which stores the colour and lets ApplyColor restart the tweens of liquid, glow and
 * bubbles under one shared id. A collection reaches it only after EffectsDelay, while the base box
 * handles the item at once. The renderers and particle systems are optional, and each missing one
 * just drops its part of the effect.
 */
#include "game/levels/brew/Cauldron.h"

#include "game/items/Item.h"
#include "game/items/ItemDespawnModule.h"

#include "libs/extensions/ArrayExtensions.h"
#include "libs/extensions/EngineClassesExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/Tweens.h"

namespace {

using Tovik::Extensions::ArrayExtensions;

// Flashes the material's colour white, then eases to the new colour; part of the cauldron's
// tweens.
void FlashMaterial(engine::Material* material, int property, engine::Color to,
                   engine::Ref<engine::Object> owner) {
    if (material == nullptr) {
        return;
    }
    // The tween outlives this call, so it holds a reference and looks the material up at each
    // step; once the material is gone the setter does nothing.
    const engine::Ref<engine::Material> target(material);
    const auto get = [target, property] {
        const engine::Material* live = target.get();
        return live != nullptr ? live->GetColor(property) : engine::Color::white();
    };
    const auto set = [target, property](engine::Color value) {
        if (engine::Material* live = target.get()) {
            live->SetColor(property, value);
        }
    };
    // The two steps run one after the other: 0.05 seconds to white, then 1 second to the new
    // colour, 1.05 in total.
    engine::Sequence::Create()
        .Append(engine::Tween::To(get, set, engine::Color::white(), Cauldron::FlashTime))
        .Append(engine::Tween::To(get, set, to, Cauldron::RecolourTime))
        .SetId(engine::TweenId(owner))
        .SetTarget(owner);
}

}  // namespace

int Cauldron::MainColor() {
    return engine::Shader::PropertyToID(MainColorName);
}

UiOptions Cauldron::TargetsUiOptions() const {
    return UiOptions::HorrorCounters | UiOptions::ShowHorrorBackground;
}

void Cauldron::Start() {
    FluidTargetBox::Start();
    if (engine::ParticleSystem* bubbles = _bubblesVFX.get()) {
        // Has to be found before SetColor below, or the bubbles would miss the default colour.
        _bubblesRenderer = bubbles->GetComponent<engine::Renderer>();
    }
    SetColor(_brewDefaultColor);
}

void Cauldron::PrepareForAnimateIn(float /*delay*/) {
    // The shift is added to the current position, so a second call would move the cauldron by
    // another 0.56.
    transform().SetLocalPosition(transform().localPosition() + AnimateInShift);
}

void Cauldron::OnItemCollected(::Item& collectedItem) {
    collectedItem.gameObject().AddComponent<ItemDespawnModule>();
    // The cauldron may be gone when the delay ends, so the callback holds a reference and checks
    // it.
    const engine::Ref<Cauldron> self(*this);
    Tovik::Extensions::EngineClassesExtensions::Delayed(
        *this,
        [self] {
            if (Cauldron* cauldron = self.get()) {
                cauldron->PlayCollectionEffects();
            }
        },
        EffectsDelay);
    FluidTargetBox::OnItemCollected(collectedItem);
}

void Cauldron::PlayCollectionEffects() {
    // One pick serves both the brew and the drops. Without authored colours it is black with zero
    // alpha.
    const engine::Color color = _brewColors.empty() ? engine::Color{0.0f, 0.0f, 0.0f, 0.0f}
                                                    : ArrayExtensions::GetRandom(_brewColors);
    SetColor(color);
    if (engine::ParticleSystem* drops = _dropsVFX.get()) {
        drops->main().startColor = color;
    }
    if (engine::ParticleSystem* poof = _poofVFX.get()) {
        // Clearing first removes particles of an earlier poof when items arrive in quick
        // succession.
        poof->Clear(true);
        poof->Play(true);
    }
}

void Cauldron::SetColor(engine::Color value) {
    _color = value;
    ApplyColor(value);
}

void Cauldron::ApplyColor(engine::Color color) {
    const engine::Ref<engine::Object> self(this);
    // Must precede the new tweens, which carry the same id. Without it an older recolouring would
    // go on writing to the same materials.
    engine::Tweens::Kill(engine::TweenId(self));
    if (engine::MeshRenderer* liquid = _brewLiquidRenderer.get()) {
        FlashMaterial(liquid->material(), MainColor(), color, self);
    }
    if (engine::ParticleSystem* glow = _glowVFX.get()) {
        const engine::Ref<engine::ParticleSystem> target(glow);
        // Takes red, green and blue from the brew but keeps the glow's own alpha, read afresh at
        // each step.
        const auto keepColour = [target, color] {
            if (engine::ParticleSystem* live = target.get()) {
                live->main().startColor =
                    engine::Color{color.r, color.g, color.b, live->main().startColor.a};
            }
        };
        float progress = 0.0f;
        const auto get = [progress] { return progress; };
        // The tweened number is ignored: each step writes the full colour, so the glow does not
        // flash or fade but is held at the new colour for the 1.05 seconds.
        const auto set = [keepColour](float) { keepColour(); };
        engine::Sequence::Create()
            .Append(engine::Tween::To(get, set, 1.0f, FlashTime))
            .Append(engine::Tween::To(get, set, 1.0f, RecolourTime))
            .SetId(engine::TweenId(self))
            .SetTarget(self);
    }
    if (engine::Renderer* bubbles = _bubblesRenderer.get()) {
        FlashMaterial(bubbles->material(), engine::Shader::PropertyToID("_Color"), color, self);
    }
}

void Cauldron::OnCloned() {
    FluidTargetBox::OnCloned();
    _color = engine::Color::white();
    // The cached renderer belongs to the source's bubbles; the clone's Start finds its own.
    _bubblesRenderer = {};
}
