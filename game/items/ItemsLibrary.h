#pragma once

#include "game/items/ItemOptions.h"
#include "game/items/ItemsLibraryAssets.h"
#include "game/items/ItemsLibraryLink.h"

#include "game/shared/ItemCategory.h"
#include "game/shared/LevelEnums.h"
#include "game/shared/TargetSetting.h"

#include "framework/core/ScriptableSingleton.h"

#include "engine/core/Color.h"
#include "engine/core/Guid.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/core/Vector2.h"
#include "engine/json/Members.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Item;
class ItemsGroup;
class TargetBox;
class OrderTray;

namespace engine {
class Material;
class Sprite;
class Texture;
class Transform;
}  // namespace engine

/// One catalogue entry: the templates of a category, split by how the player gets them.
class ItemsCategory {
public:
    ItemCategory Category() const { return _category; }
    const std::vector<TemplateLink<Item>>& FreeItems() const { return _freeItems; }
    const std::vector<TemplateLink<Item>>& ItemsForAds() const { return _itemsForAds; }
    const std::vector<TemplateLink<Item>>& ItemsForMoney() const { return _itemsForMoney; }
    // Free, advert and money items in that order, each id once; computed on first read.
    const std::vector<Item*>& Items() const;
    // Whether the free list holds an item with that item's id.
    bool IsFree(const Item& item) const;

    // Authoring in code; drops the computed list.
    void SetCategory(ItemCategory category) { _category = category; }
    void SetFreeItems(std::vector<TemplateLink<Item>> items);
    void SetItemsForAds(std::vector<TemplateLink<Item>> items);
    void SetItemsForMoney(std::vector<TemplateLink<Item>> items);

    VENDEL_MEMBERS(ItemsCategory, VENDEL_MEMBER(_category), VENDEL_MEMBER(_freeItems),
                   VENDEL_MEMBER(_itemsForAds), VENDEL_MEMBER(_itemsForMoney));

private:
    ItemCategory _category = ItemCategory::None;
    std::vector<TemplateLink<Item>> _freeItems;
    std::vector<TemplateLink<Item>> _itemsForAds;
    std::vector<TemplateLink<Item>> _itemsForMoney;
    mutable std::optional<std::vector<Item*>> items_;
};

/// The item catalogue: every item template by category, the special templates of levels and
/// orders, per-item assets and the UI look of items. Loaded from the "ItemsLibrary" settings.
class ItemsLibrary : public PlexaTools::ScriptableSingleton<ItemsLibrary> {
public:
    /// One shop offer; price 0 is an item given for a rewarded advert.
    class ItemForSale {
    public:
        ItemForSale() = default;
        ItemForSale(::Item* item, int price);

        ::Item* Item() const;
        int Price() const { return price_; }
        bool IsObtainableWithMoney() const { return price_ > 0; }

    private:
        engine::Ref<::Item> item_;
        int price_ = 0;
    };

    /// How an item is drawn as a flat UI icon.
    struct ItemAddition {
        TemplateLink<::Item> item;
        TemplateLink<engine::Sprite> icon;
        engine::Color color = engine::Color::white();
        std::string name;
        engine::Vector2 offset;

        VENDEL_MEMBERS(ItemAddition, VENDEL_MEMBER(item), VENDEL_MEMBER(icon), VENDEL_MEMBER(color),
                       VENDEL_MEMBER(name), VENDEL_MEMBER(offset));
    };

    /// A UI material of an item's own.
    struct ItemMaterial {
        TemplateLink<::Item> item;
        TemplateLink<engine::Material> material;

        VENDEL_MEMBERS(ItemMaterial, VENDEL_MEMBER(item), VENDEL_MEMBER(material));
    };

    // Builds the lookups; called once at start. A repeated id is logged and the first kept.
    void BuildRuntimeCache();

