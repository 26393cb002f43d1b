#pragma once

#include "engine/core/AuthoredFields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <tuple>

namespace engine {

class FluidEmitter;

/// Spreads an emitter's particles over a disk across its emission direction (the emitter
/// object's local XY plane) instead of one point.
class FluidDiskShape : public Behaviour {
public:
    FluidDiskShape() = default;
    explicit FluidDiskShape(float radius);
    // A copy is bound to nothing until it wakes.
    FluidDiskShape(const FluidDiskShape& other);

    float radius() const { return radius_; }
    void SetRadius(float value);  // a negative radius is refused with an error
    // The particle colour an emitter takes when it uses its shape's colour.
    Color color() const { return color_; }
    void SetColor(Color value) { color_ = value; }

    FluidEmitter* emitter() const { return emitter_.get(); }
    // Binds this shape to the emitter, in place of the emitter's earlier shape.
    void SetEmitter(FluidEmitter* emitter);

    // Binds to the emitter on this object unless bound already.
    void Awake() override;

private:
    // Authored
    float radius_ = 0.1f;
    Color color_ = Color::white();
    // The fields a clone carries.
    friend struct AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return Authored<FluidDiskShape>(&FluidDiskShape::radius_, &FluidDiskShape::color_);
    }
    // Run-time state
    Ref<FluidEmitter> emitter_;
};

}  // namespace engine
