/*
 * Pulls settings values that were read outside their bounds back into them, and logs a warning for
 * each value it changes. OnAfterRead runs three group methods, which pass the fields by reference
 * to the Clamp overload that fits their type: a plain number, a whole-number range or a float
 * range. Lists go through ClampEach and ClampPrices, which hand single numbers to the same Clamp
 * under an indexed key. Each field is held against constant bounds without looking at other
 * fields, so the order of the calls does not matter.
 */
#include "game/flow/GameSettingsLimits.h"

#include "game/flow/GameSettings.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The clamps of the settings' after-reading hook, one per value that has a sane range.

namespace {

using Limits = GameSettingsLimits;

// Both values are written as JSON, so a range shows its two ends in one message. T has to be a
// type that Json::Write accepts.
template <class T>
void Report(std::string_view key, const T& read, const T& used) {
    engine::Log::Warning("GameSettings: " + std::string(key) + " " + engine::Json::Write(read) +
                         " is out of range; " + engine::Json::Write(used) + " used");
}

// T is deduced from the value and from the bounds, and the two must agree: an int field with float
// bounds does not compile. A SettingsRange fails this deduction as well, which is what sends it to
// the overloads below.
template <class T>
void Clamp(T& value, std::string_view key, Limits::Bounds<T> bounds) {
    const T used = std::clamp(value, bounds.min, bounds.max);
    // Both bounds are inclusive, so a value equal to one of them passes without a warning. With
    // bounds 1 to 6, a 6 stays as it is and a 9 becomes 6.
    if (used != value) {
        // The report has to come before the assignment: value is a reference to the field, and
        // afterwards the number that was read would be gone.
        Report(key, value, used);
        value = used;
    }
}

// An inclusive count range draws only x when x > y, so a reversed one is put in order first.
void Clamp(SettingsRange<engine::Vector2Int>& range, std::string_view key,
           Limits::Bounds<int> bounds) {
    const engine::Vector2Int read = range.value;
    // The ends are sorted first and clamped second. With bounds 1 to 6, a read (9, 2) becomes (2,
    // 6), and (8, 9) collapses to (6, 6).
    const engine::Vector2Int used{std::clamp(std::min(read.x, read.y), bounds.min, bounds.max),
                                  std::clamp(std::max(read.x, read.y), bounds.min, bounds.max)};
    // Sorting alone counts as a change too: (5, 2) within bounds 1 to 6 is reported and stored as
    // (2, 5).
    if (used != read) {
        Report(key, read, used);
        range.value = used;
    }
}

// Float ranges draw and map correctly either way round: only their ends are clamped.
void Clamp(SettingsRange<engine::Vector2>& range, std::string_view key,
           Limits::Bounds<float> bounds) {
    const engine::Vector2 read = range.value;
    // The ends keep their places: with bounds 0.1 to 3, a read (5, 0.05) becomes (3, 0.1) and
    // stays reversed.
    const engine::Vector2 used{std::clamp(read.x, bounds.min, bounds.max),
                               std::clamp(read.y, bounds.min, bounds.max)};
    if (used.x != read.x || used.y != read.y) {
        Report(key, read, used);
        range.value = used;
    }
}

// Builds the key of one list element with a zero-based index, such as "_miniGamesOdds[2]". Callers
// pass the result straight into Clamp as a string_view, which is valid because the temporary
// string lives until that call ends.
std::string Entry(std::string_view key, std::size_t index) {
    return std::string(key) + "[" + std::to_string(index) + "]";
}

// Each entry outside the bounds gets its own warning. The number of entries never changes, and an
// empty list does nothing.
void ClampEach(std::vector<float>& values, std::string_view key, Limits::Bounds<float> bounds) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        Clamp(values[i], Entry(key, i), bounds);
    }
}

void ClampPrices(std::vector<ItemsCategoryPrices>& rows, std::string_view key) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ItemsCategoryPrices& row = rows[i];
        // Clamp needs variables it can write to, so both prices are copied out of the row, clamped
        // as copies and put back through a new row. A bad increment in the second row is reported
        // as "_itemsCategoryPrices[1].PriceIncrement".
        int startingPrice = row.StartingPrice();
        int priceIncrement = row.PriceIncrement();
        Clamp(startingPrice, Entry(key, i) + ".StartingPrice", Limits::Price);
        Clamp(priceIncrement, Entry(key, i) + ".PriceIncrement", Limits::Price);
        // The row is rebuilt even when neither price changed. Only the category and the two prices
        // are handed over, so a further value added to the row has to be passed on here as well.
        row = ItemsCategoryPrices(row.Category(), startingPrice, priceIncrement);
    }
}

}  // namespace

// A setting that gains bounds takes effect only once one of these three groups clamps it.
void GameSettings::OnAfterRead() {
    ClampFlowValues();
    ClampOrderCounts();
    ClampMeasuresAndMoney();
}

void GameSettings::ClampFlowValues() {
    Clamp(_mainTargetsInComplex, "_mainTargetsInComplex", Limits::MainTargetsInComplex);
    Clamp(_showRateUsAfterLevel, "_showRateUsAfterLevel", Limits::ShowRateUsAfterLevel);
    Clamp(_emojiPositiveCount, "_emojiPositiveCount", Limits::EmojiPositiveCount);
    // The odds are weights, so they need not add up to 1: a negative entry becomes 0 and the
    // others keep their size.
    ClampEach(_miniGamesOdds, "_miniGamesOdds", Limits::Weight);
    Clamp(_freeVipLevels, "_freeVipLevels", Limits::FreeVipLevels);
    // A period of 0 or less becomes 1 here and for _metaGamePeriod, whereas _itemsShopPeriod may
    // stay 0.
    Clamp(_vipLevelPeriod, "_vipLevelPeriod", Limits::VipLevelPeriod);
    Clamp(_noMetaGameFor, "_noMetaGameFor", Limits::NoMetaGameFor);
    Clamp(_metaGamePeriod, "_metaGamePeriod", Limits::MetaGamePeriod);
    Clamp(_itemsShopPeriod, "_itemsShopPeriod", Limits::ItemsShopPeriod);
}