    // Lookups by id (from the cache).
    ::Item* GetItem(const engine::Guid& id) const;
    // Searches the entries' lists, not the cache.
    bool IsItemExist(const engine::Guid& id) const;
    // None (-1) for an id the catalogue does not hold.
    ItemCategory GetCategoryFor(const engine::Guid& id) const;

    // Lookups by category. Null when no entry has the category.
    const std::vector<::Item*>* GetItems(ItemCategory category) const;
    // The same list without nested group members when asked; empty when no entry has it.
    std::vector<::Item*> GetItems(ItemCategory category, bool excludeGroupNestedItems) const;
    std::vector<::Item*> GetAllItems() const;
    std::vector<::Item*> GetAllItems(ItemCategory category) const;
    // Whether the id is a nested (non-head) member of a group.
    bool IsGroupNestedItem(const engine::Guid& id) const;

    // A new copy of the box template of the setting under parent (scene root when null); a
    // setting outside the list takes box 0. Null when the catalogue has no box.
    TargetBox* GetBoxFor(TargetSetting setting, engine::Transform* parent = nullptr) const;
    const std::map<ElixirType, TargetBox*>& ElixirTargetBoxes() const;

    // Empty records when nothing matches.
    IceCreamItemAssets GetIceCreamItemAssets(const ::Item& item) const;
    LiquidItemAssets GetLiquidItemAssets(LiquidType liquidType) const;

    // UI look.
    void SetUIMaterialTo(::Item& item);
    const ItemAddition* UiItemAdditionFor(const engine::Guid& id) const;

    int TotalItems() const { return static_cast<int>(itemsCache_.size()); }
    int TotalItemsReal() const;

    // Special templates.
    ::OrderTray* OrderTray() const;
    ::Item* BurgersTop() const;
    ::Item* TrashBurgerTop() const;
    std::vector<::Item*> BurgerPatties() const;
    ::Item* IceCube() const;
    ::Item* FakeNoIceItem() const;
    TargetBox* Bag() const;
    TargetBox* JuiceCup() const;
    // The sweets levels' box; its own type lives with them, above the catalogue.
    TargetBox* CandiesTargetBox() const;
    const ItemsOptions& BurgerItemsOptions() const { return _burgerItemsOptions; }
    const ItemsOptions& TrashBurgerItemsOptions() const { return _trashBurgerItemsOptions; }

    // Prices and shop offers.
    // Starting price plus increment times the saved cost step; 0 without a price row or when
    // the sum does not fit.
    int GetCostFor(ItemCategory category) const;
    // Also gives the item's category (None when unknown).
    int GetCostFor(const ::Item& item, ItemCategory& category) const;
    // Up to count offers, money and advert in turn; none for None or a category without entry.
    // Moves the saved rotation forward by every item taken.
    std::optional<std::vector<ItemForSale>> GetItemsForSale(ItemCategory category, int count);

    // Authoring in code (tests and content builders); the cache is built after.
    std::vector<ItemsCategory>& Categories() { return _categories; }
    void SetIceCreamItemAssets(std::vector<IceCreamItemAssets> assets);
    void SetLiquidItemAssets(std::vector<LiquidItemAssets> assets);
    void SetBurgerItemsOptions(ItemsOptions options) { _burgerItemsOptions = std::move(options); }
    void SetTrashBurgerItemsOptions(ItemsOptions options) {
        _trashBurgerItemsOptions = std::move(options);
    }
    void SetOrderTray(TemplateLink<::OrderTray> tray) { _tray = std::move(tray); }
    void SetBurgersTop(TemplateLink<::Item> item) { _burgersTop = std::move(item); }
    void SetTrashBurgerTop(TemplateLink<::Item> item) { _trashBurgerTop = std::move(item); }
    void SetBurgerPatties(std::vector<TemplateLink<::Item>> items);
    void SetIceCube(TemplateLink<::Item> item) { _iceCube = std::move(item); }
    void SetFakeNoIceItem(TemplateLink<::Item> item) { _fakeNoIceItem = std::move(item); }
    void SetTargetBoxes(std::vector<TemplateLink<TargetBox>> boxes);
    void SetBag(TemplateLink<TargetBox> box) { _bag = std::move(box); }
    void SetJuiceCup(TemplateLink<TargetBox> box) { _juiceCup = std::move(box); }
    void SetCandiesTargetBox(TemplateLink<TargetBox> box);
    void SetElixirBoxesData(std::vector<ElixirBoxData> data);
    void SetUiMaterial(TemplateLink<engine::Material> material);
    void SetUiMaterialOverrides(std::vector<ItemMaterial> overrides);
    void SetUiItemAdditions(std::vector<ItemAddition> additions);

