#pragma once

#include "game/items/ItemModule.h"

namespace engine {
class PointerEventData;
}

/// A module that hears the item's six pointer events while it is enabled.
class InputItemModule : public ItemModule {
public:
    // Subclasses that override these call the base.
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnItemDragBegan(::Item& draggedItem, engine::PointerEventData& eventData);
    virtual void OnItemDragged(::Item& draggedItem, engine::PointerEventData& eventData);
    virtual void OnItemDragEnded(::Item& draggedItem, engine::PointerEventData& eventData);
    virtual void OnItemTapped(::Item& draggedItem, engine::PointerEventData& eventData);
    virtual void OnItemGestureStarted(::Item& draggedItem, engine::PointerEventData& eventData);
    virtual void OnItemGestureEnded(::Item& draggedItem, engine::PointerEventData& eventData);
};
