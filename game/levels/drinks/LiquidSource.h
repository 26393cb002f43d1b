/*
 * Declares a tap with a fixed public entry, Open and Close, over a pair of overridable steps. The
 * base steps alone change the open flag, which is private, so an override has to reach them for
 * IsOpen to follow.
 */
#pragma once

#include "game/levels/drinks/DrinkEnums.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

/// A tap of one liquid: shows its stream while a cup holds it open.
class LiquidSource : public engine::Behaviour {
public:
    static constexpr float TapticIntensity = 0.25f;
    static constexpr float TapticSharpness = 0.0f;
    static constexpr float TapticDuration = 60.0f;

    ::LiquidType LiquidType() const { return _liquidType; }
    void SetLiquidType(::LiquidType value) { _liquidType = value; }
    engine::Material* LiquidMaterial() const;
    // Set this and the flow before Awake, the one place where the material is put on the renderer.
    void SetLiquidMaterial(engine::Ref<engine::Material> material) { _liquidMaterial = material; }
    void SetLiquidFlow(engine::Ref<engine::MeshRenderer> flow) { _liquidFlow = flow; }

    void Open();
    void Close();
    // Tells whether the base step has run, not whether Open was called.
    bool IsOpen() const { return isOpen_; }

    void Awake() override;

protected:
    virtual void InternalOpen();
    virtual void InternalClose();

private:
    ::LiquidType _liquidType = ::LiquidType::Water;
    engine::Ref<engine::Material> _liquidMaterial;
    engine::Ref<engine::MeshRenderer> _liquidFlow;

    // Run-time state
    bool isOpen_ = false;
};
