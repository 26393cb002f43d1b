/*
 * Answers the order factories' questions from three global sources: the settings, the items
 * library and the saved game. Nothing is cached, so each call sees the sources as they are at that
 * moment. The settings and the library may be absent, and their queries then return a neutral
 * value instead of failing; the save is used without such a check. Only the category unlock and
 * the shown elixirs are written back.
 */
#include "game/customers/GameOrderFactoryContext.h"

#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettings.h"
#include "game/items/Item.h"
#include "game/items/ItemsLibrary.h"

#include <utility>

namespace {

// A settings text that is not an id is no item.
std::vector<engine::Guid> ParseIds(std::span<const std::string> texts) {
    // The result keeps one entry per text in the same order, with Guid::Empty in the place of a
    // text that doesn't parse, so positions still match the settings list.
    std::vector<engine::Guid> ids;
    ids.reserve(texts.size());
    for (const std::string& text : texts) {
        ids.push_back(engine::Guid::Parse(text).value_or(engine::Guid::Empty));
    }
    return ids;
}

}  // namespace

// Gathers the settings into one struct returned by value, so a factory can work from it without
// going back to the settings.
OrderGenerationTuning GameOrderFactoryContext::Tuning() const {
    OrderGenerationTuning tuning;
    const GameSettings* settings = GameSettings::Instance();
    // Without settings the struct's own member defaults stand.
    if (settings == nullptr) {
        return tuning;
    }
    tuning._mainTargetsInComplex = settings->MainTargetsInComplex();
    tuning._juiceRandomItems = settings->JuiceRandomItems();
    tuning._juiceItemsInType = settings->JuiceItemsInType();
    tuning._juiceMaxItemsTotal = settings->JuiceMaxItemsTotal();
    tuning._burgerRandomItems = settings->BurgerRandomItems();
    tuning._burgerMaxItemsTotal = settings->BurgerMaxItemsTotal();
    tuning._trashBurgerRandomItems = settings->TrashBurgerRandomItems();
    tuning._trashBurgerMaxItemsTotal = settings->TrashBurgerMaxItemsTotal();
    tuning._brewRandomItems = settings->BrewRandomItems();
    tuning._brewRandomElixirs = settings->BrewRandomElixirs();
    tuning._brewMaxItemsTotal = settings->BrewMaxItemsTotal();
    tuning._brewItemsInType = settings->BrewItemsInType();
    tuning._easeFirstBrew = settings->EaseFirstBrew();
    tuning._isLiquidsEnabled = settings->IsLiquidsEnabled();
    tuning._drinksTypes = settings->DrinksTypes();
    tuning._drinksMultiplication = settings->DrinksMultiplication();
    tuning._icedDrinkOdds = settings->IcedDrinkOdds();
    tuning._boxesInRandomOrder = settings->BoxesInRandomOrder();
    tuning._sortingItemsMultiplier = settings->SortingItemsMultiplier();
    // The settings hold these ids as text, while the factories look items up by Guid, so they are
    // parsed on the way.
    tuning._firstSortingItems = ParseIds(settings->FirstSortingItems());
    // The span only views rules stored elsewhere; assigning them into the vector gives the tuning
    // its own copy, which can outlive that storage.
    const std::span<const SortingLevelRule> rules = settings->FirstSortingLevels();
    tuning._firstSortingLevels.assign(rules.begin(), rules.end());
    tuning._spoiledVariantOdds = settings->SpoiledVariantOdds();
    tuning._firstSpoiledSortingItem = settings->FirstSpoiledSortingItem();
    tuning._firstScalesItem = settings->FirstScalesItem();
    tuning._totalItemsOnScalesTable = settings->TotalItemsOnScalesTable();
    tuning._targetWeightRange = settings->TargetWeightRange();
    tuning._firstRefrigeratorType = settings->FirstRefrigeratorType();
    tuning._candyShovelTotal = settings->CandyShovelTotal();
    tuning._firstIceCreamSyrup = settings->FirstIceCreamSyrup();
    return tuning;
}

// Takes a snapshot of the saved progress. Whoever keeps the result across a finished level or a
// purchase still sees the older values and has to ask again.
OrderGenerationProgress GameOrderFactoryContext::Progress() const {
    const GameSaveData& save = GameSaveData::Instance();
    OrderGenerationProgress progress;
    progress.CurrentLevel = save.CurrentLevel();
    // Begin and end come from two separate calls, so the accessor must expose the same storage
    // both times; an accessor returning a new container by value would make this range invalid.
    progress.RecentlyPurchasedItems.assign(save.RecentlyPurchasedItems().begin(),
                                           save.RecentlyPurchasedItems().end());
    progress.CompletedSortingLevels = save.CompletedSortingLevels();
    progress.SortingPlayedCount = save.SortingPlayedCount();
    progress.IsBaseSortingPlayed = save.IsBaseSortingPlayed();
    progress.IsSpoiledSortingPlayed = save.IsSpoiledSortingPlayed();
    progress.IsScalesPlayed = save.IsScalesPlayed();
    progress.IsRefrigeratorPlayed = save.IsRefrigeratorPlayed();
    progress.IsBrewPlayed = save.IsBrewPlayed();
    progress.IceCreamPlayedCount = save.IceCreamPlayedCount();
    progress.ForcedSortingType = save.ForcedSortingType();
    return progress;
}

