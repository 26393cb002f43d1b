#pragma once

#include "game/items/BaseHardDragProcessor.h"

/// The default processor: the body follows the finger's drag point.
class TouchPointDragProcessor : public BaseHardDragProcessor {
public:
    // The body jumps under the finger at once, before the next physics step.
    void Grab(engine::Rigidbody& rigidbody, engine::Vector3 position,
              engine::Vector3 grabPoint) override;
    void Move(engine::Vector3 position) override;

protected:
    engine::Vector3 GetNextPosition() override;

private:
    engine::Vector3 _dragPoint;
};
