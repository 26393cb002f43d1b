/*
 * Builds a row of slot objects under the inventory transform, one per collectible found, and puts
 * a blackened copy of the collectible's item in each. PrepareTargets drives it: find, sort by
 * name, size three parallel lists, then create, place and bind slot by slot. Index i stands for
 * the same collectible in all three lists. Slot positions are centred using the length of the
 * collectible list, so that list has to be filled before a position is asked for.
 */
#include "game/items/CollectiblesManager.h"

#include "game/items/CollectibleModule.h"
#include "game/items/Item.h"
#include "game/shared/Layers.h"

#include "engine/core/Color.h"
#include "engine/core/ErrorMacros.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Find.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

const int CollectiblesManager::ColorToLerp = engine::Shader::PropertyToID("_ColorToLerp");
const int CollectiblesManager::LerpValue = engine::Shader::PropertyToID("_LerpValue");

namespace {

int Lower(char c) {
    // The cast matters where char is signed: std::tolower is undefined for negative values other
    // than EOF, which non-ASCII bytes would give.
    return std::tolower(static_cast<unsigned char>(c));
}

}  // namespace

engine::Transform* CollectiblesManager::Inventory() const {
    return _inventory.get();
}

void CollectiblesManager::SetInventory(engine::Transform* inventory) {
    _inventory = inventory;
}

bool CollectiblesManager::NameComesBefore(const std::string& a, const std::string& b) {
    const auto caseless = std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) < Lower(y); });
    if (caseless) {
        return true;
    }
    const auto caselessAfter = std::lexicographical_compare(
        b.begin(), b.end(), a.begin(), a.end(), [](char x, char y) { return Lower(x) < Lower(y); });
    if (caselessAfter) {
        return false;
    }
    // Equal but for letter case: at the first difference the lower-case letter goes first.
    const auto [ai, bi] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    // Both names have the same length here, so reaching the end means they are identical. The
    // answer must then be false, because std::stable_sort needs a strict ordering.
    if (ai == a.end()) {
        return false;
    }
    // The differing characters are two cases of one letter, so a lower-case one in a means b has
    // the capital: "apple" goes before "Apple", and the swapped call gives false.
    return std::islower(static_cast<unsigned char>(*ai)) != 0;
}

void CollectiblesManager::Start() {
    engine::Behaviour::Start();
    PrepareTargets();
}

void CollectiblesManager::PrepareTargets() {
    engine::Transform* inventory = _inventory.get();
    // Checked before the lists are touched, so a failed call leaves them as they were.
    VENDEL_FAIL_COND(inventory == nullptr,
                     "CollectiblesManager on '" + gameObject().name() + "': no inventory");

    std::vector<CollectibleModule*> found = engine::FindAll<CollectibleModule>();
    // Collectibles with identical names keep the order in which the search returned them.
    std::stable_sort(found.begin(), found.end(),
                     [](const CollectibleModule* x, const CollectibleModule* y) {
                         return NameComesBefore(x->gameObject().name(), y->gameObject().name());
                     });
    // Filled before the loop because GetLocalPositionForSlot reads its size; growing it slot by
    // slot would shift the centre each time.
    _targetCollectibles.assign(found.begin(), found.end());
    _collectedItems.assign(found.size(), {});
    _targetSlots.assign(found.size(), {});

    for (std::size_t i = 0; i < found.size(); ++i) {
        CollectibleModule& target = *found[i];
        engine::Transform& slot =
            engine::GameObject::Create(engine::Format("Slot-{0}", i))->transform();
        slot.gameObject().SetLayer(Layers::IgnoreInput);
        // Parented first, since the position, rotation and scale set next are relative to the
        // inventory.
        slot.SetParent(inventory, false);
        slot.SetLocalPosition(GetLocalPositionForSlot(static_cast<int>(i)) + target.AnchorShift());
        slot.SetLocalRotation(engine::Quaternion::Euler(target.InventoryRotation()));
        const float scale = target.InventoryScale();
        slot.SetLocalScale({scale, scale, scale});
        _targetSlots[i] = &slot;

        ::Item* shade = target.HasVisibleShape() ? MakeSilhouette(target, slot) : nullptr;
        _collectedItems[i] = shade;
        target.BindTarget(&slot, shade);
    }
}

engine::Vector3 CollectiblesManager::GetLocalPositionForSlot(int i) const {
    // Slot i lies at margin * (i - (count - 1) / 2). With four slots and a margin of 2 the X
    // values are -3, -1, 1 and 3.
    const auto count = static_cast<float>(_targetCollectibles.size());
    return {_margin * (count - 1.0f) * -0.5f + _margin * static_cast<float>(i), 0.0f, 0.0f};
}

::Item* CollectiblesManager::MakeSilhouette(const CollectibleModule& target,
                                            engine::Transform& slot) const {
    const ::Item* item = target.Item();
    if (item == nullptr) {
        return nullptr;
    }
    const engine::Ref<engine::GameObject> copy = engine::Instantiate(item->gameObject(), &slot);
    ::Item* shade = copy->GetComponent<::Item>();
    if (shade == nullptr) {
        return nullptr;
    }
    copy->SetLayer(Layers::IgnoreInput);
    // A kinematic body is not moved by gravity or contacts, so the silhouette stays in its slot.
    shade->SetIsKinematic(true);
    copy->transform().ResetLocal();
    shade->IsLockedVisuals = true;
    // A copy without a mesh renderer keeps its own look but is still returned and bound.
    if (engine::MeshRenderer* renderer = shade->MeshRenderer()) {
        for (engine::Material* material : renderer->materials()) {
            material->EnableKeyword(ColorLerpKeyword);
            material->SetColor(ColorToLerp, engine::Color::black());
            material->SetFloat(LerpValue, 1.0f);
        }
    }
    return shade;
}