// Returns a new vector of pointers, so the caller may shuffle or trim it without changing the
// library's list. The items themselves are shared, not copied.
std::vector<Item*> GameOrderFactoryContext::GetItems(ItemCategory category) const {
    const ItemsLibrary* catalogue = ItemsLibrary::Instance();
    const std::vector<Item*>* items =
        catalogue != nullptr ? catalogue->GetItems(category) : nullptr;
    // An absent library and a category for which the library gives no list look the same to the
    // caller: an empty vector.
    return items != nullptr ? *items : std::vector<Item*>{};
}

std::vector<Item*> GameOrderFactoryContext::GetAllItems(ItemCategory category) const {
    const ItemsLibrary* catalogue = ItemsLibrary::Instance();
    return catalogue != nullptr ? catalogue->GetAllItems(category) : std::vector<Item*>{};
}

// Null when there is no library, so a caller has to check the result before using it.
Item* GameOrderFactoryContext::GetItem(const engine::Guid& id) const {
    const ItemsLibrary* catalogue = ItemsLibrary::Instance();
    return catalogue != nullptr ? catalogue->GetItem(id) : nullptr;
}

// Without a library every id falls into ItemCategory::None.
ItemCategory GameOrderFactoryContext::GetCategoryFor(const engine::Guid& id) const {
    const ItemsLibrary* catalogue = ItemsLibrary::Instance();
    return catalogue != nullptr ? catalogue->GetCategoryFor(id) : ItemCategory::None;
}

// Availability is the item's own answer; the context adds no condition to it.
bool GameOrderFactoryContext::IsAvailable(const Item& item) const {
    return item.IsAvailable();
}

Item* GameOrderFactoryContext::IceCube() const {
    const ItemsLibrary* catalogue = ItemsLibrary::Instance();
    return catalogue != nullptr ? catalogue->IceCube() : nullptr;
}

// Points at the library's own options object rather than a copy, so the pointer must not be kept
// longer than the library lives. Null means there is no library.
const ItemsOptions* GameOrderFactoryContext::BurgerItemsOptions() const {
    const ItemsLibrary* catalogue = ItemsLibrary::Instance();
    return catalogue != nullptr ? &catalogue->BurgerItemsOptions() : nullptr;
}

const ItemsOptions* GameOrderFactoryContext::TrashBurgerItemsOptions() const {
    const ItemsLibrary* catalogue = ItemsLibrary::Instance();
    return catalogue != nullptr ? &catalogue->TrashBurgerItemsOptions() : nullptr;
}

// Without settings each category gets the same odds of 1, which leaves a weighted draw even
// instead of empty.
float GameOrderFactoryContext::GetOddsFor(OrdersCategory category) const {
    const GameSettings* settings = GameSettings::Instance();
    return settings != nullptr ? settings->GetOddsFor(category) : 1.0f;
}

// Without settings the category stands for itself, so the caller still gets a usable one.
OrdersCategory GameOrderFactoryContext::GetNearestVipOrderCategory(OrdersCategory category) const {
    const GameSettings* settings = GameSettings::Instance();
    return settings != nullptr ? settings->GetNearestVipOrderCategory(category) : category;
}

// An empty sequence is a valid answer: FixedSequenceOrdersFactory then finds no window, unlocks
// nothing through it and leaves the choice to the random draw.
OrdersCategoriesUnlockSequence GameOrderFactoryContext::UnlockSequence() const {
    const GameSettings* settings = GameSettings::Instance();
    return settings != nullptr ? settings->OrdersCategoriesUnlockSequence()
                               : OrdersCategoriesUnlockSequence{};
}

bool GameOrderFactoryContext::IsOrdersCategoryUnlocked(OrdersCategory category) const {
    return GameSaveData::Instance().IsOrdersCategoryUnlocked(category);
}

// Writes straight to the saved game's state, so a later IsOrdersCategoryUnlocked call, from this
// context or another one, asks the same save.
void GameOrderFactoryContext::SetOrdersCategoryUnlocked(OrdersCategory category) {
    GameSaveData::Instance().SetOrdersCategoryUnlocked(category);
}

// An empty optional means no category is forced, which is distinct from any enum value.
std::optional<OrdersCategory> GameOrderFactoryContext::ForcedOrderCategory() const {
    return GameSaveData::Instance().ForcedOrderCategory();
}

int GameOrderFactoryContext::CompletedCommonLevels() const {
    return GameSaveData::Instance().CompletedCommonLevels();
}

std::optional<OrdersCategory> GameOrderFactoryContext::LastVipLevel() const {
    return GameSaveData::Instance().LastVipLevel();
}

int GameOrderFactoryContext::VipLevelsPassed() const {
    return GameSaveData::Instance().VipLevelsPassed();
}

// Hands out a copy; changes to it reach the save only through SetShownElixirs.
std::vector<ElixirType> GameOrderFactoryContext::ShownElixirs() const {
    return GameSaveData::Instance().ShownElixirs();
}

// Replaces the whole saved list rather than adding to it, so pass the complete list, including the
// entries to keep. ElixirTypeHelper reads and marks this same list.
void GameOrderFactoryContext::SetShownElixirs(std::vector<ElixirType> shown) {
    GameSaveData::Instance().ShownElixirs() = std::move(shown);
}

// Each call makes a new object owned by the caller. As the context has no fields, separate
// instances work on the same global data and can be dropped at any time.
std::unique_ptr<CustomersOrderFactoryContext> MakeGameOrderFactoryContext() {
    return std::make_unique<GameOrderFactoryContext>();
}
