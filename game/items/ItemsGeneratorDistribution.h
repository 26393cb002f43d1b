#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

/// Chooses where a generator on the same object places each new item.
class ItemsGeneratorDistribution : public engine::Behaviour {
public:
    // A world position.
    virtual engine::Vector3 GetPosition() = 0;
};
