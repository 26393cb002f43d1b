/*
 * Lays finished boxes out on a tray by reparenting each to a place. Destroyed boxes and places are
 * filtered out first, so the choice of layout and the pairing by index count live ones only.
 */
#include "game/items/OrderTray.h"

#include "game/items/TargetBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace {

std::vector<engine::Transform*> LivePlaces(const OrderTray::Placements& placements) {
    std::vector<engine::Transform*> result;
    for (const engine::Ref<engine::Transform>& place : placements) {
        if (engine::Transform* live = place.get()) {
            result.push_back(live);
        }
    }
    return result;
}

// The local values are reset after parenting because they are relative to the new parent: the box
// ends up exactly on the place, with its rotation and scale.
void PlaceBox(TargetBox& box, engine::Transform& place) {
    engine::Transform& transform = box.transform();
    transform.SetParent(&place, false);
    transform.SetLocalPosition(engine::Vector3::zero());
    transform.SetLocalRotation(engine::Quaternion::identity());
    transform.SetLocalScale(engine::Vector3::one());
}

}  // namespace

void OrderTray::CombineOrders(const std::vector<engine::Ref<TargetBox>>& orders) {
    std::vector<TargetBox*> boxes;
    for (const engine::Ref<TargetBox>& order : orders) {
        if (TargetBox* live = order.get()) {
            boxes.push_back(live);
        }
    }
    std::vector<engine::Transform*> places;
    // Counts live boxes: three orders of which one is destroyed use the two-box layout.
    if (boxes.size() == 2) {
        places = LivePlaces(_twoOrdersPlacements);
        if (places.size() < 2) {
            engine::Log::Warning(gameObject().name() +
                                 ": fewer than two two-box places; the general places are used");
            places = LivePlaces(_maxOrdersPlacements);
        }
    } else {
        places = LivePlaces(_maxOrdersPlacements);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // With five boxes and three places, boxes 0 to 2 are placed and boxes 3 and 4 are
        // destroyed.
        if (i < places.size()) {
            PlaceBox(*boxes[i], *places[i]);
        } else {
            engine::Destroy(&boxes[i]->gameObject());
        }
    }
}
