#pragma once

#include "game/items/BaseHardDragProcessor.h"

/// Follows the finger's movement since the grab, but keeps the body within a radius of where it
/// was grabbed.
class AnchoredDragProcessor : public BaseHardDragProcessor {
public:
    AnchoredDragProcessor();

    void Grab(engine::Rigidbody& rigidbody, engine::Vector3 position,
              engine::Vector3 grabPoint) override;
    // Move points carry the grab anchor and the grab point does not, so the shift includes the
    // anchor height unless a level set it to 0.
    void Move(engine::Vector3 position) override;

    float RadiusLimit() const { return radiusLimit_; }
    void SetRadiusLimit(float value) { radiusLimit_ = value; }

protected:
    engine::Vector3 GetNextPosition() override;

private:
    engine::Vector3 _inputAnchor;
    engine::Vector3 _itemAnchor;
    engine::Vector3 _currentShift;
    float radiusLimit_ = 0.6f;
};