    VENDEL_MEMBERS(ItemsLibrary, VENDEL_MEMBER(_categories), VENDEL_MEMBER(_iceCreamItemAssets),
                   VENDEL_MEMBER(_liquiItemAssets), VENDEL_MEMBER(_burgerItemsOptions),
                   VENDEL_MEMBER(_trashBurgerItemsOptions), VENDEL_MEMBER(_tray),
                   VENDEL_MEMBER(_burgersTop), VENDEL_MEMBER(_trashBurgerTop),
                   VENDEL_MEMBER(_burgerPatties), VENDEL_MEMBER(_iceCube),
                   VENDEL_MEMBER(_fakeNoIceItem), VENDEL_MEMBER(_targetBoxes), VENDEL_MEMBER(_bag),
                   VENDEL_MEMBER(_juiceCup), VENDEL_MEMBER(_candiesTargetBox),
                   VENDEL_MEMBER(_elixirBoxesData), VENDEL_MEMBER(_uiMaterial),
                   VENDEL_MEMBER(_uiMaterialOverrides), VENDEL_MEMBER(_uiItemAdditions));

private:
    const ItemsCategory* FirstEntryOf(ItemCategory category) const;
    void CacheEntryItem(const ItemsCategory& entry, ::Item& item);
    void CacheGroupMembers(::Item& head);

    std::vector<ItemsCategory> _categories;
    std::vector<IceCreamItemAssets> _iceCreamItemAssets;
    std::vector<LiquidItemAssets> _liquiItemAssets;
    ItemsOptions _burgerItemsOptions;
    ItemsOptions _trashBurgerItemsOptions;
    TemplateLink<::OrderTray> _tray;
    TemplateLink<::Item> _burgersTop;
    TemplateLink<::Item> _trashBurgerTop;
    std::vector<TemplateLink<::Item>> _burgerPatties;
    TemplateLink<::Item> _iceCube;
    TemplateLink<::Item> _fakeNoIceItem;
    std::vector<TemplateLink<TargetBox>> _targetBoxes;
    TemplateLink<TargetBox> _bag;
    TemplateLink<TargetBox> _juiceCup;
    TemplateLink<TargetBox> _candiesTargetBox;
    std::vector<ElixirBoxData> _elixirBoxesData;
    TemplateLink<engine::Material> _uiMaterial;
    std::vector<ItemMaterial> _uiMaterialOverrides;
    std::vector<ItemAddition> _uiItemAdditions;

    // Run-time caches, never authored.
    std::unordered_map<engine::Guid, ::Item*> itemsCache_;
    std::unordered_map<engine::Guid, ItemCategory> categoriesCache_;
    std::unordered_map<engine::Guid, ItemsGroup*> itemsGroupsCache_;
    std::unordered_map<engine::Guid, engine::Material*> uiMaterials_;
    // Indices into _uiItemAdditions.
    std::unordered_map<engine::Guid, std::size_t> uiAdditions_;
    std::map<const engine::Texture*, engine::Material*> uiMaterialsCache_;
    mutable std::optional<std::map<ElixirType, TargetBox*>> elixirTargetBoxes_;
};

template <>
struct engine::TypeName<ItemsLibrary> {
    static constexpr std::string_view Short = "ItemsLibrary";
    static constexpr std::string_view Full = "ItemsLibrary";
};
