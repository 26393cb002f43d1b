/*
 * Turns a press on the button into motor commands: the gesture's start lowers the button and
 * switches the blender on, its end raises the button and switches the blender off.
 */
#include "game/levels/juice/BlenderInteractionModule.h"

#include "game/levels/juice/BlenderBox.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

void BlenderInteractionModule::OnItemGestureStarted(::Item& draggedItem,
                                                    engine::PointerEventData& eventData) {
    InputItemModule::OnItemGestureStarted(draggedItem, eventData);
    MoveButton(_interactPosition);
    if (BlenderBox* blender = _blender.get()) {
        blender->TurnOn();
    }
}

void BlenderInteractionModule::OnItemGestureEnded(::Item& draggedItem,
                                                  engine::PointerEventData& eventData) {
    InputItemModule::OnItemGestureEnded(draggedItem, eventData);
    MoveButton(_defaultPosition);
    if (BlenderBox* blender = _blender.get()) {
        blender->TurnOff();
    }
}

void BlenderInteractionModule::OnDisable() {
    // The tween carries this module as its id, so it can be ended here.
    engine::Tweens::Kill(engine::Ref<engine::Object>(this));
    InputItemModule::OnDisable();
}

void BlenderInteractionModule::MoveButton(engine::Vector3 to) {
    // A quick release ends the unfinished press first; otherwise two tweens would pull the button
    // to different places.
    engine::Tweens::Kill(engine::Ref<engine::Object>(this));
    engine::Tween::MoveLocal(transform(), to, PressTime).SetId(engine::Ref<engine::Object>(this));
}
