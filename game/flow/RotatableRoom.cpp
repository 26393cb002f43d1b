/*
 * Builds a ring of evenly spaced box colliders as child objects when the component starts. Centre,
 * count, radius and width are read only in Start, so a later SetCenter does not move the ring.
 */
#include "game/flow/RotatableRoom.h"

#include "game/shared/Layers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <numbers>
#include <string>

RotatableRoom::RotatableRoom(engine::Transform* center, int wallsNumber, float radius,
                             float wallsWidth)
    : _center(center), _wallsNumber(wallsNumber), _radius(radius), _wallsWidth(wallsWidth) {}

void RotatableRoom::SetCenter(engine::Transform* center) {
    _center = center;
}

std::vector<engine::BoxCollider*> RotatableRoom::Walls() const {
    // Refs that come back null are left out, so an index in this list can differ from the number
    // in the wall's name.
    std::vector<engine::BoxCollider*> live;
    for (const auto& wall : _walls) {
        if (engine::BoxCollider* collider = wall.get()) {
            live.push_back(collider);
        }
    }
    return live;
}

void RotatableRoom::Start() {
    _walls.clear();
    // Without an authored centre the ring stands around the room itself.
    const engine::Transform* center = _center.get() != nullptr ? _center.get() : &transform();
    const engine::Vector3 origin = center->position();
    for (int i = 0; i < _wallsNumber; ++i) {
        engine::GameObject& wall =
            *engine::GameObject::Create("Wall-" + std::to_string(i), gameObject().scene());
        wall.transform().SetParent(&transform(), true);
        // Equal steps around the circle, starting on +z: with 12 walls, wall 3 gets a quarter turn
        // and stands at +x from the centre, rotated 90 degrees. A count of zero never reaches the
        // division.
        const float angle = TwoPi / static_cast<float>(_wallsNumber) * static_cast<float>(i);
        wall.transform().SetPosition(
            origin + engine::Vector3{std::sin(angle), 0.0f, std::cos(angle)} * _radius);
        wall.transform().SetRotation(engine::Quaternion::AngleAxis(
            angle * 180.0f / std::numbers::pi_v<float>, engine::Vector3::up()));
        auto& collider = wall.AddComponent<engine::BoxCollider>(
            engine::Vector3::zero(), engine::Vector3{_wallsWidth, WallHeight, WallDepth});
        wall.SetLayer(Layers::IgnoreInput);
        _walls.emplace_back(collider);
    }
}
