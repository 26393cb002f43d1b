#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <utility>
#include <vector>

class TargetBox;

namespace engine {
class Transform;
}

/// The tray on which a customer with several order parts gets the finished boxes.
class OrderTray : public engine::Behaviour {
public:
    using Placements = std::vector<engine::Ref<engine::Transform>>;

    const Placements& TwoOrdersPlacements() const { return _twoOrdersPlacements; }
    void SetTwoOrdersPlacements(Placements placements) {
        _twoOrdersPlacements = std::move(placements);
    }
    const Placements& MaxOrdersPlacements() const { return _maxOrdersPlacements; }
    void SetMaxOrdersPlacements(Placements placements) {
        _maxOrdersPlacements = std::move(placements);
    }

    // Two boxes take the two-box places; any other number the general places in order, and the
    // boxes beyond them are destroyed.
    void CombineOrders(const std::vector<engine::Ref<TargetBox>>& orders);

private:
    Placements _twoOrdersPlacements;
    Placements _maxOrdersPlacements;
};
