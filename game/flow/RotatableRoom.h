#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <numbers>
#include <vector>

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

/// A ring of tall invisible walls around a centre, for a room that the camera orbits. The ring
/// is built when the component starts.
class RotatableRoom : public engine::Behaviour {
public:
    static constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
    static constexpr float WallHeight = 40.0f;
    static constexpr float WallDepth = 10.0f;

    RotatableRoom() = default;
    RotatableRoom(engine::Transform* center, int wallsNumber, float radius, float wallsWidth);

    // Authored
    void SetCenter(engine::Transform* center);
    int WallsNumber() const { return _wallsNumber; }
    float Radius() const { return _radius; }
    float WallsWidth() const { return _wallsWidth; }

    // The walls of the ring, in build order.
    std::vector<engine::BoxCollider*> Walls() const;

    void Start() override;

private:
    engine::Ref<engine::Transform> _center;
    int _wallsNumber = 12;
    float _radius = 12.0f;
    float _wallsWidth = 10.0f;
    std::vector<engine::Ref<engine::BoxCollider>> _walls;
};
