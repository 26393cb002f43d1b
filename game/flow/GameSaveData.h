#pragma once

#include "game/metagame/data/MetaGameData.h"
#include "game/shared/ItemCategory.h"
#include "game/shared/LevelEnums.h"
#include "game/shared/OrdersCategory.h"
#include "game/ui/data/TutorialData.h"

#include "framework/core/GameDataSingleton.h"

#include "engine/core/Guid.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Item;

/// The player's saved progress: counters, options, order categories, VIP state, shop state,
/// item ownership, tutorial flags and the map. Stored as one JSON text under "GameSaveData";
/// money lives in currency 0 of the currency record, which every money change saves at once.
class GameSaveData : public PlexaTools::GameDataSingleton<GameSaveData> {
public:
    using TutorialData = ::TutorialData;

    // The layout version this code writes; never saved as such.
    static constexpr int StructureVersion = 1;
    // Cost steps are indexed by category number; a larger index is refused rather than growing
    // the list without bound.
    static constexpr int MaxCostStepCategory = 1023;
    // The level and day counters read from a text are held in 0..MaxCounter, far beyond any
    // play and far from overflowing when they advance.
    static constexpr int MaxCounter = 1'000'000'000;

    GameSaveData();

    // --- Saving
    // Writes the progress and the currency record in one transaction, so money never reaches
    // the store without the progress that goes with it, nor the other way round.
    void Save();

    // --- Money (currency 0 of the currency record)
    std::int64_t GetMoney() const;
    // Raises the currency event with the placement, then saves the money with the progress.
    void SetMoney(std::int64_t value, const std::string& placement);
    // The caller checks the balance; sums that would leave 64 bits are held at the limit.
    void IncMoney(std::int64_t diff, const std::string& placement);
    void DecMoney(std::int64_t diff, const std::string& placement);
    // Pays a result reward of `level` and records it as paid for that level, in the same save.
    // What an earlier run already paid for the level, and did not live to follow with the
    // level's advance, is not paid again. Returns the amount paid now.
    std::int64_t PayLevelReward(int level, std::int64_t reward, const std::string& placement);

    // --- Options: setters act at once and never save.
    bool IsBgmEnabled() const { return _isBgmEnabled; }
    void SetIsBgmEnabled(bool value);
    bool IsSfxEnabled() const { return _isSfxEnabled; }
    void SetIsSfxEnabled(bool value);
    bool IsHapticEnabled() const { return _isHapticEnabled; }
    void SetIsHapticEnabled(bool value);
    bool IsRealisticLiquids() const { return _isRealisticLiquids; }
    void SetIsRealisticLiquids(bool value) { _isRealisticLiquids = value; }

    // --- Order categories
    // With nothing stored, the initial category of the unlock sequence, which the read stores.
    OrdersCategory CurrentOrderCategory();
    void SetCurrentOrderCategory(OrdersCategory category) { currentOrderCategory_ = category; }
    std::optional<OrdersCategory> ForcedOrderCategory() const { return forcedOrderCategory_; }
    void SetForcedOrderCategory(std::optional<OrdersCategory> category) {
        forcedOrderCategory_ = category;
    }
    // With nothing stored, adopts the settings' mode through the setter.
    bool IsFixedOrderSequenceMode();
    // A new value clears the forced category; switching on unlocks the categories before the
    // current one.
    void SetIsFixedOrderSequenceMode(bool value);
    const std::set<OrdersCategory>& UnlockedOrdersCategories() const {
        return unlockedOrdersCategories_;
    }
    // Unlock-sequence entries that need no levels or whose category is in the saved set, in
    // sequence order. Kept until the set changes.
    const std::vector<OrdersCategory>& UnlockedOrdersCategoriesInOrder();
    // A category outside the unlock sequence never counts as unlocked.
    bool IsOrdersCategoryUnlocked(OrdersCategory category);
    void SetOrdersCategoryUnlocked(OrdersCategory category);
    bool IsAllOrdersCategoriesUnlocked();
    bool IsNextOrderCategoryAvailable() const { return nextOrderCategoryProgress_ >= 1.0f; }
    OrdersCategory GetNextUnlockedOrdersCategory();
    // The entry after the category's first place in the ordered list, wrapping; the first entry
    // when it is absent.
    OrdersCategory GetNextUnlockedOrdersCategory(OrdersCategory category);
    std::optional<OrdersCategory> GetNextLockedOrdersCategory();
    // Searches the unlock sequence from the entry after the category's, wrapping.
    std::optional<OrdersCategory> GetNextLockedOrdersCategory(OrdersCategory category);
    void UnlockAllCategories();
    void LockAllCategories();
    // Forgets the stored mode so that the next read adopts the settings' one.
    void UpdateOrdersSequenceType() { isFixedOrderSequenceMode_.reset(); }

