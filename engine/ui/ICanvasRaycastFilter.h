#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class Camera;

/// Lets a component refuse hits on the graphics on its object and below it (a shade that lets
/// touches through only inside its hole). Only active, enabled behaviours are asked.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;

    // `camera` is nullptr for an overlay canvas.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const = 0;
};

}  // namespace engine
