#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <string>
#include <vector>

class CollectibleModule;
class Item;

namespace engine {
class Transform;
}

/// Builds the inventory strip when it starts: one slot per collectible of the loaded scenes,
/// each showing a black silhouette of its item until the item arrives.
class CollectiblesManager : public engine::Behaviour {
public:
    static const int ColorToLerp;  // "_ColorToLerp"
    static const int LerpValue;    // "_LerpValue"
    static constexpr const char* ColorLerpKeyword = "SF_COLOR_LERP";

    // Authored
    engine::Transform* Inventory() const;
    void SetInventory(engine::Transform* inventory);
    // Distance between neighbouring slots along the inventory's local X axis.
    float Margin() const { return _margin; }
    void SetMargin(float value) { _margin = value; }

    // Run-time, one entry per collectible in slot order; a silhouette is null for a collectible
    // without a visible shape.
    const std::vector<engine::Ref<CollectibleModule>>& TargetCollectibles() const {
        return _targetCollectibles;
    }
    const std::vector<engine::Ref<::Item>>& CollectedItems() const { return _collectedItems; }
    const std::vector<engine::Ref<engine::Transform>>& TargetSlots() const { return _targetSlots; }

    // Without an inventory no slot is made: one error.
    void PrepareTargets();
    // The slots lie centred on the inventory's origin, `_margin` apart.
    engine::Vector3 GetLocalPositionForSlot(int i) const;

    // Slots go in the order of the collectibles' object names, compared the way a culture-
    // invariant text comparison does: letter case counts only between otherwise equal names,
    // the lower case first.
    static bool NameComesBefore(const std::string& a, const std::string& b);

    void Start() override;

private:
    ::Item* MakeSilhouette(const CollectibleModule& target, engine::Transform& slot) const;

    engine::Ref<engine::Transform> _inventory;
    float _margin = 1.0f;

    std::vector<engine::Ref<CollectibleModule>> _targetCollectibles;
    std::vector<engine::Ref<::Item>> _collectedItems;
    std::vector<engine::Ref<engine::Transform>> _targetSlots;
};
