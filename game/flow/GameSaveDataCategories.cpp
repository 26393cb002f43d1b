// The order-category part of the saved progress: the initial category, the ordered list of
// unlocked categories and the next unlocked and locked categories, all over the settings' unlock
// sequence.

#include "game/flow/GameSaveData.h"

#include "game/flow/GameSettings.h"
#include "game/customers/FixedSequenceOrdersFactory.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

// What the record answers when the settings give it nothing to choose from.
constexpr OrdersCategory FallbackCategory = OrdersCategory::Burger;

const OrdersCategoriesUnlockSequence& UnlockSequence() {
    static const OrdersCategoriesUnlockSequence None;
    const GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr) {
        engine::Log::Error("GameSaveData: no GameSettings, the unlock sequence reads as empty");
        return None;
    }
    return settings->OrdersCategoriesUnlockSequence();
}

std::string NameOf(OrdersCategory category) {
    const std::string_view name = engine::EnumTraits<OrdersCategory>::name(category);
    return name.empty() ? std::to_string(static_cast<int>(category)) : std::string(name);
}

bool Holds(const std::vector<OrdersCategory>& list, OrdersCategory category) {
    return std::find(list.begin(), list.end(), category) != list.end();
}

}  // namespace

OrdersCategory GameSaveData::InitialOrderCategory() const {
    const OrdersCategoriesUnlockSequence& sequence = UnlockSequence();
    OrdersCategory current = sequence.front().Category();
    // Entries that take no levels are open from the start; the last of the leading run is
    // where play begins.
    for (std::size_t next = 1; next < sequence.size() && sequence[next].Levels() <= 0; ++next) {
        current = sequence[next].Category();
    }
    return current;
}

OrdersCategory GameSaveData::CurrentOrderCategory() {
    if (currentOrderCategory_) {
        return *currentOrderCategory_;
    }
    if (UnlockSequence().empty()) {
        // Not stored, so a later read with a proper sequence still finds the real start.
        engine::Log::Error("GameSaveData: the unlock sequence is empty, playing " +
                           NameOf(FallbackCategory));
        return FallbackCategory;
    }
    currentOrderCategory_ = InitialOrderCategory();
    return *currentOrderCategory_;
}

bool GameSaveData::IsFixedOrderSequenceMode() {
    if (!isFixedOrderSequenceMode_) {
        const GameSettings* settings = GameSettings::Instance();
        SetIsFixedOrderSequenceMode(settings != nullptr && settings->UseUnlockOrderAsPlayOrder());
    }
    return *isFixedOrderSequenceMode_;
}

void GameSaveData::SetIsFixedOrderSequenceMode(bool value) {
    if (isFixedOrderSequenceMode_ == value) {
        return;
    }
    isFixedOrderSequenceMode_ = value;
    if (value) {
        // The fixed sequence plays categories in unlock order, so those already passed open.
        FixedSequenceOrdersFactory::UnlockPreviousCategories();
    }
    forcedOrderCategory_.reset();
}

const std::vector<OrdersCategory>& GameSaveData::UnlockedOrdersCategoriesInOrder() {
    if (!unlockedOrdersCategoriesInOrder_) {
        std::vector<OrdersCategory> ordered;
        for (const CategoriesUnlockData& entry : UnlockSequence()) {
            if (entry.Levels() == 0 || unlockedOrdersCategories_.contains(entry.Category())) {
                ordered.push_back(entry.Category());
            }
        }
        unlockedOrdersCategoriesInOrder_ = std::move(ordered);
    }
    return *unlockedOrdersCategoriesInOrder_;
}

bool GameSaveData::IsOrdersCategoryUnlocked(OrdersCategory category) {
    return Holds(UnlockedOrdersCategoriesInOrder(), category);
}

void GameSaveData::SetOrdersCategoryUnlocked(OrdersCategory category) {
    if (unlockedOrdersCategories_.insert(category).second) {
        unlockedOrdersCategoriesInOrder_.reset();
    }
}

bool GameSaveData::IsAllOrdersCategoriesUnlocked() {
    const GameSettings* settings = GameSettings::Instance();
    const int total = settings != nullptr ? settings->TotalRandomizedLevels() : 0;
    return static_cast<int>(UnlockedOrdersCategoriesInOrder().size()) >= total;
}

OrdersCategory GameSaveData::GetNextUnlockedOrdersCategory() {
    const OrdersCategory current = CurrentOrderCategory();
    if (!IsAllOrdersCategoriesUnlocked()) {
        return GetNextUnlockedOrdersCategory(current);
    }
    const OrdersCategoriesUnlockSequence& sequence = UnlockSequence();
    if (sequence.empty()) {
        engine::Log::Error("GameSaveData: the unlock sequence is empty, staying on " +
                           NameOf(current));
        return current;
    }
    if (sequence.size() == 1) {
        return sequence.front().Category();
    }
    // Any entry but the last, stepping past the current category, so the draw never repeats it
    // unless the sequence lists it twice in a row.
    const auto index =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sequence.size()) - 1));
    if (sequence[index].Category() != current) {
        return sequence[index].Category();
    }
    return sequence[index + 1].Category();
}

OrdersCategory GameSaveData::GetNextUnlockedOrdersCategory(OrdersCategory category) {
    const std::vector<OrdersCategory>& ordered = UnlockedOrdersCategoriesInOrder();
    if (ordered.empty()) {
        engine::Log::Error("GameSaveData: no order category is unlocked, staying on " +
                           NameOf(category));
        return category;
    }
    const auto it = std::find(ordered.begin(), ordered.end(), category);
    if (it == ordered.end() || it + 1 == ordered.end()) {
        return ordered.front();
    }
    return *(it + 1);
}

std::optional<OrdersCategory> GameSaveData::GetNextLockedOrdersCategory() {
    return GetNextLockedOrdersCategory(CurrentOrderCategory());
}

std::optional<OrdersCategory> GameSaveData::GetNextLockedOrdersCategory(OrdersCategory category) {
    if (IsAllOrdersCategoriesUnlocked()) {
        return std::nullopt;
    }
    const OrdersCategoriesUnlockSequence& sequence = UnlockSequence();
    const std::vector<OrdersCategory>& ordered = UnlockedOrdersCategoriesInOrder();
    const auto count = static_cast<int>(sequence.size());
    const auto found = std::find_if(sequence.begin(), sequence.end(), [&](const auto& entry) {
        return entry.Category() == category;
    });
    // The search starts after the category's own place, so the category itself comes last.
    int position = found != sequence.end() ? static_cast<int>(found - sequence.begin()) : -1;
    for (int step = 0; step < count; ++step) {
        position = (position + 1) % count;
        const OrdersCategory candidate = sequence[static_cast<std::size_t>(position)].Category();
        if (!Holds(ordered, candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

void GameSaveData::UnlockAllCategories() {
    for (const OrdersCategory category : engine::EnumTraits<OrdersCategory>::values()) {
        SetOrdersCategoryUnlocked(category);
    }
}

void GameSaveData::LockAllCategories() {
    unlockedOrdersCategories_.clear();
    unlockedOrdersCategoriesInOrder_.reset();
}
