#pragma once

#include "engine/physics/detail/ColliderShape.h"
#include "engine/physics/detail/PhysicsRecords.h"

namespace engine::detail {

// The Bullet shape for a collider shape at a lossy scale, centred on the shape's origin. No shape
// (a null one) when there is nothing to collide with.
BuiltShape BuildShape(const LocalShape& shape, Vector3 lossyScale);

}  // namespace engine::detail
