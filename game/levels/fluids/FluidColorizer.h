#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/fluid/FluidCollider.h"

/// A tint that authored liquid colliders carry; the fluid collider is the one on its object.
class FluidColorizer : public engine::Behaviour {
public:
    engine::Color color = engine::Color::white();
    float tintSpeed = 5.0f;

    engine::FluidCollider* FluidCollider() const { return fluidCollider_.get(); }

    void Awake() override;

private:
    engine::Ref<engine::FluidCollider> fluidCollider_;
};