    // --- VIP
    void MoveToNextVipLevel();
    std::optional<OrdersCategory> LastVipLevel() const { return lastVipLevel_; }
    void SetLastVipLevel(std::optional<OrdersCategory> category) { lastVipLevel_ = category; }
    int VipLevelsPassed() const { return vipLevelsPassed_; }
    void SetVipLevelsPassed(int value) { vipLevelsPassed_ = value; }
    bool IsFreeVipConsumed() const { return isFreeVipConsumed_; }
    void SetIsFreeVipConsumed(bool value) { isFreeVipConsumed_ = value; }

    // --- Items and shop
    // Locked when nothing is stored.
    ItemAvailability GetItemAvailability(const engine::Guid& id) const;
    // Locked removes the entry; only other values are stored.
    void SetItemAvailability(const engine::Guid& id, ItemAvailability availability);
    const std::map<engine::Guid, ItemAvailability>& ItemsAvailability() const {
        return itemsAvailability_;
    }
    // 0 for a negative category or one beyond the list.
    int GetCostStepFor(ItemCategory category) const;
    void IncreaseCostStepFor(ItemCategory category);
    const std::vector<int>& CurrentCostStep() const { return _currentCostStep; }
    void RemoveItemsFromRecentlyPurchased(std::span<const engine::Guid> ids);
    // The ids of the given items, such as a part's target items; nothing for no list.
    void RemoveItemsFromRecentlyPurchased(
        const std::optional<std::vector<engine::Ref<Item>>>& items);
    std::set<engine::Guid>& RecentlyPurchasedItems() { return recentlyPurchasedItems_; }
    const std::set<engine::Guid>& RecentlyPurchasedItems() const { return recentlyPurchasedItems_; }
    std::map<ItemCategory, engine::Guid>& LastItemOfferedForMoney() {
        return lastItemOfferedForMoney_;
    }
    std::map<ItemCategory, engine::Guid>& LastItemOfferedForAds() { return lastItemOfferedForAds_; }
    int LevelsBeforeShop() const { return levelsBeforeShop_; }
    void SetLevelsBeforeShop(int value) { levelsBeforeShop_ = value; }

    // --- Days
    // Levels are grouped into days of the settings' customers per day, counted from 1.
    static int GetDayForLevel(int level);

    // --- Nested records
    // Made with every hint still to show when the record has none.
    TutorialData& Tutorial();
    ::Quorvi::MetaGame::V2::MetaGameData& MetaGameData() { return _metaGameData; }
    const ::Quorvi::MetaGame::V2::MetaGameData& MetaGameData() const { return _metaGameData; }

    // --- Counters and flags
    bool IsFirstLoad() const { return isFirstLoad_; }
    void SetIsFirstLoad(bool value) { isFirstLoad_ = value; }
    int CurrentLevel() const { return currentLevel_; }
    void SetCurrentLevel(int value) { currentLevel_ = value; }
    int CurrentDay() const { return currentDay_; }
    void SetCurrentDay(int value) { currentDay_ = value; }
    int CompletedCommonLevels() const { return completedCommonLevels_; }
    void SetCompletedCommonLevels(int value) { completedCommonLevels_ = value; }
    bool AllowToShowUpgradeMessage() const { return allowToShowUpgradeMessage_; }
    void SetAllowToShowUpgradeMessage(bool value) { allowToShowUpgradeMessage_ = value; }
    std::vector<ElixirType>& ShownElixirs() { return shownElixirs_; }
    const std::vector<ElixirType>& ShownElixirs() const { return shownElixirs_; }
    float NextOrderCategoryProgress() const { return nextOrderCategoryProgress_; }
    void SetNextOrderCategoryProgress(float value) { nextOrderCategoryProgress_ = value; }
    int CompletedSortingLevels() const { return completedSortingLevels_; }
    void SetCompletedSortingLevels(int value) { completedSortingLevels_ = value; }
    int IceCreamPlayedCount() const { return iceCreamPlayedCount_; }
    void SetIceCreamPlayedCount(int value) { iceCreamPlayedCount_ = value; }
    int SortingPlayedCount() const { return sortingPlayedCount_; }
    void SetSortingPlayedCount(int value) { sortingPlayedCount_ = value; }
    bool IsBaseSortingPlayed() const { return isBaseSortingPlayed_; }
    void SetIsBaseSortingPlayed(bool value) { isBaseSortingPlayed_ = value; }
    bool IsSpoiledSortingPlayed() const { return isSpoiledSortingPlayed_; }
    void SetIsSpoiledSortingPlayed(bool value) { isSpoiledSortingPlayed_ = value; }
    bool IsRefrigeratorPlayed() const { return isRefrigeratorPlayed_; }
    void SetIsRefrigeratorPlayed(bool value) { isRefrigeratorPlayed_ = value; }
    bool IsScalesPlayed() const { return isScalesPlayed_; }
    void SetIsScalesPlayed(bool value) { isScalesPlayed_ = value; }
    bool IsBrewPlayed() const { return isBrewPlayed_; }
    void SetIsBrewPlayed(bool value) { isBrewPlayed_ = value; }
    int DataVersion() const { return dataVersion_; }

