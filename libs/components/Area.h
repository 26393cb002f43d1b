#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace Tovik {

/// A box around the object that hands out uniformly random points, locally or in the world.
/// The boxes are fixed when the component wakes; moving the object later leaves them.
class Area : public engine::Behaviour {
public:
    // Each axis drawn separately, x then y then z.
    engine::Vector3 GetLocalPosition() const;
    engine::Vector3 GetGlobalPosition() const;

    // Authored, in the object's local units; read when the component wakes.
    engine::Vector3 Center() const { return _center; }
    void SetCenter(engine::Vector3 value) { _center = value; }
    engine::Vector3 Size() const { return _size; }
    void SetSize(engine::Vector3 value) { _size = value; }

    void Awake() override;

private:
    // Authored
    engine::Vector3 _center;
    engine::Vector3 _size;

    // Fixed on waking. The world box is centred on the object's position plus _center: its
    // rotation and scale play no part.
    engine::Vector3 _worldCenter;
    engine::Vector3 _localMin;
    engine::Vector3 _localMax;
    engine::Vector3 _globalMin;
    engine::Vector3 _globalMax;
};

}  // namespace Tovik
