#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

/// How two colliders' values meet. When the two sides differ, the stronger mode wins:
/// Maximum over Multiply over Minimum over Average.
enum class PhysicMaterialCombine { Average = 0, Multiply = 1, Minimum = 2, Maximum = 3 };

/// Surface friction and bounce of a collider; shared by reference, copied freely.
class PhysicMaterial : public Object {
public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string name) : Object(std::move(name)) {}
    PhysicMaterial(const PhysicMaterial& other) = default;

    float dynamicFriction() const { return dynamicFriction_; }
    void SetDynamicFriction(float value);
    float staticFriction() const { return staticFriction_; }
    void SetStaticFriction(float value);
    // 0 keeps no energy in a bounce, 1 keeps it all.
    float bounciness() const { return bounciness_; }
    void SetBounciness(float value);
    PhysicMaterialCombine frictionCombine() const { return frictionCombine_; }
    void SetFrictionCombine(PhysicMaterialCombine mode) { frictionCombine_ = mode; }
    PhysicMaterialCombine bounceCombine() const { return bounceCombine_; }
    void SetBounceCombine(PhysicMaterialCombine mode) { bounceCombine_ = mode; }

    // The value a pair of surfaces uses.
    static float Combine(float a, PhysicMaterialCombine modeA, float b,
                         PhysicMaterialCombine modeB);

    // Friction and bounce of a collider that has no material.
    static constexpr float DefaultFriction = 0.6f;

private:
    float dynamicFriction_ = DefaultFriction;
    float staticFriction_ = DefaultFriction;
    float bounciness_ = 0.0f;
    PhysicMaterialCombine frictionCombine_ = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine_ = PhysicMaterialCombine::Average;
};

}  // namespace engine