    // --- For the run only, never saved
    bool DisableAllAds() const { return disableAllAds_; }
    void SetDisableAllAds(bool value) { disableAllAds_ = value; }
    SortingLevelSetupType ForcedSortingType() const { return forcedSortingType_; }
    void SetForcedSortingType(SortingLevelSetupType value) { forcedSortingType_ = value; }
    IceCreamTableSetupType ForcedIceCreamType() const { return forcedIceCreamType_; }
    void SetForcedIceCreamType(IceCreamTableSetupType value) { forcedIceCreamType_ = value; }
    InsectType ForcedInsectsType() const { return forcedInsectsType_; }
    void SetForcedInsectsType(InsectType value) { forcedInsectsType_ = value; }

    // --- Storage hooks
    // Only a record that was never stored is a first launch: a stored text that lacks a
    // readable "IsFirstLoad", or that could not be read at all, has seen its first start-up.
    engine::Result<void> ReadJson(std::string_view text) override;
    void OnStoredTextUnusable() override { isFirstLoad_ = false; }

private:
    // After a stored text was read: counters out of range are brought back, an older layout is
    // brought up to date, a newer one is used as read with a warning.
    void OnAfterRead();
    OrdersCategory InitialOrderCategory() const;

    bool _isBgmEnabled = true;
    bool _isSfxEnabled = true;
    bool _isHapticEnabled = true;
    bool _isRealisticLiquids = false;
    std::map<engine::Guid, ItemAvailability> itemsAvailability_;
    std::optional<OrdersCategory> currentOrderCategory_;
    std::optional<OrdersCategory> forcedOrderCategory_;
    std::optional<bool> isFixedOrderSequenceMode_;
    std::set<OrdersCategory> unlockedOrdersCategories_;
    std::vector<int> _currentCostStep;
    ::Quorvi::MetaGame::V2::MetaGameData _metaGameData;
    std::optional<TutorialData> _tutorialData;
    bool isFirstLoad_ = true;
    int currentLevel_ = 0;
    int currentDay_ = 0;
    int completedCommonLevels_ = 0;
    bool allowToShowUpgradeMessage_ = true;
    bool isFreeVipConsumed_ = false;
    std::optional<OrdersCategory> lastVipLevel_;
    int vipLevelsPassed_ = 0;
    std::vector<ElixirType> shownElixirs_;
    float nextOrderCategoryProgress_ = 0.0f;
    int completedSortingLevels_ = 0;
    int iceCreamPlayedCount_ = 0;
    int sortingPlayedCount_ = 0;
    bool isBaseSortingPlayed_ = false;
    bool isSpoiledSortingPlayed_ = false;
    bool isRefrigeratorPlayed_ = false;
    bool isScalesPlayed_ = false;
    bool isBrewPlayed_ = false;
    int levelsBeforeShop_ = 0;
    std::set<engine::Guid> recentlyPurchasedItems_;
    std::map<ItemCategory, engine::Guid> lastItemOfferedForMoney_;
    std::map<ItemCategory, engine::Guid> lastItemOfferedForAds_;
    // A new record is already of the current layout.
    int dataVersion_ = StructureVersion;
    // The level whose result rewards have been paid, and how much they came to. The level
    // advances later, so a run that ends in between leaves this to tell the next run.
    std::optional<int> paidRewardLevel_;
    std::int64_t paidReward_ = 0;

