#pragma once

#include "game/items/TargetBox.h"

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

#include <optional>
#include <string>

/// The potion bottle a brew customer receives, tinted with the brew's colour and captioned with
/// its elixir's description.
class BrewPotion : public TargetBox {
public:
    static constexpr engine::Vector3 CustomerEuler{0.0f, 90.0f, 0.0f};

    static int MainColor();

    // Authored set-up
    void SetBrewRenderer(engine::Ref<engine::MeshRenderer> value) { _brewRenderer = value; }
    engine::MeshRenderer* BrewRenderer() const { return _brewRenderer.get(); }
    void SetDescriptionText(std::string value) { _description = std::move(value); }

    std::optional<std::string> Description() const override { return _description; }
    void PrepareForCustomer() override;
    void SetPotionColor(engine::Color color);
    // The liquid's colour; white without a renderer.
    engine::Color PotionColor() const;

private:
    engine::Ref<engine::MeshRenderer> _brewRenderer;
    std::string _description;
};
