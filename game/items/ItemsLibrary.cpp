/*
 * Resolves the authored item catalogue and answers lookups on it, from items and categories to
 * boxes and UI materials. Each category entry merges its own links into one list on first use, and
 * BuildRuntimeCache walks those lists to fill maps keyed by item id. GetItem, GetCategoryFor,
 * IsGroupNestedItem and UiItemAdditionFor read the maps and so find nothing until it has run,
 * while IsItemExist and the GetAllItems overloads read the entries directly. Code that changes the
 * authored data must run BuildRuntimeCache again for the maps to follow.
 */
#include "game/items/ItemsLibrary.h"

#include "game/items/Item.h"
#include "game/items/ItemsGroup.h"
#include "game/items/OrderTray.h"
#include "game/items/TargetBox.h"

#include "engine/core/Assets.h"
#include "engine/core/ErrorMacros.h"
#include "engine/core/EnumTraits.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <string>

namespace {

// Falls back to the number when the value has no enumerator name, so log messages still identify
// the category.
std::string CategoryName(ItemCategory category) {
    const std::string_view name = engine::EnumTraits<ItemCategory>::name(category);
    return name.empty() ? std::to_string(static_cast<int>(category)) : std::string(name);
}

// Compares ids, not objects; a link that doesn't resolve matches nothing.
bool ListHolds(const std::vector<TemplateLink<Item>>& list, const engine::Guid& id) {
    return std::any_of(list.begin(), list.end(), [&id](const TemplateLink<Item>& link) {
        const Item* item = link.get();
        return item != nullptr && item->Id() == id;
    });
}

}  // namespace

// Asset records

Item* IceCreamItemAssets::Ball() const {
    return _ball.get();
}

// ItemsCategory

const std::vector<Item*>& ItemsCategory::Items() const {
    // The merged list is built once and then reused, so the missing-template warnings below are
    // logged once per build. The returned reference holds until one of the setters resets the
    // list.
    if (items_) {
        return *items_;
    }
    items_.emplace();
    // This order decides the order of the result: free items, then those for ads, then those for
    // money.
    for (const auto* list : {&_freeItems, &_itemsForAds, &_itemsForMoney}) {
        for (const TemplateLink<Item>& link : *list) {
            Item* item = link.get();
            if (item == nullptr) {
                engine::Log::Warning("ItemsLibrary: no item template '" + link.Name() +
                                     "' in category " + CategoryName(_category));
                continue;
            }
            // An item in several lists keeps its first place: free items A, B and money items B, C
            // give A, B, C.
            const bool listed = std::any_of(items_->begin(), items_->end(),
                                            [item](const Item* other) { return *other == *item; });
            if (!listed) {
                items_->push_back(item);
            }
        }
    }
    return *items_;
}

// Looks at the free list alone, so an item that is also listed for ads or money still counts as
// free.
bool ItemsCategory::IsFree(const Item& item) const {
    return ListHolds(_freeItems, item.Id());
}

void ItemsCategory::SetFreeItems(std::vector<TemplateLink<Item>> items) {
    _freeItems = std::move(items);
    // Makes the next Items call merge the lists again. References returned earlier are no longer
    // valid, and the library's id maps keep their old content until BuildRuntimeCache runs.
    items_.reset();
}

void ItemsCategory::SetItemsForAds(std::vector<TemplateLink<Item>> items) {
    _itemsForAds = std::move(items);
    items_.reset();
}

void ItemsCategory::SetItemsForMoney(std::vector<TemplateLink<Item>> items) {
    _itemsForMoney = std::move(items);
    items_.reset();
}

// ItemsLibrary::ItemForSale

ItemsLibrary::ItemForSale::ItemForSale(::Item* item, int price) : item_(item), price_(price) {}

Item* ItemsLibrary::ItemForSale::Item() const {
    return item_.get();
}

// Cache

void ItemsLibrary::BuildRuntimeCache() {
    // Emptied first so the method can be run again after the authored data changes.
    itemsCache_.clear();
    categoriesCache_.clear();
    itemsGroupsCache_.clear();
    // Counting resolves each entry's list if that hasn't happened yet. The sum is an upper bound
    // for the maps, since an id found in two entries is counted twice.
    const auto real = static_cast<std::size_t>(TotalItemsReal());
    itemsCache_.reserve(real);
    categoriesCache_.reserve(real);
    itemsGroupsCache_.reserve(32);
    for (const ItemsCategory& entry : _categories) {
        for (::Item* item : entry.Items()) {
            CacheEntryItem(entry, *item);
        }
    }
    uiMaterials_.clear();
    for (const ItemMaterial& entry : _uiMaterialOverrides) {
        const ::Item* item = entry.item.get();
        if (item != nullptr) {
            // The first override for an item wins. Its material may be null, in which case
            // SetUIMaterialTo goes by texture instead.
            uiMaterials_.emplace(item->Id(), entry.material.get());
        }
    }
    // Dropped so that later SetUIMaterialTo calls copy the current base material.
    uiMaterialsCache_.clear();
    uiAdditions_.clear();
    // Stores positions in _uiItemAdditions, not pointers, and keeps the first addition for an
    // item.
    for (std::size_t index = 0; index < _uiItemAdditions.size(); ++index) {
        const ::Item* item = _uiItemAdditions[index].item.get();
        if (item != nullptr) {
            uiAdditions_.emplace(item->Id(), index);
        }
    }
}