    // Run only.
    bool disableAllAds_ = false;
    SortingLevelSetupType forcedSortingType_ = SortingLevelSetupType::Random;
    IceCreamTableSetupType forcedIceCreamType_ = IceCreamTableSetupType::Random;
    InsectType forcedInsectsType_ = InsectType::Random;
    std::optional<std::vector<OrdersCategory>> unlockedOrdersCategoriesInOrder_;
    // Of the stored paid reward of the current level, what this run's payments have not yet met.
    std::int64_t earlierRunReward_ = 0;

public:
    VENDEL_MEMBERS(GameSaveData, VENDEL_MEMBER(_isBgmEnabled), VENDEL_MEMBER(_isSfxEnabled),
                   VENDEL_MEMBER(_isHapticEnabled), VENDEL_MEMBER(_isRealisticLiquids),
                   VENDEL_KEYED_MEMBER("ItemsAvailability", itemsAvailability_),
                   VENDEL_KEYED_MEMBER("CurrentOrderCategory", currentOrderCategory_),
                   VENDEL_KEYED_MEMBER("ForcedOrderCategory", forcedOrderCategory_),
                   VENDEL_KEYED_MEMBER("IsFixedOrderSequenceMode", isFixedOrderSequenceMode_),
                   VENDEL_KEYED_MEMBER("UnlockedOrdersCategories", unlockedOrdersCategories_),
                   VENDEL_MEMBER(_currentCostStep), VENDEL_MEMBER(_metaGameData),
                   VENDEL_MEMBER(_tutorialData), VENDEL_KEYED_MEMBER("IsFirstLoad", isFirstLoad_),
                   VENDEL_KEYED_MEMBER("CurrentLevel", currentLevel_),
                   VENDEL_KEYED_MEMBER("CurrentDay", currentDay_),
                   VENDEL_KEYED_MEMBER("CompletedCommonLevels", completedCommonLevels_),
                   VENDEL_KEYED_MEMBER("AllowToShowUpgradeMessage", allowToShowUpgradeMessage_),
                   VENDEL_KEYED_MEMBER("IsFreeVipConsumed", isFreeVipConsumed_),
                   VENDEL_KEYED_MEMBER("LastVipLevel", lastVipLevel_),
                   VENDEL_KEYED_MEMBER("VipLevelsPassed", vipLevelsPassed_),
                   VENDEL_KEYED_MEMBER("ShownElixirs", shownElixirs_),
                   VENDEL_KEYED_MEMBER("NextOrderCategoryProgress", nextOrderCategoryProgress_),
                   VENDEL_KEYED_MEMBER("CompletedSortingLevels", completedSortingLevels_),
                   VENDEL_KEYED_MEMBER("IceCreamPlayedCount", iceCreamPlayedCount_),
                   VENDEL_KEYED_MEMBER("SortingPlayedCount", sortingPlayedCount_),
                   VENDEL_KEYED_MEMBER("IsBaseSortingPlayed", isBaseSortingPlayed_),
                   VENDEL_KEYED_MEMBER("IsSpoiledSortingPlayed", isSpoiledSortingPlayed_),
                   VENDEL_KEYED_MEMBER("IsRefrigeratorPlayed", isRefrigeratorPlayed_),
                   VENDEL_KEYED_MEMBER("IsScalesPlayed", isScalesPlayed_),
                   VENDEL_KEYED_MEMBER("IsBrewPlayed", isBrewPlayed_),
                   VENDEL_KEYED_MEMBER("LevelsBeforeShop", levelsBeforeShop_),
                   VENDEL_KEYED_MEMBER("RecentlyPurchasedItems", recentlyPurchasedItems_),
                   VENDEL_KEYED_MEMBER("LastItemOfferedForMoney", lastItemOfferedForMoney_),
                   VENDEL_KEYED_MEMBER("LastItemOfferedForAds", lastItemOfferedForAds_),
                   VENDEL_KEYED_MEMBER("DataVersion", dataVersion_),
                   VENDEL_KEYED_MEMBER("PaidRewardLevel", paidRewardLevel_),
                   VENDEL_KEYED_MEMBER("PaidReward", paidReward_));
};

// The preference key is exactly "GameSaveData".
template <>
struct engine::TypeName<GameSaveData> {
    static constexpr std::string_view Short = "GameSaveData";
    static constexpr std::string_view Full = "GameSaveData";
};
