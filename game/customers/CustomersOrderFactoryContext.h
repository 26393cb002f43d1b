#pragma once

#include "game/customers/CategoriesUnlockData.h"
#include "game/shared/ItemCategory.h"
#include "game/shared/LevelEnums.h"
#include "game/shared/OrdersCategory.h"

#include "engine/core/Guid.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"

#include <optional>
#include <vector>

class Item;
class ItemsOptions;

/// The tuning the order factories read, with the defaults the settings start from. Integer
/// ranges are drawn x to y inclusive, float ranges x to y with both ends possible.
struct OrderGenerationTuning {
    engine::Vector2Int _mainTargetsInComplex{2, 3};
    engine::Vector2Int _juiceRandomItems{2, 6};
    engine::Vector2Int _juiceItemsInType{2, 4};
    int _juiceMaxItemsTotal = 15;
    int _burgerRandomItems = 6;
    int _burgerMaxItemsTotal = 0;  // 0 or less: no limit
    int _trashBurgerRandomItems = 5;
    int _trashBurgerMaxItemsTotal = 0;  // 0 or less: no limit
    int _brewRandomItems = 6;
    engine::Vector2Int _brewRandomElixirs{2, 4};
    int _brewMaxItemsTotal = 0;  // 0 or less: no limit
    engine::Vector2Int _brewItemsInType{2, 4};
    bool _easeFirstBrew = true;
    bool _isLiquidsEnabled = true;
    engine::Vector2Int _drinksTypes{1, 2};
    engine::Vector2Int _drinksMultiplication{1, 3};
    float _icedDrinkOdds = 0.5f;
    engine::Vector2Int _boxesInRandomOrder{1, 4};
    engine::Vector2Int _sortingItemsMultiplier{2, 5};
    // Item ids; the empty id is no item.
    std::vector<engine::Guid> _firstSortingItems;
    std::vector<SortingLevelRule> _firstSortingLevels;
    float _spoiledVariantOdds = 0.5f;
    engine::Guid _firstSpoiledSortingItem;
    engine::Guid _firstScalesItem;
    int _totalItemsOnScalesTable = 20;
    engine::Vector2 _targetWeightRange{5.0f, 8.0f};
    RefrigeratorGameType _firstRefrigeratorType = RefrigeratorGameType::Random;
    int _candyShovelTotal = 30;
    engine::Guid _firstIceCreamSyrup;
};

/// The saved progress the item pickers read; nothing here is written back.
struct OrderGenerationProgress {
    int CurrentLevel = 0;
    // In the saved set's own order.
    std::vector<engine::Guid> RecentlyPurchasedItems;
    int CompletedSortingLevels = 0;
    int SortingPlayedCount = 0;
    bool IsBaseSortingPlayed = false;
    bool IsSpoiledSortingPlayed = false;
    bool IsScalesPlayed = false;
    bool IsRefrigeratorPlayed = false;
    bool IsBrewPlayed = false;
    int IceCreamPlayedCount = 0;
    // Run-only developer override.
    SortingLevelSetupType ForcedSortingType = SortingLevelSetupType::Random;
};

/// Everything the order factories read and write outside themselves: tuning, saved progress
/// and the catalogue. The game's own context forwards to the settings, the save and the
/// catalogue singletons; tests give their own.
class CustomersOrderFactoryContext {
public:
    virtual ~CustomersOrderFactoryContext() = default;

    // Asked afresh for every part, so a changed save or setting shows at once.
    virtual OrderGenerationTuning Tuning() const = 0;
    virtual OrderGenerationProgress Progress() const = 0;

    // Catalogue. A lookup that finds nothing is an empty list or null.
    // The item list of the category's first catalogue entry.
    virtual std::vector<Item*> GetItems(ItemCategory category) const = 0;
    // The items of every entry of the category, owned or not.
    virtual std::vector<Item*> GetAllItems(ItemCategory category) const = 0;
    virtual Item* GetItem(const engine::Guid& id) const = 0;
    // None for an id the catalogue does not hold.
    virtual ItemCategory GetCategoryFor(const engine::Guid& id) const = 0;
    // Whether the player owns the item.
    virtual bool IsAvailable(const Item& item) const = 0;
    virtual Item* IceCube() const = 0;
    virtual const ItemsOptions* BurgerItemsOptions() const = 0;
    virtual const ItemsOptions* TrashBurgerItemsOptions() const = 0;

    // Category choice.
    virtual float GetOddsFor(OrdersCategory category) const = 0;
    virtual OrdersCategory GetNearestVipOrderCategory(OrdersCategory category) const = 0;
    virtual OrdersCategoriesUnlockSequence UnlockSequence() const = 0;
    virtual bool IsOrdersCategoryUnlocked(OrdersCategory category) const = 0;
    virtual void SetOrdersCategoryUnlocked(OrdersCategory category) = 0;
    virtual std::optional<OrdersCategory> ForcedOrderCategory() const = 0;
    virtual int CompletedCommonLevels() const = 0;
    virtual std::optional<OrdersCategory> LastVipLevel() const = 0;
    virtual int VipLevelsPassed() const = 0;

    // The saved list of shown elixirs, oldest first.
    virtual std::vector<ElixirType> ShownElixirs() const = 0;
    virtual void SetShownElixirs(std::vector<ElixirType> shown) = 0;
};
