/*
 * Works out both boxes once in Awake, and the getters then draw from the stored corners.
 */
#include "libs/components/Area.h"

#include "libs/extensions/Random.h"

#include "engine/core/Transform.h"

namespace Tovik {

engine::Vector3 Area::GetLocalPosition() const {
    return Random::Vector3(_localMin, _localMax);
}

engine::Vector3 Area::GetGlobalPosition() const {
    return Random::Vector3(_globalMin, _globalMax);
}

void Area::Awake() {
    // On one axis, a size of 4 around a centre of 1 spans -1 to 3.
    const engine::Vector3 halfSize = _size / 2.0f;
    _worldCenter = transform().position() + _center;
    _localMin = _center - halfSize;
    _localMax = _center + halfSize;
    _globalMin = _worldCenter - halfSize;
    _globalMax = _worldCenter + halfSize;
}

}  // namespace Tovik
