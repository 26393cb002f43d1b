/*
 * Turns the bottle to its customer pose and reads or writes the liquid's colour through one shared
 * shader property, so PotionColor returns what SetPotionColor stored.
 */
#include "game/levels/brew/BrewPotion.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

int BrewPotion::MainColor() {
    return engine::Shader::PropertyToID("_MainColor");
}

void BrewPotion::PrepareForCustomer() {
    TargetBox::PrepareForCustomer();
    transform().SetLocalRotation(engine::Quaternion::Euler(CustomerEuler));
}

void BrewPotion::SetPotionColor(engine::Color color) {
    // A missing renderer or material makes this a no-op, and PotionColor then still answers white.
    if (engine::MeshRenderer* renderer = _brewRenderer.get()) {
        if (engine::Material* material = renderer->material()) {
            material->SetColor(MainColor(), color);
        }
    }
}

engine::Color BrewPotion::PotionColor() const {
    engine::MeshRenderer* renderer = _brewRenderer.get();
    engine::Material* material = renderer != nullptr ? renderer->material() : nullptr;
    return material != nullptr ? material->GetColor(MainColor()) : engine::Color::white();
}
