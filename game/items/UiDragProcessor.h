#pragma once

#include "game/items/IDragProcessor.h"

#include "engine/core/Ref.h"

/// Drags a body of a UI view straight to the drag point and glides it home on release. No
/// manager makes one.
class UiDragProcessor : public IDragProcessor {
public:
    static constexpr float ReturnSeconds = 0.6f;

    void Init() override {}
    void Deinit() override {}
    // Stops every tween running on the body.
    void Grab(engine::Rigidbody& rigidbody, engine::Vector3 position,
              engine::Vector3 grabPoint) override;
    void Move(engine::Vector3 position) override;
    // Glides to its parent's position in 0.6 s, ease out-expo.
    void Free() override;
    void FixedUpdate() override {}

    engine::Rigidbody* DraggedBody() const { return _item.get(); }

private:
    engine::Ref<engine::Rigidbody> _item;
};
