#pragma once

#include "engine/physics/Joint.h"

namespace engine {

/// Holds the body where it is relative to the connected body (or the world).
class FixedJoint : public Joint {
public:
    FixedJoint() = default;
    FixedJoint(const FixedJoint& other) = default;
};

}  // namespace engine
