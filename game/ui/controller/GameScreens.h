#pragma once

#include "game/items/ItemsLibrary.h"
#include "game/shared/ItemCategory.h"
#include "game/ui/StartScreen.h"
#include "game/ui/UnlockOrdersCategoryScreen.h"
#include "game/ui/WellDoneScreen.h"

#include "engine/core/Vector3.h"

#include <functional>
#include <optional>

/// How the game controller opens its screens and asks the map's schedule. This base opens the
/// real screens in their scenes; a test puts its own in through `GameManager::SetScreens`.
class GameScreens {
public:
    using Callback = std::function<void()>;
    // Where the coins of a reward shown on the screen start.
    using PositionGetter = std::function<engine::Vector3()>;
    using ShownCallback = std::function<void(PositionGetter)>;

    /// The mini shop's offers for one category.
    struct MiniShopOffer {
        ItemCategory Category = ItemCategory::None;
        ItemsLibrary::ItemForSale FirstItem;
        std::optional<ItemsLibrary::ItemForSale> SecondItem;
        // Once per purchase made in the shop.
        std::function<void(const ItemsLibrary::ItemForSale&, ItemCategory)> BuyItemAction;
    };

    virtual ~GameScreens() = default;

    virtual bool IsStartScreenOpen() const;
    // No result callback, no transit shade.
    virtual void ShowStartScreen(const StartScreen::Input& input);
    virtual void UpdateStartScreen(const StartScreen::Input& input);

    // Without a transit shade.
    virtual void ShowWellDone(WellDoneScreen::Input input, ShownCallback shown, Callback closed);
    // Closes the open well-done screen, if any, by its own closing path.
    virtual void CloseWellDone();
    virtual void ShowUnlock(UnlockOrdersCategoryScreen::Input input, ShownCallback shown,
                            Callback closing, Callback closed);
    virtual void ShowMiniShop(MiniShopOffer offer, Callback closed);
    virtual void ShowRateUs(Callback closed);
    // The items book, without callbacks.
    virtual void ShowItemsShop(ItemCategory startingTab, bool isViewMode);

    // The meta-game map, behind the transit shade.
    virtual bool IsMetaGameOpen() const;
    virtual void ShowMetaGame(Callback shown, Callback closed);
    virtual bool IsMetaGameRequiredToShow(int day) const;
    virtual bool IsMetaGameAvailableToShow() const;
};
