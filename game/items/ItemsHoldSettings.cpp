/*
 * Converts the hold distance into a world point along the transform's local z axis.
 */
#include "game/items/ItemsHoldSettings.h"

#include "engine/core/Transform.h"

engine::Vector3 ItemsHoldSettings::GetItemHoldPosition() const {
    return transform().TransformPoint({0.0f, 0.0f, _itemHoldDistance});
}
