/*
 * Carries out the changes to saved progress that need more than a plain setter: money and level
 * rewards, options, VIP progress, item states, cost steps and the repair of loaded data. Money is
 * kept in the currency record, and each money change runs through SetMoney, which ends in a joint
 * save of both records. The other setters here only change memory, so their callers decide when to
 * save. After a read, OnAfterRead must run before rewards are paid, because it works out what
 * PayLevelReward may skip.
 */
#include "game/flow/GameSaveData.h"

#include "game/flow/GameSettings.h"
#include "game/items/Item.h"

#include "framework/core/Currencies.h"
#include "framework/core/GameDataManager.h"
#include "framework/core/PlexaSaveData.h"
#include "libs/sound/SoundTovikger.h"

#include "engine/core/Log.h"
#include "engine/services/Haptics.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace {

constexpr int MoneyCurrency = static_cast<int>(PlexaTools::Currencies::Bucks);

// Balances read from a saved text can be anything; a sum past 64 bits stops at the limit.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // The builtin reports overflow instead of causing it, as plain signed overflow is undefined.
    // Only operands of the same sign can overflow, so the sign of b tells which limit was passed.
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
        // Subtracting a negative amount can only overflow upwards and a positive one only
        // downwards, so the limits are swapped compared with the sum. Adding -b instead would
        // itself overflow for the smallest 64-bit value.
        return b < 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    }
    return difference;
}

// A saved counter outside 0..GameSaveData::MaxCounter is brought back to the nearest end.
void ClampCounter(int& counter, const char* key) {
    const int clamped = std::clamp(counter, 0, GameSaveData::MaxCounter);
    if (clamped != counter) {
        engine::Log::Warning("GameSaveData: the saved " + std::string(key) + " " +
                             std::to_string(counter) + " is out of range; " +
                             std::to_string(clamped) + " is used");
        counter = clamped;
    }
}

}  // namespace

GameSaveData::GameSaveData() = default;

// --- Saving

void GameSaveData::Save() {
    const std::string identifiers[] = {Identifier(),
                                       PlexaTools::PlexaSaveData::Instance().Identifier()};
    PlexaTools::GameDataManager::Instance().SaveTogether(identifiers);
}

// --- Money

std::int64_t GameSaveData::GetMoney() const {
    return PlexaTools::PlexaSaveData::Instance().GetCurrency(MoneyCurrency);
}

void GameSaveData::SetMoney(std::int64_t value, const std::string& placement) {
    PlexaTools::PlexaSaveData& currencies = PlexaTools::PlexaSaveData::Instance();
    currencies.SetCurrency(MoneyCurrency, value, placement);
    // Money must survive a crash before the next progress save.
    Save();
}

void GameSaveData::IncMoney(std::int64_t diff, const std::string& placement) {
    SetMoney(SaturatingAdd(GetMoney(), diff), placement);
}

void GameSaveData::DecMoney(std::int64_t diff, const std::string& placement) {
    SetMoney(SaturatingSub(GetMoney(), diff), placement);
}

std::int64_t GameSaveData::PayLevelReward(int level, std::int64_t reward,
                                          const std::string& placement) {
    // An empty record also compares unequal to any level, so the first payment starts from zero
    // totals as well.
    if (paidRewardLevel_ != level) {
        paidRewardLevel_ = level;
        paidReward_ = 0;
        earlierRunReward_ = 0;
    }
    // With 100 left from an earlier run, rewards of 60 and then 70 give covered 60 and due 0, then
    // covered 40 and due 30. The remainder never drops below zero, which keeps the clamp bounds in
    // order. A negative reward covers nothing and passes on in full as due.
    const std::int64_t covered = std::clamp<std::int64_t>(reward, 0, earlierRunReward_);
    earlierRunReward_ -= covered;
    const std::int64_t due = reward - covered;
    if (covered > 0) {
        engine::Log::Info("GameSaveData: " + std::to_string(covered) + " of the reward of level " +
                          std::to_string(level) + " was paid in an earlier run");
    }
    // A fully covered reward leaves the balance alone, so it raises no currency event and triggers
    // no save.
    if (due == 0) {
        return 0;
    }
    // The total must grow before IncMoney, whose save would otherwise store the money with the old
    // total.
    paidReward_ = SaturatingAdd(paidReward_, due);
    // Saves the record of the payment with the money.
    IncMoney(due, placement);
    return due;
}

// --- Options

void GameSaveData::SetIsBgmEnabled(bool value) {
    _isBgmEnabled = value;
    // The flag is kept even when there is no sound instance to mute.
    if (auto* sound = Tovik::SoundTovikger::SoundTovikger::Instance()) {
        sound->SetMuteMusic(!value);
    }
}

void GameSaveData::SetIsSfxEnabled(bool value) {
    _isSfxEnabled = value;
    if (auto* sound = Tovik::SoundTovikger::SoundTovikger::Instance()) {
        sound->SetMuteSfx(!value);
    }
}

