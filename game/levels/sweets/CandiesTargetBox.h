#pragma once

#include "game/items/TargetBox.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <span>
#include <vector>

class Item;

namespace engine {
class Transform;
}

/// The catalogue's box of sweets that the customer takes; it can also show copies of the
/// collected sweets around its spawn anchor.
class CandiesTargetBox : public TargetBox {
public:
    static constexpr float ShownItemsScale = 0.5f;

    engine::Transform* CandiesSpawnAnchor() const { return _candiesSpawnAnchor.get(); }
    void SetCandiesSpawnAnchor(engine::Ref<engine::Transform> anchor) {
        _candiesSpawnAnchor = anchor;
    }

    // After `delay` real seconds (none when not positive), a half-size copy of each collected
    // item under the box, shifted by the anchor's world position.
    void PrepareBoxForCustomer(std::span<const engine::Ref<::Item>> collectedItems, float delay);

private:
    engine::Routine FillRoutine(std::vector<engine::Ref<::Item>> items, float delay);

    engine::Ref<engine::Transform> _candiesSpawnAnchor;
};
