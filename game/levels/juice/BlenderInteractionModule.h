#pragma once

#include "game/items/InputItemModule.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

class BlenderBox;

/// The blender's button: held down it runs the blender, let go it stops it.
class BlenderInteractionModule : public InputItemModule {
public:
    static constexpr float PressTime = 0.5f;

    BlenderBox* Blender() const { return _blender.get(); }
    void SetBlender(engine::Ref<BlenderBox> blender) { _blender = blender; }
    // Local positions of the button, up and pressed.
    void SetPositions(engine::Vector3 up, engine::Vector3 pressed) {
        _defaultPosition = up;
        _interactPosition = pressed;
    }

    void OnItemGestureStarted(::Item& draggedItem, engine::PointerEventData& eventData) override;
    void OnItemGestureEnded(::Item& draggedItem, engine::PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void MoveButton(engine::Vector3 to);

    engine::Ref<BlenderBox> _blender;
    engine::Vector3 _defaultPosition{};
    engine::Vector3 _interactPosition{};
};