void ItemsLibrary::CacheEntryItem(const ItemsCategory& entry, ::Item& item) {
    const engine::Guid id = item.Id();
    const auto cached = itemsCache_.find(id);
    if (cached != itemsCache_.end()) {
        // Authoring error: the first entry keeps the id, start-up goes on.
        engine::Log::Error("Failed to cache item '" + item.gameObject().name() + "' (" +
                           CategoryName(entry.Category()) + ") [id = " + id.ToString() +
                           "]. An item with the same is already exists: '" +
                           cached->second->gameObject().name() + "' (" +
                           CategoryName(categoriesCache_.at(id)) + ")");
        // The rejected item also skips the steps below: its group isn't registered and it isn't
        // made available through this entry.
        return;
    }
    // Both maps get the id together, which is why the error above can look up the category with
    // at().
    itemsCache_.emplace(id, &item);
    categoriesCache_.emplace(id, entry.Category());
    CacheGroupMembers(item);
    if (entry.IsFree(item)) {
        // In memory only: the save holds what was bought or unlocked.
        item.SetAvailable(true, false);
    }
}

void ItemsLibrary::CacheGroupMembers(::Item& head) {
    // The group may sit on a child of the head.
    ItemsGroup* group = head.gameObject().GetComponentInChildren<ItemsGroup>(true);
    if (group == nullptr) {
        return;
    }
    for (::Item* member : group->Items()) {
        // The head is skipped even if the group lists it, so it stays in the flat lists as the one
        // that stands for its variants.
        if (member == nullptr || *member == head) {
            continue;
        }
        // An item belongs to one group at most: the first to claim it keeps it, and a later claim
        // is only logged.
        const auto [known, added] = itemsGroupsCache_.emplace(member->Id(), group);
        if (!added) {
            engine::Log::Error("Failed to add item '" + member->gameObject().name() +
                               "' to group '" + group->gameObject().name() +
                               "' because it is already added to group '" +
                               known->second->gameObject().name() + "'");
        }
    }
}

// Lookups

Item* ItemsLibrary::GetItem(const engine::Guid& id) const {
    const auto found = itemsCache_.find(id);
    return found != itemsCache_.end() ? found->second : nullptr;
}

// Scans the entries' lists instead of the id map, so it works before BuildRuntimeCache but takes
// time in proportion to the catalogue.
bool ItemsLibrary::IsItemExist(const engine::Guid& id) const {
    for (const ItemsCategory& entry : _categories) {
        const std::vector<::Item*>& items = entry.Items();
        if (std::any_of(items.begin(), items.end(),
                        [&id](const ::Item* item) { return item->Id() == id; })) {
            return true;
        }
    }
    return false;
}

ItemCategory ItemsLibrary::GetCategoryFor(const engine::Guid& id) const {
    const auto found = categoriesCache_.find(id);
    // None doubles as the answer for an unknown id, so callers must test for it before using the
    // category.
    return found != categoriesCache_.end() ? found->second : ItemCategory::None;
}

// Returns a pointer into _categories, to the first match in authored order.
const ItemsCategory* ItemsLibrary::FirstEntryOf(ItemCategory category) const {
    const auto found = std::find_if(
        _categories.begin(), _categories.end(),
        [category](const ItemsCategory& entry) { return entry.Category() == category; });
    return found != _categories.end() ? &*found : nullptr;
}

// Null means that no entry has this category; an entry whose links all fail to resolve gives an
// empty list instead.
const std::vector<Item*>* ItemsLibrary::GetItems(ItemCategory category) const {
    const ItemsCategory* entry = FirstEntryOf(category);
    return entry != nullptr ? &entry->Items() : nullptr;
}

