#pragma once

#include <limits>

/// The sane range of each settings value that has one; the settings clamp into it after every
/// read, the remote configuration included. Counts that size what a table spawns allow some
/// headroom over the shipped tuning and stay within what a table holds: the shipped content
/// fills the classic table to forty items, and four kinds of six plus the day's trash keep about
/// that many, while a larger pile pushes items out of the view or buries the wanted ones, and a
/// longer row of boxes reaches the edges of the view.
struct GameSettingsLimits {
    template <class T>
    struct Bounds {
        T min;
        T max;
    };

    static constexpr int NoMax = std::numeric_limits<int>::max();
    static constexpr float NoMaxFloat = std::numeric_limits<float>::max();

    // Order parts: the tray has six places.
    static constexpr Bounds<int> MainTargetsInComplex{1, 6};
    static constexpr Bounds<int> EmojiPositiveCount{1, 10};

    // Levels, days and periods: no negative meaning; the periods divide.
    static constexpr Bounds<int> ShowRateUsAfterLevel{0, NoMax};
    static constexpr Bounds<int> FreeVipLevels{0, NoMax};
    static constexpr Bounds<int> VipLevelPeriod{1, NoMax};
    static constexpr Bounds<int> NoMetaGameFor{0, NoMax};
    static constexpr Bounds<int> MetaGamePeriod{1, NoMax};
    static constexpr Bounds<int> ItemsShopPeriod{0, NoMax};

    // Kinds of items in one order part, and items of each kind.
    static constexpr Bounds<int> BoxesInRandomOrder{1, 4};
    static constexpr Bounds<int> SortingItemsMultiplier{1, 6};
    // Per kind on a sorting table of two, three or four kinds: some forty items in all.
    static constexpr Bounds<int> SortingMultiplicationForTwo{1, 20};
    static constexpr Bounds<int> SortingMultiplicationForThree{1, 12};
    static constexpr Bounds<int> SortingMultiplicationForFour{1, 10};
    static constexpr Bounds<int> InsectsSortingCount{0, 10};
    static constexpr Bounds<int> BurgerRandomItems{0, 12};
    static constexpr Bounds<int> BrewRandomItems{0, 10};
    static constexpr Bounds<int> BrewRandomElixirs{0, 6};
    static constexpr Bounds<int> BrewItemsInType{1, 6};
    static constexpr Bounds<int> JuiceRandomItems{1, 8};
    static constexpr Bounds<int> JuiceItemsInType{1, 8};
    static constexpr Bounds<int> DrinksTypes{1, 4};
    static constexpr Bounds<int> DrinksMultiplication{1, 6};
    static constexpr Bounds<int> TotalItemsOnScalesTable{2, 40};
    static constexpr Bounds<int> TrashRoomItems{1, 10};
    static constexpr Bounds<int> CandyShovelTotal{1, 60};
    // Caps on an order's items: 0 means no cap for burgers and brews; a blender order needs one.
    static constexpr Bounds<int> MaxItemsTotal{0, NoMax};
    static constexpr Bounds<int> JuiceMaxItemsTotal{1, NoMax};
    static constexpr Bounds<int> MaxSortingGrab{0, NoMax};

    // Chances, weights and physical measures.
    static constexpr Bounds<float> Odds{0.0f, 1.0f};
    static constexpr Bounds<float> Weight{0.0f, NoMaxFloat};
    static constexpr Bounds<float> MagnetRadius{0.0f, NoMaxFloat};
    static constexpr Bounds<float> MaxWeight{0.0f, NoMaxFloat};
    static constexpr Bounds<float> MinWeightCoef{0.1f, 1.0f};
    static constexpr Bounds<float> MaxWeightDrawback{0.0f, NoMaxFloat};
    static constexpr Bounds<float> TargetWeight{0.0f, NoMaxFloat};
    static constexpr Bounds<float> ItemsSize{0.1f, 3.0f};

    // Money. The largest VIP reward with its tip, times the advert's extra, stays inside an int.
    static constexpr Bounds<int> StartingMoney{0, NoMax};
    static constexpr Bounds<int> MoneyAmount{0, 1'000'000};
    static constexpr Bounds<int> ResultMoneyMultiplier{1, 10};
    // A negative price would pay the player for buying.
    static constexpr Bounds<int> Price{0, NoMax};
};

// The controller pays a VIP reward with its tip, and the advert's extra is that total times the
// multiplier less one, all in int.
static_assert(static_cast<long long>(GameSettingsLimits::ResultMoneyMultiplier.max - 1) *
                      (static_cast<long long>(GameSettingsLimits::MoneyAmount.max) *
                           GameSettingsLimits::ResultMoneyMultiplier.max +
                       GameSettingsLimits::MoneyAmount.max) <=
                  std::numeric_limits<int>::max(),
              "the largest reward overflows");