void GameSettings::ClampOrderCounts() {
    Clamp(_boxesInRandomOrder, "_boxesInRandomOrder", Limits::BoxesInRandomOrder);
    Clamp(_sortingItemsMultiplier, "_sortingItemsMultiplier", Limits::SortingItemsMultiplier);
    Clamp(_burgerMaxItemsTotal, "_burgerMaxItemsTotal", Limits::MaxItemsTotal);
    Clamp(_burgerRandomItems, "_burgerRandomItems", Limits::BurgerRandomItems);
    Clamp(_trashBurgerMaxItemsTotal, "_trashBurgerMaxItemsTotal", Limits::MaxItemsTotal);
    Clamp(_trashBurgerRandomItems, "_trashBurgerRandomItems", Limits::BurgerRandomItems);
    Clamp(_brewRandomItems, "_brewRandomItems", Limits::BrewRandomItems);
    Clamp(_brewRandomElixirs, "_brewRandomElixirs", Limits::BrewRandomElixirs);
    Clamp(_brewMaxItemsTotal, "_brewMaxItemsTotal", Limits::MaxItemsTotal);
    Clamp(_brewItemsInType, "_brewItemsInType", Limits::BrewItemsInType);
    Clamp(_juiceRandomItems, "_juiceRandomItems", Limits::JuiceRandomItems);
    Clamp(_juiceItemsInType, "_juiceItemsInType", Limits::JuiceItemsInType);
    Clamp(_juiceMaxItemsTotal, "_juiceMaxItemsTotal", Limits::JuiceMaxItemsTotal);
    Clamp(_drinksTypes, "_drinksTypes", Limits::DrinksTypes);
    Clamp(_drinksMultiplication, "_drinksMultiplication", Limits::DrinksMultiplication);
    // The upper bound per kind shrinks as the kinds grow, which keeps the whole table near forty:
    // 2 x 20 = 40, 3 x 12 = 36 and 4 x 10 = 40.
    Clamp(_sortingMultiplicationForTwo, "_sortingMultiplicationForTwo",
          Limits::SortingMultiplicationForTwo);
    Clamp(_sortingMultiplicationForThree, "_sortingMultiplicationForThree",
          Limits::SortingMultiplicationForThree);
    Clamp(_sortingMultiplicationForFour, "_sortingMultiplicationForFour",
          Limits::SortingMultiplicationForFour);
    Clamp(_maxSortingGrab, "_maxSortingGrab", Limits::MaxSortingGrab);
    Clamp(_insectsSortingCount, "_insectsSortingCount", Limits::InsectsSortingCount);
    Clamp(_totalItemsOnScalesTable, "_totalItemsOnScalesTable", Limits::TotalItemsOnScalesTable);
    Clamp(_trashRoomItems, "_trashRoomItems", Limits::TrashRoomItems);
    Clamp(_candyShovelTotal, "_candyShovelTotal", Limits::CandyShovelTotal);
}

void GameSettings::ClampMeasuresAndMoney() {
    Clamp(_magnetRadius, "_magnetRadius", Limits::MagnetRadius);
    Clamp(_twoBoxesIceCreamOdds, "_twoBoxesIceCreamOdds", Limits::Odds);
    Clamp(_iceCreamInsectsWeight, "_iceCreamInsectsWeight", Limits::Weight);
    Clamp(_iceCreamTrashWeight, "_iceCreamTrashWeight", Limits::Weight);
    Clamp(_iceCreamSweetsWeight, "_iceCreamSweetsWeight", Limits::Weight);
    Clamp(_icedDrinkOdds, "_icedDrinkOdds", Limits::Odds);
    Clamp(_spoiledVariantOdds, "_spoiledVariantOdds", Limits::Odds);
    Clamp(_maxWeight, "_maxWeight", Limits::MaxWeight);
    Clamp(_minWeightCoef, "_minWeightCoef", Limits::MinWeightCoef);
    Clamp(_maxWeightDrawback, "_maxWeightDrawback", Limits::MaxWeightDrawback);
    Clamp(_targetWeightRange, "_targetWeightRange", Limits::TargetWeight);
    Clamp(_itemsSizeRange, "_itemsSizeRange", Limits::ItemsSize);
    Clamp(_startingMoney, "_startingMoney", Limits::StartingMoney);
    // The three rewards share one bound, which works together with that of _resultMoneyMultiplier:
    // at the maxima the advert's extra is 9 x (1,000,000 x 10 + 1,000,000) = 99,000,000, well
    // inside an int. Raising either bound has to keep the static_assert in the header true.
    Clamp(_firstLevelMoneyReward, "_firstLevelMoneyReward", Limits::MoneyAmount);
    Clamp(_resultMoneyReward, "_resultMoneyReward", Limits::MoneyAmount);
    Clamp(_resultMoneyRewardTip, "_resultMoneyRewardTip", Limits::MoneyAmount);
    Clamp(_resultMoneyMultiplier, "_resultMoneyMultiplier", Limits::ResultMoneyMultiplier);
    ClampPrices(_itemsCategoryPrices, "_itemsCategoryPrices");
}