// Returns a filtered copy and turns a missing category into an empty list. The exclusion relies on
// the group map, so before BuildRuntimeCache nothing is left out.
std::vector<Item*> ItemsLibrary::GetItems(ItemCategory category,
                                          bool excludeGroupNestedItems) const {
    const std::vector<::Item*>* items = GetItems(category);
    if (items == nullptr) {
        return {};
    }
    std::vector<::Item*> result;
    for (::Item* item : *items) {
        if (!excludeGroupNestedItems || !IsGroupNestedItem(item->Id())) {
            result.push_back(item);
        }
    }
    return result;
}

// Joins the entries without removing repeats, so an item listed in two entries appears twice.
std::vector<Item*> ItemsLibrary::GetAllItems() const {
    std::vector<::Item*> result;
    for (const ItemsCategory& entry : _categories) {
        const std::vector<::Item*>& items = entry.Items();
        result.insert(result.end(), items.begin(), items.end());
    }
    return result;
}

// Joins all entries of the category, where GetItems stops at the first. With two Fruits entries of
// 3 and 2 items, this gives 5 and GetItems gives 3.
std::vector<Item*> ItemsLibrary::GetAllItems(ItemCategory category) const {
    std::vector<::Item*> result;
    for (const ItemsCategory& entry : _categories) {
        if (entry.Category() == category) {
            const std::vector<::Item*>& items = entry.Items();
            result.insert(result.end(), items.begin(), items.end());
        }
    }
    return result;
}

bool ItemsLibrary::IsGroupNestedItem(const engine::Guid& id) const {
    return itemsGroupsCache_.contains(id);
}

int ItemsLibrary::TotalItemsReal() const {
    std::size_t total = 0;
    for (const ItemsCategory& entry : _categories) {
        total += entry.Items().size();
    }
    return static_cast<int>(total);
}

// Boxes

TargetBox* ItemsLibrary::GetBoxFor(TargetSetting setting, engine::Transform* parent) const {
    const int value = static_cast<int>(setting);
    const int count = static_cast<int>(_targetBoxes.size());
    // A setting outside the list falls back to the first box: with three templates, value 2 picks
    // the last and value 5 picks index 0.
    const std::size_t index = value >= 0 && value < count ? static_cast<std::size_t>(value) : 0;
    // Must come before the indexing below, since the fallback index 0 doesn't exist in an empty
    // list.
    VENDEL_FAIL_COND_V(_targetBoxes.empty(), nullptr, "ItemsLibrary: no target box templates");
    const TargetBox* box = _targetBoxes[index].get();
    VENDEL_FAIL_COND_V(box == nullptr, nullptr,
                       "ItemsLibrary: no target box template '" + _targetBoxes[index].Name() + "'");
    // Each call makes a new box under the parent; the template itself is left alone.
    return engine::Instantiate(*box, parent);
}

// Maps each elixir to its box template, not to a live copy. The map is built on first use and kept
// until SetElixirBoxesData resets it.
const std::map<ElixirType, TargetBox*>& ItemsLibrary::ElixirTargetBoxes() const {
    if (elixirTargetBoxes_) {
        return *elixirTargetBoxes_;
    }
    elixirTargetBoxes_.emplace();
    for (const ElixirBoxData& data : _elixirBoxesData) {
        TargetBox* box = data.targetBox.get();
        if (box == nullptr) {
            engine::Log::Warning("ItemsLibrary: no elixir box template '" + data.targetBox.Name() +
                                 "'");
            continue;
        }
        if (!elixirTargetBoxes_->emplace(data.elixirType, box).second) {
            engine::Log::Error("ItemsLibrary: elixir " +
                               std::string(engine::EnumTraits<ElixirType>::name(data.elixirType)) +
                               " has more than one box; the first is kept");
        }
    }
    return *elixirTargetBoxes_;
}

// Assets

IceCreamItemAssets ItemsLibrary::GetIceCreamItemAssets(const ::Item& item) const {
    // The ball template is the key, and a record whose ball doesn't resolve is passed over. No
    // match gives a default record, not an error.
    for (const IceCreamItemAssets& assets : _iceCreamItemAssets) {
        const ::Item* ball = assets.Ball();
        if (ball != nullptr && *ball == item) {
            return assets;
        }
    }
    return {};
}

// The first record for the liquid wins; an unknown liquid gets a default record.
LiquidItemAssets ItemsLibrary::GetLiquidItemAssets(LiquidType liquidType) const {
    for (const LiquidItemAssets& assets : _liquiItemAssets) {
        if (assets.LiquidType() == liquidType) {
            return assets;
        }
    }
    return {};
}

// UI look

