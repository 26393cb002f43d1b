/*
 * Hands out the table's authored references as plain pointers; an override marker that was not set
 * comes back null, and the caller then keeps the room's own.
 */
#include "game/items/Table.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

engine::Camera* Table::GameplayCamera() const {
    return _gameplayCamera.get();
}

engine::BoxCollider* Table::Surface() const {
    return _surface.get();
}

engine::Transform* Table::TopInputMarkerOverride() const {
    return _topInputMarkerOverride.get();
}

engine::Transform* Table::BottomGeometryMarkerOverride() const {
    return _bottomGeometryMarkerOverride.get();
}

engine::Transform* Table::BottomInputMarkerOverride() const {
    return _bottomInputMarkerOverride.get();
}
