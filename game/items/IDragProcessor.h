#pragma once

#include "engine/core/Vector3.h"

namespace engine {
class Rigidbody;
}

/// Moves the body of a dragged item for the drag input manager while it is the active processor.
class IDragProcessor {
public:
    virtual ~IDragProcessor() = default;

    // The processor became active; comes before any Grab.
    virtual void Init() = 0;
    // It is being replaced, or the manager is being disabled.
    virtual void Deinit() = 0;
    // `position` is the drag point, `grabPoint` where the finger's ray hit the item.
    virtual void Grab(engine::Rigidbody& rigidbody, engine::Vector3 position,
                      engine::Vector3 grabPoint) = 0;
    // A new drag point, already raised by the manager's grab anchor.
    virtual void Move(engine::Vector3 position) = 0;
    // The drag ended: release the body.
    virtual void Free() = 0;
    // Run by the manager in every fixed step while this processor is active.
    virtual void FixedUpdate() = 0;
};
