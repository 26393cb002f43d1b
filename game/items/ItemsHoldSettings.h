#pragma once

#include "framework/core/Singleton.h"

#include "engine/core/Vector3.h"

/// Where a held item sits: a distance in front of this component's transform. Only the input
/// test scene reads and edits it.
class ItemsHoldSettings : public PlexaTools::Singleton<ItemsHoldSettings> {
public:
    ItemsHoldSettings() = default;
    explicit ItemsHoldSettings(float itemHoldDistance) : _itemHoldDistance(itemHoldDistance) {}

    float ItemHoldDistanceLocal() const { return _itemHoldDistance; }
    void SetItemHoldDistanceLocal(float value) { _itemHoldDistance = value; }

    // The point (0, 0, distance) of this component's local space, in world space.
    engine::Vector3 GetItemHoldPosition() const;

private:
    float _itemHoldDistance = 0.0f;
};
