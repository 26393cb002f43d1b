#pragma once

#include "game/items/InputItemModule.h"

/// A tap pulls the item towards the viewer with one impulse.
class PullModule : public InputItemModule {
public:
    static constexpr float PullForce = 80.0f;

    // Needs the item's body and the game camera; without either the tap does nothing.
    void OnItemTapped(::Item& draggedItem, engine::PointerEventData& eventData) override;
};
