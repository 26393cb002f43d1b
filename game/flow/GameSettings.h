#pragma once

#include "game/customers/CategoriesUnlockData.h"
#include "game/customers/ComplexOrder.h"
#include "game/customers/ICustomersOrderFactory.h"
#include "game/customers/RandomOrdersCategory.h"
#include "game/flow/GameSettingsFields.h"
#include "game/flow/LevelsCache.h"
#include "game/items/ItemsCategoryPrices.h"
#include "game/metagame/data/MetaGameSettings.h"
#include "game/shared/InputModuleType.h"
#include "game/shared/LevelEnums.h"
#include "game/shared/OrdersCategory.h"

#include "framework/core/IRemoteConfigOperatingMode.h"
#include "framework/core/RemoteConfigOperatingMode.h"
#include "framework/core/ScriptableSingleton.h"

#include "engine/core/Guid.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/json/Json.h"
#include "engine/render/ShaderVariantCollection.h"
#include "engine/scene/Resources.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The fields of the settings asset that the remote configuration never touches. They are
/// authored beside the remote-configurable ones, in "settings/GameSettingsAuthored.json", because
/// a member table is also the remote key set.
class GameSettingsAuthoredFields {
public:
    VENDEL_MEMBERS(GameSettingsAuthoredFields, VENDEL_MEMBER(_loadCheatSettings),
                   VENDEL_MEMBER(_remoteConfigOperatingMode), VENDEL_MEMBER(_randomLevels),
                   VENDEL_MEMBER(_nonTargetItemsForDays), VENDEL_MEMBER(_totalPrice),
                   VENDEL_MEMBER(_customerBanknotes), VENDEL_MEMBER(_customersWithinOneDay),
                   VENDEL_MEMBER(_customersQueueLength), VENDEL_MEMBER(_minItemsCountForDays));

protected:
    bool _loadCheatSettings = false;
    PlexaTools::RemoteConfigOperatingMode _remoteConfigOperatingMode =
        PlexaTools::RemoteConfigOperatingMode::Build;
    RandomOrdersCategoryList _randomLevels;
    std::vector<int> _nonTargetItemsForDays;
    // Exclusive of y.
    engine::Vector2Int _totalPrice{0, 0};
    std::vector<int> _customerBanknotes;
    int _customersWithinOneDay = 3;
    int _customersQueueLength = 3;
    int _minItemsCountForDays = 60;
};

