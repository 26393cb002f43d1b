#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace Tovik {

/// Marks a point with a sphere in the editor; in the running game it removes itself on waking.
class SphereGizmo : public engine::Behaviour {
public:
    // Authored
    float Size() const { return _size; }
    void SetSize(float value) { _size = value; }
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color value) { _color = value; }

    void Awake() override;

private:
    float _size = 0.1f;
    engine::Color _color = engine::Color::magenta();
};

}  // namespace Tovik
