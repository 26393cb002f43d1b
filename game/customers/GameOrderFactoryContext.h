/*
 * Implements the context interface through which the order factories reach game data, so they
 * don't depend on the global singletons directly. The class has no fields: reads go to the live
 * sources, and the two setters change the saved game. Callers get it from the maker function as
 * the base type and own it.
 */
#pragma once

#include "game/customers/CustomersOrderFactoryContext.h"

#include <memory>

/// The order factories' context over the game's settings, saved progress and catalogue.
class GameOrderFactoryContext : public CustomersOrderFactoryContext {
public:
    OrderGenerationTuning Tuning() const override;
    OrderGenerationProgress Progress() const override;

    std::vector<Item*> GetItems(ItemCategory category) const override;
    std::vector<Item*> GetAllItems(ItemCategory category) const override;
    // Item pointers returned here and by the list queries are not owned by the caller.
    Item* GetItem(const engine::Guid& id) const override;
    ItemCategory GetCategoryFor(const engine::Guid& id) const override;
    bool IsAvailable(const Item& item) const override;
    Item* IceCube() const override;
    // Null when there is no items library; the same holds for the trash burger options.
    const ItemsOptions* BurgerItemsOptions() const override;
    const ItemsOptions* TrashBurgerItemsOptions() const override;

    float GetOddsFor(OrdersCategory category) const override;
    OrdersCategory GetNearestVipOrderCategory(OrdersCategory category) const override;
    OrdersCategoriesUnlockSequence UnlockSequence() const override;
    bool IsOrdersCategoryUnlocked(OrdersCategory category) const override;
    void SetOrdersCategoryUnlocked(OrdersCategory category) override;
    std::optional<OrdersCategory> ForcedOrderCategory() const override;
    int CompletedCommonLevels() const override;
    std::optional<OrdersCategory> LastVipLevel() const override;
    int VipLevelsPassed() const override;

    // A copy of the saved list, to be edited and handed back whole through the setter.
    std::vector<ElixirType> ShownElixirs() const override;
    void SetShownElixirs(std::vector<ElixirType> shown) override;
};

std::unique_ptr<CustomersOrderFactoryContext> MakeGameOrderFactoryContext();
