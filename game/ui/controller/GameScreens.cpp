/*
 * Passes each request on to the static functions of the concrete screen classes and keeps no state
 * of its own. A screen that is already open is found again by its type through UiScreenLayout, so
 * updating or closing one that isn't open does nothing. Callbacks handed in may be empty: each is
 * wrapped in a lambda that tests it first, because calling an empty std::function throws.
 */
#include "game/ui/controller/GameScreens.h"

#include "game/metagame/MetaGameScreen2.h"
#include "game/ui/ItemsShopScreen.h"
#include "game/ui/MiniShopScreen.h"
#include "game/ui/RateUsScreen.h"

#include "framework/ui/UiScreenLayout.h"

#include "engine/core/Ref.h"

#include <utility>

namespace {

using PlexaTools::UI::Nothing;
using PlexaTools::UI::UiScreenLayout;
using MetaGameScreen2 = Quorvi::MetaGame::V2::MetaGameScreen2;

// The result callback of a screen that gives nothing back.
template <class TResult>
auto WhenClosed(GameScreens::Callback closed) {
    // The result is ignored, so closed runs alike for a filled and an empty optional.
    return [closed = std::move(closed)](const std::optional<TResult>& /*result*/) {
        if (closed) {
            closed();
        }
    };
}

}  // namespace

bool GameScreens::IsStartScreenOpen() const {
    return UiScreenLayout::FindScreen<StartScreen>() != nullptr;
}

void GameScreens::ShowStartScreen(const StartScreen::Input& input) {
    StartScreen::Show(input);
}

void GameScreens::UpdateStartScreen(const StartScreen::Input& input) {
    // Without an open start screen the input is dropped, not kept for the next one shown.
    if (StartScreen* screen = UiScreenLayout::FindScreen<StartScreen>()) {
        screen->UpdateViewWith(input);
    }
}

void GameScreens::ShowWellDone(WellDoneScreen::Input input, ShownCallback shown, Callback closed) {
    WellDoneScreen::Show(std::move(input), WhenClosed<Nothing>(std::move(closed)), false, {},
                         [shown = std::move(shown)](WellDoneScreen& screen) {
                             if (shown) {
                                 // The getter handed to shown may be called after the screen is
                                 // gone, so it captures a Ref instead of the reference. Once the
                                 // Ref yields null, the getter answers with the zero vector.
                                 const engine::Ref<WellDoneScreen> ref(&screen);
                                 shown([ref] {
                                     const WellDoneScreen* live = ref.get();
                                     return live != nullptr ? live->GetRewardControlPosition()
                                                            : engine::Vector3::zero();
                                 });
                             }
                         });
}

void GameScreens::CloseWellDone() {
    if (WellDoneScreen* screen = UiScreenLayout::FindScreen<WellDoneScreen>()) {
        // An empty result is passed, since closing from here has no outcome to report.
        screen->Close(std::nullopt);
    }
}

void GameScreens::ShowUnlock(UnlockOrdersCategoryScreen::Input input, ShownCallback shown,
                             Callback closing, Callback closed) {
    UnlockOrdersCategoryScreen::Show(
        std::move(input), WhenClosed<Nothing>(std::move(closed)), false, {},
        [shown = std::move(shown),
         closing = std::move(closing)](UnlockOrdersCategoryScreen& screen) {
            const engine::Ref<UnlockOrdersCategoryScreen> ref(&screen);
            // Subscribed before shown runs, so a close that starts inside shown still reaches
            // closing. The handler holds its own copy of closing and doesn't depend on this lambda
            // staying alive.
            if (closing) {
                screen.ScreenClosing.Subscribe(
                    [closing](UnlockOrdersCategoryScreen& /*closingScreen*/) { closing(); });
            }
            if (shown) {
                shown([ref] {
                    const UnlockOrdersCategoryScreen* live = ref.get();
                    return live != nullptr ? live->GetRewardControlPosition()
                                           : engine::Vector3::zero();
                });
            }
        });
}

void GameScreens::ShowMiniShop(MiniShopOffer offer, Callback closed) {
    MiniShopScreen::Input input;
    input.Category = offer.Category;
    input.FirstItem = offer.FirstItem;
    // Without a second item the input's field keeps its default.
    if (offer.SecondItem) {
        input.SecondItem = *offer.SecondItem;
    }
    // The shop's single output is split into the two arguments that the offer's action takes. The
    // action is moved out of offer, so offer.BuyItemAction must not be used after this.
    input.BuyItemAction =
        [buy = std::move(offer.BuyItemAction)](const MiniShopScreen::BoughtItemOutput& bought) {
            if (buy) {
                buy(bought.BoughtItemData, bought.ItemCategory);
            }
        };
    MiniShopScreen::Show(std::move(input), WhenClosed<Nothing>(std::move(closed)));
}

void GameScreens::ShowRateUs(Callback closed) {
    // This callback receives a plain Output, not an optional, so WhenClosed doesn't fit and the
    // empty test is repeated here.
    RateUsScreen::ShowIfRequired([closed = std::move(closed)](const RateUsScreen::Output&) {
        if (closed) {
            closed();
        }
    });
}

void GameScreens::ShowItemsShop(ItemCategory startingTab, bool isViewMode) {
    ItemsShopScreen::Input input;
    input.StartingTab = startingTab;
    input.IsViewMode = isViewMode;
    ItemsShopScreen::Show(std::move(input));
}

bool GameScreens::IsMetaGameOpen() const {
    return UiScreenLayout::FindScreen<MetaGameScreen2>() != nullptr;
}

void GameScreens::ShowMetaGame(Callback shown, Callback closed) {
    MetaGameScreen2::Show(Nothing{}, WhenClosed<Nothing>(std::move(closed)), true, {},
                          [shown = std::move(shown)](MetaGameScreen2& /*screen*/) {
                              // The screen reference goes unused: unlike the reward screens, the
                              // map hands out no position getter.
                              if (shown) {
                                  shown();
                              }
                          });
}

bool GameScreens::IsMetaGameRequiredToShow(int day) const {
    // A static query, so it needs no open map screen.
    return MetaGameScreen2::IsRequiredToShow(day);
}

bool GameScreens::IsMetaGameAvailableToShow() const {
    return MetaGameScreen2::IsAvailableToShow();
}
