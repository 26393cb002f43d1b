#pragma once

#include "game/ui/CountersContainerWithBackground.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"

/// One counter per box, placed over the box on screen.
class JointedCountersContainer : public CountersContainerWithBackground {
public:
    // The counter's position is computed once, from the box's world position and its counter
    // offset. A box without item samples logs one line and gets no counter.
    void Init(TargetBox& box, int order) override;

    // The world point through the game camera to the screen, back through the UI camera at the
    // same depth, into this container's space with z 0.
    engine::Vector3 CalculateCounterPosition(engine::Vector3 boxPosition,
                                             engine::Vector3 offset) const;

    // Authored; the game camera's when unset.
    void SetGameCamera(engine::Camera* value) { _gameCamera = value; }

private:
    engine::Ref<engine::Camera> _gameCamera;
};
