#pragma once

#include "game/items/InputItemModule.h"

#include <array>

namespace engine {
class Collider;
}

/// Pushes neighbouring items away from the item when it is tapped or grabbed.
class GrabHitModule : public InputItemModule {
public:
    static constexpr float Radius = 0.5f;
    static constexpr float HitForce = 20.0f;
    static constexpr int OverlapCapacity = 20;

    void OnItemDragBegan(::Item& draggedItem, engine::PointerEventData& eventData) override;
    void OnItemTapped(::Item& draggedItem, engine::PointerEventData& eventData) override;

    void PushApart();

private:
    // Shared by every instance so a push allocates nothing; overlaps beyond it are dropped.
    static std::array<engine::Collider*, OverlapCapacity> Overlapped;
};