/// The game's tuning asset, loaded from the resource "GameSettings". The remote configuration
/// overwrites exactly the fields of its member table, under their declared names. It also keeps
/// the order factories and the orders of the last few levels for the whole run.
class GameSettings : public PlexaTools::ScriptableSingleton<GameSettings>,
                     public GameSettingsAuthoredFields,
                     public PlexaTools::IRemoteConfigOperatingMode {
public:
    // Orders are shared: the controller keeps playing an order the cache has since evicted.
    using OrdersCacheType = LevelsCache<std::shared_ptr<ComplexOrder>>;

    /// How the run's order factories are made from the authored order categories. Empty
    /// makers stand for the game's own factories; tests put their own.
    struct OrderFactoryMakers {
        // `fixedSequence`: the saved order mode plays the unlock sequence in order.
        std::function<std::unique_ptr<ICustomersOrderFactory>(const RandomOrdersCategoryList&,
                                                              bool fixedSequence)>
            random;
        std::function<std::unique_ptr<ICustomersOrderFactory>(const RandomOrdersCategoryList&)> vip;
    };

    GameSettings();
    ~GameSettings() override;
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    // Warmed up once at initialisation; not authored in JSON.
    engine::Ref<engine::ShaderVariantCollection> ShaderVariantCollection;

    // --- Remote configuration, adverts and input
    PlexaTools::RemoteConfigOperatingMode OperatingMode() const override {
        return _remoteConfigOperatingMode;
    }
    bool LoadCheatSettings() const { return _loadCheatSettings; }
    void SetLoadCheatSettings(bool value) { _loadCheatSettings = value; }
    bool IsBannerEnabled() const { return _bannerEnabled; }
    void SetIsBannerEnabled(bool value) { _bannerEnabled = value; }
    bool TweenSafeMode() const { return _tweenSafeMode; }
    void SetTweenSafeMode(bool value) { _tweenSafeMode = value; }
    ::InputModuleType InputModuleType() const { return _inputModuleType; }
    float MagnetRadius() const { return _magnetRadius; }

    // --- Flow
    bool IsUnlockScreenEnabled() const { return _isUnlockScreenEnabled; }
    bool IsCashBoxEnabled() const { return _isCashBoxEnabled; }
    engine::Vector2Int MainTargetsInComplex() const { return _mainTargetsInComplex.value; }
    int ShowRateUsAfterLevel() const { return _showRateUsAfterLevel; }
    bool IsEmojiEnabled() const { return _isEmojiEnabled; }
    void SetIsEmojiEnabled(bool value) { _isEmojiEnabled = value; }
    bool MultyPositiveEmojiEnabled() const { return _multyPositiveEmojiEnabled; }
    void SetMultyPositiveEmojiEnabled(bool value) { _multyPositiveEmojiEnabled = value; }
    int EmojiPositiveCount() const { return _emojiPositiveCount; }
    void SetEmojiPositiveCount(int value) { _emojiPositiveCount = value; }
    bool IsLiquidsEnabled() const { return _isLiquidsEnabled; }
    bool IsRealisticLiquidsInitialValue() const { return _isRealisticLiquids; }
    bool IsIceTrashEnabled() const { return _isIceTrashEnabled; }
    void SetIsIceTrashEnabled(bool value) { _isIceTrashEnabled = value; }
    bool IsInsectsEnabled() const { return _isInsectsEnabled; }
    void SetIsInsectsEnabled(bool value) { _isInsectsEnabled = value; }
    bool IsSpidersEnabled() const { return _isSpidersEnabled; }
    void SetIsSpidersEnabled(bool value) { _isSpidersEnabled = value; }

    // --- Order categories, VIP and periods
    bool UseUnlockOrderAsPlayOrder() const { return _useUnlockOrderAsPlayOrder; }
    const ::OrdersCategoriesUnlockSequence& OrdersCategoriesUnlockSequence() const {
        return _ordersCategoriesUnlockSequence.items;
    }
    std::span<const float> MiniGamesOdds() const { return _miniGamesOdds; }
    float TotalMiniGamesOdds() const;
    const ::VipOrdersCategoriesSequence& VipOrdersCategoriesSequence() const {
        return _vipOrdersCategoriesSequence.items;
    }
    int FreeVipLevels() const { return _freeVipLevels; }
    int VipLevelsOnLaunch() const { return _vipLevelsOnLaunch; }
    // The periods and the customers per day are divisors: below 1 they count as 1.
    int VipLevelPeriod() const { return AtLeastOne(_vipLevelPeriod); }
    bool FreeVipOnDecline() const { return _freeVipOnDecline; }
    int NoMetaGameFor() const { return _noMetaGameFor; }
    int MetaGamePeriod() const { return AtLeastOne(_metaGamePeriod); }
    int ItemsShopPeriod() const { return _itemsShopPeriod; }

    // --- Sorting and ice cream
    engine::Vector2Int BoxesInRandomOrder() const { return _boxesInRandomOrder.value; }
    engine::Vector2Int SortingItemsMultiplier() const { return _sortingItemsMultiplier.value; }
    float TwoBoxesIceCreamOdds() const { return _twoBoxesIceCreamOdds; }
    float IceCreamInsectsWeight() const { return _iceCreamInsectsWeight; }
    float IceCreamTrashWeight() const { return _iceCreamTrashWeight; }
    float IceCreamSweetsWeight() const { return _iceCreamSweetsWeight; }
    engine::Guid FirstIceCreamSyrup() const;
    std::span<const IceCreamTableSetupType> FirstIceCreamLevels() const {
        return _firstIceCreamLevels;
    }

    // --- Burgers, brew, juice and drinks
    int BurgerMaxItemsTotal() const { return _burgerMaxItemsTotal; }
    int BurgerRandomItems() const { return _burgerRandomItems; }
    int TrashBurgerMaxItemsTotal() const { return _trashBurgerMaxItemsTotal; }
    int TrashBurgerRandomItems() const { return _trashBurgerRandomItems; }
    int BrewRandomItems() const { return _brewRandomItems; }
    engine::Vector2Int BrewRandomElixirs() const { return _brewRandomElixirs.value; }
    int BrewMaxItemsTotal() const { return _brewMaxItemsTotal; }
    engine::Vector2Int BrewItemsInType() const { return _brewItemsInType.value; }
    bool EaseFirstBrew() const { return _easeFirstBrew; }
    engine::Vector2Int JuiceRandomItems() const { return _juiceRandomItems.value; }
    engine::Vector2Int JuiceItemsInType() const { return _juiceItemsInType.value; }
    int JuiceMaxItemsTotal() const { return _juiceMaxItemsTotal; }
    engine::Vector2Int DrinksTypes() const { return _drinksTypes.value; }
    engine::Vector2Int DrinksMultiplication() const { return _drinksMultiplication.value; }
    float IcedDrinkOdds() const { return _icedDrinkOdds; }

    // --- Sorting tables
    engine::Vector2Int SortingMultiplicationForTwo() const {
        return _sortingMultiplicationForTwo.value;
    }
    engine::Vector2Int SortingMultiplicationForThree() const {
        return _sortingMultiplicationForThree.value;
    }
    engine::Vector2Int SortingMultiplicationForFour() const {
        return _sortingMultiplicationForFour.value;
    }
    int MaxSortingGrab() const { return _maxSortingGrab; }
    float SpoiledVariantOdds() const { return _spoiledVariantOdds; }
    engine::Vector2Int InsectsSortingCount() const { return _insectsSortingCount.value; }
    std::span<const std::string> FirstSortingItems() const { return _firstSortingItems; }
    engine::Guid FirstSpoiledSortingItem() const;
    std::span<const SortingLevelRule> FirstSortingLevels() const { return _firstSortingLevels; }

    // --- Scales, refrigerator, trash room, candy shovel
    float MaxWeight() const { return _maxWeight; }
    float MinWeightCoef() const { return _minWeightCoef; }
    float MaxWeightDrawback() const { return _maxWeightDrawback; }
    engine::Vector2 TargetWeightRange() const { return _targetWeightRange.value; }
    engine::Vector2 ItemsSizeRange() const { return _itemsSizeRange.value; }
    int TotalItemsOnScalesTable() const { return _totalItemsOnScalesTable; }
    engine::Guid FirstScalesItem() const;
    float RefrigeratorCompensateDropY() const { return _refrigeratorCompensateDropY; }
    RefrigeratorGameType FirstRefrigeratorType() const { return _firstRefrigeratorType; }
    int TrashRoomItems() const { return _trashRoomItems; }
    int CandyShovelTotal() const { return _candyShovelTotal; }

    // --- Economy
    int StartingMoney() const { return _startingMoney; }
    int FirstLevelMoneyReward() const { return _firstLevelMoneyReward; }
    int ResultMoneyReward() const { return _resultMoneyReward; }
    int ResultMoneyRewardTip() const { return _resultMoneyRewardTip; }
    int ResultMoneyMultiplier() const { return _resultMoneyMultiplier; }
    std::span<const ::ItemsCategoryPrices> ItemsCategoryPrices() const {
        return _itemsCategoryPrices;
    }
    const Quorvi::MetaGame::V2::MetaGameSettings& MetaGameSettings() const {
        return _metaGameSettings;
    }

    // --- Authored only
    const RandomOrdersCategoryList& RandomLevels() const { return _randomLevels; }
    int TotalRandomizedLevels() const { return static_cast<int>(_randomLevels.size()); }
    std::span<const int> NonTargetItemsForDays() const { return _nonTargetItemsForDays; }
    engine::Vector2Int TotalPrice() const { return _totalPrice; }
    std::span<const int> CustomerBanknotes() const { return _customerBanknotes; }
    int CustomersWithinOneDay() const { return AtLeastOne(_customersWithinOneDay); }
    int CustomersQueueLength() const { return _customersQueueLength; }
    int MinItemsCountForDays() const { return _minItemsCountForDays; }

    // --- Rules over the fields
    // VIP levels: the first `VipLevelsOnLaunch` levels, then one every `VipLevelPeriod`; with the
    // defaults 2, 5, 8, ... A negative start first keeps that many levels free of VIP.
    bool IsVipLevelAvailable(int level) const;
    // The entry after the category's first place, wrapping; the first entry when it is absent.
    OrdersCategory GetNextVipOrderCategory(OrdersCategory category) const;
    // The category itself when the rotation holds it, else the first entry.
    OrdersCategory GetNearestVipOrderCategory(OrdersCategory category) const;
    // 0 when the unlock sequence does not name the category.
    int GetLevelsToUnlockOrderCategory(OrdersCategory category) const;
    // Unlock progress one level adds; the small excess makes the last level reach 1 despite
    // rounding.
    float GetNextOrderCategoryIncrease(OrdersCategory category) const;
    float GetDefaultOrderCategoryIncrease() const;
    // Weight of the category in random generation; 1 outside the authored odds.
    float GetOddsFor(OrdersCategory category) const;
    // Trash items of a day (days count from 1); days past the list use its last entry.
    int GetNonTargetCountFor(int day) const;
    // The empty GUID outside the list or for a text that is not a GUID.
    engine::Guid FirstSortingItem(int index) const;

    // --- Orders (run-time state, never authored)
    // The level's customer order: the cached one while the level is among the last
    // `CustomersWithinOneDay` given a new order (its undrawn parts drawn now), else a new one.
    std::shared_ptr<ComplexOrder> GetOrderFor(int level);
    // Vip and Random only; any other kind is a programming error (UsageError).
    ICustomersOrderFactory& GetCustomersOrderFactory(ComplexOrder::OrderKind kind);
    // Developer panel: levels 0 to `CustomersWithinOneDay` - 1 get a fake order of the
    // category, whose parts are drawn when played.
    void ForceGenerateLevels(OrdersCategory category);
    // Drops the random factory; the next use builds the one of the saved mode.
    void UpdateOrdersSequenceType() { _randomOrdersFactory.reset(); }
    ICustomersOrderFactory& RandomOrdersFactory();
    ICustomersOrderFactory& VipOrdersFactory();
    OrdersCacheType& OrdersCache();
    // Takes effect for factories made from now on.
    void SetOrderFactoryMakers(OrderFactoryMakers makers) { makers_ = std::move(makers); }

    VENDEL_MEMBERS(GameSettings, VENDEL_MEMBER(_bannerEnabled), VENDEL_MEMBER(_tweenSafeMode),
                   VENDEL_MEMBER(_inputModuleType), VENDEL_MEMBER(_magnetRadius),
                   VENDEL_MEMBER(_isUnlockScreenEnabled), VENDEL_MEMBER(_isCashBoxEnabled),
                   VENDEL_MEMBER(_mainTargetsInComplex), VENDEL_MEMBER(_showRateUsAfterLevel),
                   VENDEL_MEMBER(_isEmojiEnabled), VENDEL_MEMBER(_multyPositiveEmojiEnabled),
                   VENDEL_MEMBER(_emojiPositiveCount), VENDEL_MEMBER(_isLiquidsEnabled),
                   VENDEL_MEMBER(_isRealisticLiquids), VENDEL_MEMBER(_isIceTrashEnabled),
                   VENDEL_MEMBER(_isInsectsEnabled), VENDEL_MEMBER(_isSpidersEnabled),
                   VENDEL_MEMBER(_useUnlockOrderAsPlayOrder),
                   VENDEL_MEMBER(_ordersCategoriesUnlockSequence), VENDEL_MEMBER(_miniGamesOdds),
                   VENDEL_MEMBER(_vipOrdersCategoriesSequence), VENDEL_MEMBER(_freeVipLevels),
                   VENDEL_MEMBER(_vipLevelsOnLaunch), VENDEL_MEMBER(_vipLevelPeriod),
                   VENDEL_MEMBER(_freeVipOnDecline), VENDEL_MEMBER(_noMetaGameFor),
                   VENDEL_MEMBER(_metaGamePeriod), VENDEL_MEMBER(_itemsShopPeriod),
                   VENDEL_MEMBER(_boxesInRandomOrder), VENDEL_MEMBER(_sortingItemsMultiplier),
                   VENDEL_MEMBER(_twoBoxesIceCreamOdds), VENDEL_MEMBER(_iceCreamInsectsWeight),
                   VENDEL_MEMBER(_iceCreamTrashWeight), VENDEL_MEMBER(_iceCreamSweetsWeight),
                   VENDEL_MEMBER(_firstIceCreamSyrup), VENDEL_MEMBER(_firstIceCreamLevels),
                   VENDEL_MEMBER(_burgerMaxItemsTotal), VENDEL_MEMBER(_burgerRandomItems),
                   VENDEL_MEMBER(_trashBurgerMaxItemsTotal), VENDEL_MEMBER(_trashBurgerRandomItems),
                   VENDEL_MEMBER(_brewRandomItems), VENDEL_MEMBER(_brewRandomElixirs),
                   VENDEL_MEMBER(_brewMaxItemsTotal), VENDEL_MEMBER(_brewItemsInType),
                   VENDEL_MEMBER(_easeFirstBrew), VENDEL_MEMBER(_juiceRandomItems),
                   VENDEL_MEMBER(_juiceItemsInType), VENDEL_MEMBER(_juiceMaxItemsTotal),
                   VENDEL_MEMBER(_drinksTypes), VENDEL_MEMBER(_drinksMultiplication),
                   VENDEL_MEMBER(_icedDrinkOdds), VENDEL_MEMBER(_sortingMultiplicationForTwo),
                   VENDEL_MEMBER(_sortingMultiplicationForThree),
                   VENDEL_MEMBER(_sortingMultiplicationForFour), VENDEL_MEMBER(_maxSortingGrab),
                   VENDEL_MEMBER(_spoiledVariantOdds), VENDEL_MEMBER(_insectsSortingCount),
                   VENDEL_MEMBER(_firstSortingItems), VENDEL_MEMBER(_firstSpoiledSortingItem),
                   VENDEL_MEMBER(_firstSortingLevels), VENDEL_MEMBER(_maxWeight),
                   VENDEL_MEMBER(_minWeightCoef), VENDEL_MEMBER(_maxWeightDrawback),
                   VENDEL_MEMBER(_targetWeightRange), VENDEL_MEMBER(_itemsSizeRange),
                   VENDEL_MEMBER(_totalItemsOnScalesTable), VENDEL_MEMBER(_firstScalesItem),
                   VENDEL_MEMBER(_refrigeratorCompensateDropY),
                   VENDEL_MEMBER(_firstRefrigeratorType), VENDEL_MEMBER(_trashRoomItems),
                   VENDEL_MEMBER(_candyShovelTotal), VENDEL_MEMBER(_startingMoney),
                   VENDEL_MEMBER(_firstLevelMoneyReward), VENDEL_MEMBER(_resultMoneyReward),
                   VENDEL_MEMBER(_resultMoneyRewardTip), VENDEL_MEMBER(_resultMoneyMultiplier),
                   VENDEL_MEMBER(_itemsCategoryPrices), VENDEL_MEMBER(_metaGameSettings));

private:
    static int AtLeastOne(int value) { return value < 1 ? 1 : value; }

    // After every read, the remote configuration's included: each value outside its range in
    // `GameSettingsLimits` is clamped, with one warning naming the key and the value used.
    void OnAfterRead();
    void ClampFlowValues();
    void ClampOrderCounts();
    void ClampMeasuresAndMoney();

    // Remote-configurable (the member table above).
    bool _bannerEnabled = false;
    bool _tweenSafeMode = true;
    ::InputModuleType _inputModuleType = ::InputModuleType::Drag;
    float _magnetRadius = 0.3f;
    bool _isUnlockScreenEnabled = true;
    bool _isCashBoxEnabled = true;
    SettingsRange<engine::Vector2Int> _mainTargetsInComplex{{2, 3}};
    int _showRateUsAfterLevel = 2;
    bool _isEmojiEnabled = true;
    bool _multyPositiveEmojiEnabled = true;
    int _emojiPositiveCount = 3;
    bool _isLiquidsEnabled = true;
    bool _isRealisticLiquids = false;
    bool _isIceTrashEnabled = false;
    bool _isInsectsEnabled = false;
    bool _isSpidersEnabled = false;
    bool _useUnlockOrderAsPlayOrder = false;
    RequiredList<CategoriesUnlockData> _ordersCategoriesUnlockSequence;
    std::vector<float> _miniGamesOdds;
    RequiredList<OrdersCategory> _vipOrdersCategoriesSequence;
    int _freeVipLevels = 1;
    int _vipLevelsOnLaunch = 0;
    int _vipLevelPeriod = 3;
    bool _freeVipOnDecline = false;
    int _noMetaGameFor = 0;
    int _metaGamePeriod = 1;
    int _itemsShopPeriod = 1;
    SettingsRange<engine::Vector2Int> _boxesInRandomOrder{{1, 4}};
    SettingsRange<engine::Vector2Int> _sortingItemsMultiplier{{2, 5}};
    float _twoBoxesIceCreamOdds = 0.5f;
    float _iceCreamInsectsWeight = 1.0f;
    float _iceCreamTrashWeight = 1.0f;
    float _iceCreamSweetsWeight = 1.0f;
    std::string _firstIceCreamSyrup;
    std::vector<IceCreamTableSetupType> _firstIceCreamLevels;
    int _burgerMaxItemsTotal = 0;
    int _burgerRandomItems = 6;
    int _trashBurgerMaxItemsTotal = 0;
    int _trashBurgerRandomItems = 5;
    int _brewRandomItems = 6;
    SettingsRange<engine::Vector2Int> _brewRandomElixirs{{2, 4}};
    int _brewMaxItemsTotal = 0;
    SettingsRange<engine::Vector2Int> _brewItemsInType{{2, 4}};
    bool _easeFirstBrew = true;
    SettingsRange<engine::Vector2Int> _juiceRandomItems{{2, 6}};
    SettingsRange<engine::Vector2Int> _juiceItemsInType{{2, 4}};
    int _juiceMaxItemsTotal = 15;
    SettingsRange<engine::Vector2Int> _drinksTypes{{1, 2}};
    SettingsRange<engine::Vector2Int> _drinksMultiplication{{1, 3}};
    float _icedDrinkOdds = 0.5f;
    SettingsRange<engine::Vector2Int> _sortingMultiplicationForTwo{{10, 15}};
    SettingsRange<engine::Vector2Int> _sortingMultiplicationForThree{{5, 10}};
    SettingsRange<engine::Vector2Int> _sortingMultiplicationForFour{{4, 7}};
    int _maxSortingGrab = 10;
    float _spoiledVariantOdds = 0.5f;
    SettingsRange<engine::Vector2Int> _insectsSortingCount{{3, 5}};
    std::vector<std::string> _firstSortingItems;
    std::string _firstSpoiledSortingItem;
    std::vector<SortingLevelRule> _firstSortingLevels;
    float _maxWeight = 1.0f;
    float _minWeightCoef = 0.5f;
    float _maxWeightDrawback = 0.1f;
    SettingsRange<engine::Vector2> _targetWeightRange{{5.0f, 8.0f}};
    SettingsRange<engine::Vector2> _itemsSizeRange{{0.66f, 1.0f}};
    int _totalItemsOnScalesTable = 20;
    std::string _firstScalesItem;
    float _refrigeratorCompensateDropY = 1.0f;
    RefrigeratorGameType _firstRefrigeratorType = RefrigeratorGameType::Random;
    int _trashRoomItems = 3;
    int _candyShovelTotal = 30;
    int _startingMoney = 100;
    int _firstLevelMoneyReward = 300;
    int _resultMoneyReward = 100;
    int _resultMoneyRewardTip = 10;
    int _resultMoneyMultiplier = 3;
    std::vector<::ItemsCategoryPrices> _itemsCategoryPrices;
    Quorvi::MetaGame::V2::MetaGameSettings _metaGameSettings;

    // Run-time members, made on first use and kept for the run.
    std::unique_ptr<ICustomersOrderFactory> _randomOrdersFactory;
    std::unique_ptr<ICustomersOrderFactory> _vipOrdersFactory;
    std::unique_ptr<OrdersCacheType> _ordersCache;
    OrderFactoryMakers makers_;
};

template <>
struct engine::TypeName<GameSettings> {
    static constexpr std::string_view Short = "GameSettings";
    static constexpr std::string_view Full = "GameSettings";
};

/// The settings asset is two files: "settings/GameSettings.json" with the remote-configurable
/// fields (required) and "settings/GameSettingsAuthored.json" with the others (optional; missing
/// means their defaults). A malformed file logs one error naming it and loads nothing.
template <>
struct engine::ResourceLoader<GameSettings> {
    static std::unique_ptr<GameSettings> Load(const std::string& name);
};