void GameSaveData::SetIsHapticEnabled(bool value) {
    _isHapticEnabled = value;
    engine::Haptics::SetEnabled(value);
}

// --- VIP

void GameSaveData::MoveToNextVipLevel() {
    // Counted before a category is chosen, so the first call and one without settings also add to
    // the count.
    ++vipLevelsPassed_;
    if (!lastVipLevel_) {
        // 0 is in no VIP rotation, so the rotation reads it as the place before its first entry.
        lastVipLevel_ = static_cast<OrdersCategory>(0);
        return;
    }
    const GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr) {
        engine::Log::Error("GameSaveData: no GameSettings, the VIP category stays as it is");
        return;
    }
    lastVipLevel_ = settings->GetNextVipOrderCategory(*lastVipLevel_);
}

// --- Items and shop

ItemAvailability GameSaveData::GetItemAvailability(const engine::Guid& id) const {
    const auto it = itemsAvailability_.find(id);
    return it != itemsAvailability_.end() ? it->second : ItemAvailability::Locked;
}

void GameSaveData::SetItemAvailability(const engine::Guid& id, ItemAvailability availability) {
    if (availability == ItemAvailability::Locked) {
        // A missing entry already reads as Locked, so erasing it keeps the answer the same.
        itemsAvailability_.erase(id);
        return;
    }
    itemsAvailability_[id] = availability;
}

int GameSaveData::GetCostStepFor(ItemCategory category) const {
    const int index = static_cast<int>(category);
    if (index < 0 || static_cast<std::size_t>(index) >= _currentCostStep.size()) {
        return 0;
    }
    return _currentCostStep[static_cast<std::size_t>(index)];
}

void GameSaveData::IncreaseCostStepFor(ItemCategory category) {
    const int index = static_cast<int>(category);
    if (index < 0 || index > MaxCostStepCategory) {
        engine::Log::Warning("GameSaveData: no cost step for item category " +
                             std::to_string(index));
        return;
    }
    const auto position = static_cast<std::size_t>(index);
    // Grows just far enough for this category: on an empty list, category 3 makes four zeros and
    // the last becomes 1.
    if (_currentCostStep.size() <= position) {
        _currentCostStep.resize(position + 1, 0);
    }
    ++_currentCostStep[position];
}

void GameSaveData::RemoveItemsFromRecentlyPurchased(std::span<const engine::Guid> ids) {
    for (const engine::Guid& id : ids) {
        recentlyPurchasedItems_.erase(id);
    }
}

void GameSaveData::RemoveItemsFromRecentlyPurchased(
    const std::optional<std::vector<engine::Ref<Item>>>& items) {
    if (!items) {
        return;
    }
    for (const engine::Ref<Item>& item : *items) {
        // A reference that no longer resolves has no id to read and is skipped.
        if (const Item* alive = item.get()) {
            recentlyPurchasedItems_.erase(alive->Id());
        }
    }
}

// --- Days

int GameSaveData::GetDayForLevel(int level) {
    const GameSettings* settings = GameSettings::Instance();
    // The settings hold customers per day at 1 or more, so the division is safe.
    const int perDay = settings != nullptr ? settings->CustomersWithinOneDay() : 1;
    if (settings == nullptr) {
        engine::Log::Error("GameSaveData: no GameSettings, counting one customer per day");
    }
    // Levels count from 0 here: with 3 customers per day, levels 0 to 2 are day 1 and level 7
    // gives 7 / 3 + 1 = 3.
    return level / perDay + 1;
}

// --- Nested records

GameSaveData::TutorialData& GameSaveData::Tutorial() {
    if (!_tutorialData) {
        _tutorialData.emplace();
    }
    return *_tutorialData;
}

// --- Storage hooks and version

engine::Result<void> GameSaveData::ReadJson(std::string_view text) {
    // Cleared before the base read, so that a stored value can still replace it.
    isFirstLoad_ = false;
    return GameDataSingleton::ReadJson(text);
}

void GameSaveData::OnAfterRead() {
    // A read may bring a new set of unlocked categories.
    unlockedOrdersCategoriesInOrder_.reset();
    // Comes first because both the reward check and the day copied for an older layout use the
    // level.
    ClampCounter(currentLevel_, "CurrentLevel");
    // A paid reward of the level still to play was paid by a run that ended before the advance.
    earlierRunReward_ =
        paidRewardLevel_ == currentLevel_ ? std::max<std::int64_t>(paidReward_, 0) : 0;
    if (dataVersion_ > StructureVersion) {
        engine::Log::Warning(
            "Version of saved data is more than version of class. It may cause unexpected "
            "behaviour.");
    } else if (dataVersion_ < StructureVersion) {
        // Before version 1 the day was not kept apart from the level.
        currentDay_ = currentLevel_;
        dataVersion_ = StructureVersion;
    }
    // Comes last so that it checks the day finally kept, whether read or copied.
    ClampCounter(currentDay_, "CurrentDay");
}