void ItemsLibrary::SetUIMaterialTo(::Item& item) {
    engine::MeshRenderer* renderer = item.MeshRenderer();
    if (renderer == nullptr) {
        return;
    }
    engine::Material* material = nullptr;
    const auto overridden = uiMaterials_.find(item.Id());
    if (overridden != uiMaterials_.end() && overridden->second != nullptr) {
        material = overridden->second;
    } else {
        const engine::Material* shared = renderer->sharedMaterial();
        if (shared == nullptr) {
            return;
        }
        engine::Texture* texture = shared->mainTexture();
        // Items that share a texture share one UI material.
        const auto cached = uiMaterialsCache_.find(texture);
        if (cached != uiMaterialsCache_.end() && cached->second != nullptr) {
            material = cached->second;
        } else {
            const engine::Material* base = _uiMaterial.get();
            VENDEL_FAIL_COND(base == nullptr, "ItemsLibrary: no UI material");
            // Works on a copy because the texture is set on it next; setting it on the base would
            // change the template for later copies.
            material = &engine::Assets::Create<engine::Material>(*base);
            material->SetMainTexture(texture);
            // Assigns through the index operator because the key may already be there with a null
            // material, which an emplace would leave in place.
            uiMaterialsCache_[texture] = material;
        }
    }
    renderer->SetSharedMaterial(material);
}

// The pointer leads into _uiItemAdditions and holds until SetUiItemAdditions replaces that list;
// null means the item has no addition.
const ItemsLibrary::ItemAddition* ItemsLibrary::UiItemAdditionFor(const engine::Guid& id) const {
    const auto found = uiAdditions_.find(id);
    return found != uiAdditions_.end() ? &_uiItemAdditions[found->second] : nullptr;
}

// Special templates

OrderTray* ItemsLibrary::OrderTray() const {
    return _tray.get();
}

Item* ItemsLibrary::BurgersTop() const {
    return _burgersTop.get();
}

Item* ItemsLibrary::TrashBurgerTop() const {
    return _trashBurgerTop.get();
}

// Resolves the links on each call and leaves out those that yield nothing, so the result can be
// shorter than the authored list.
std::vector<Item*> ItemsLibrary::BurgerPatties() const {
    std::vector<::Item*> result;
    for (const TemplateLink<::Item>& link : _burgerPatties) {
        if (::Item* item = link.get()) {
            result.push_back(item);
        }
    }
    return result;
}

Item* ItemsLibrary::IceCube() const {
    return _iceCube.get();
}

Item* ItemsLibrary::FakeNoIceItem() const {
    return _fakeNoIceItem.get();
}

TargetBox* ItemsLibrary::Bag() const {
    return _bag.get();
}

TargetBox* ItemsLibrary::JuiceCup() const {
    return _juiceCup.get();
}

TargetBox* ItemsLibrary::CandiesTargetBox() const {
    return _candiesTargetBox.get();
}

// Authoring in code

void ItemsLibrary::SetIceCreamItemAssets(std::vector<IceCreamItemAssets> assets) {
    _iceCreamItemAssets = std::move(assets);
}

void ItemsLibrary::SetLiquidItemAssets(std::vector<LiquidItemAssets> assets) {
    _liquiItemAssets = std::move(assets);
}

void ItemsLibrary::SetBurgerPatties(std::vector<TemplateLink<::Item>> items) {
    _burgerPatties = std::move(items);
}

// Order matters: GetBoxFor uses the numeric value of the setting as the index, and the first box
// is also the fallback.
void ItemsLibrary::SetTargetBoxes(std::vector<TemplateLink<TargetBox>> boxes) {
    _targetBoxes = std::move(boxes);
}

void ItemsLibrary::SetCandiesTargetBox(TemplateLink<TargetBox> box) {
    _candiesTargetBox = std::move(box);
}

void ItemsLibrary::SetElixirBoxesData(std::vector<ElixirBoxData> data) {
    _elixirBoxesData = std::move(data);
    // Forces the next ElixirTargetBoxes call to rebuild the map; references to the old one end
    // here.
    elixirTargetBoxes_.reset();
}

// Copies already made from the previous base stay in use until BuildRuntimeCache clears them.
void ItemsLibrary::SetUiMaterial(TemplateLink<engine::Material> material) {
    _uiMaterial = std::move(material);
}

// Takes effect at the next BuildRuntimeCache, which copies the overrides into the map that
// SetUIMaterialTo reads.
void ItemsLibrary::SetUiMaterialOverrides(std::vector<ItemMaterial> overrides) {
    _uiMaterialOverrides = std::move(overrides);
}

// Run BuildRuntimeCache before the next UiItemAdditionFor, because the stored positions refer to
// the previous list.
void ItemsLibrary::SetUiItemAdditions(std::vector<ItemAddition> additions) {
    _uiItemAdditions = std::move(additions);
}
