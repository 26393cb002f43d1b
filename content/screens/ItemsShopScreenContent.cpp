/*
 * Builds the items book screen: a shade, a title, a book of tabbed pages, a reward panel and the
 * buttons below it. The page table drives the book: one pass over it makes a tab, a page and a
 * category list per entry, and the three lists stay matched by index. The tabs and pages go to the
 * tabs control, the categories to the screen component. The remaining objects are made under the
 * screen's root and handed to the component through its setters.
 */
#include "content/screens/ScreensContent.h"
#include "content/screens/ScreensKit.h"

#include "game/ui/ItemsShopScreen.h"

#include "game/shared/ItemCategory.h"

#include "framework/ui/RewardedVideoPlexaButtonModule.h"
#include "framework/ui/TabButton.h"
#include "framework/ui/TabPage.h"
#include "framework/ui/TabsControl.h"

#include <string>
#include <vector>

namespace content {

namespace {

// Localization keys, looked up through Word while the screen is being built. The page captions
// don't go through it.
constexpr const char* BookKey = "items_book";
constexpr const char* NoThanksKey = "no_thanks";
constexpr const char* NextKey = "next";
constexpr const char* CloseKey = "close";

/// One page of the book: its tab's caption and the item categories it lists.
struct BookPage {
    // Points at a string literal in Pages, so nothing has to free it.
    const char* caption;
    std::vector<ItemCategory> categories;
};

// The order here is the order of the tabs from top to bottom, and it sets the index used in the
// object names "Tab0", "Page0" and so on. Moving an entry renames the tabs after it, which matters
// to whoever finds them by name.
std::vector<BookPage> Pages() {
    using C = ItemCategory;
    return {
        {"Fruits", {C::Fruits, C::Veges}},
        {"Food", {C::Food}},
        {"Candies", {C::Candies}},
        {"Ice cream", {C::IceCream, C::IceCreamToppings, C::IceCreamSyrups}},
        {"Toys", {C::Toys}},
        {"Burgers", {C::BurgerParts, C::BurgerSauces}},
        {"Drinks", {C::Liquids}},
        {"Brew", {C::BrewIngredients, C::BrewElixirs}},
        {"Fresh", {C::Fresh}},
        {"Fridge", {C::Refrigerator}},
        {"Donuts", {C::Donuts}},
        {"Sushi", {C::SushiCircle}},
        {"Memory", {C::Memorizer}},
        {"Horror",
         {C::HorrorBurgerParts, C::HorrorBurgerSauces, C::HorrorIceCream, C::HorrorRefrigerator,
          C::HorrorDonuts, C::HorrorMemorizer}},
    };
}

// The step from one tab to the next; the tab itself is 6 units shorter, which leaves the gap.
constexpr float TabHeight = 100.0f;

// Makes the book under the root and gives the screen its category lists on the way, so the screen
// component must exist before this is called. The control is returned for the caller to hand to
// the screen.
PlexaTools::UI::TabsControl& BuildBook(engine::GameObject& root, ItemsShopScreen& screen) {
    using namespace screens;
    engine::GameObject& bookObject =
        ui::Rect(root, "Book", {{0.5f, 0.5f}, {0.0f, -40.0f}, {1000.0f, 1400.0f}});
    // Wired whole before the control wakes and numbers its tabs.
    bookObject.SetActive(false);
    auto& book = bookObject.AddComponent<PlexaTools::UI::TabsControl>();
    book.SetGroup(&bookObject.AddComponent<engine::CanvasGroup>());

    // The strip takes the left edge of the book, 10 to 210 units in, and the pages the space to
    // its right, from 210 to 990 of the 1000.
    engine::GameObject& strip =
        ui::Rect(bookObject, "Tabs", {{0.0f, 0.5f}, {110.0f, 0.0f}, {200.0f, 1400.0f}});
    engine::GameObject& pagesRoot =
        ui::Rect(bookObject, "Pages", {{0.5f, 0.5f}, {100.0f, 0.0f}, {780.0f, 1400.0f}});
    const std::vector<BookPage> pages = Pages();
    std::vector<engine::Ref<PlexaTools::UI::TabButton>> tabs;
    std::vector<engine::Ref<PlexaTools::UI::TabPage>> pageViews;
    std::vector<std::vector<ItemCategory>> categories;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string index = std::to_string(i);
        // Centres run downwards from 650: tab 0 is at 650 and tab 13 at 650 - 1300 = -650.
        // Fourteen tabs of 100 fill the strip's 1400 exactly, so one more entry would fall outside
        // it unless TabHeight and the start value change too.
        const float y = 650.0f - TabHeight * static_cast<float>(i);
        engine::GameObject& tabObject =
            ui::Rect(strip, ScreensNames::TabPrefix + index,
                     {{0.5f, 0.5f}, {0.0f, y}, {200.0f, TabHeight - 6.0f}});
        tabObject.AddComponent<engine::Image>().SetColor(ui::ButtonBlue);
        auto& tabGroup = tabObject.AddComponent<engine::CanvasGroup>();
        auto& tab = tabObject.AddComponent<PlexaTools::UI::TabButton>();
        tab.SetGroup(&tabGroup);
        ui::Label(tabObject, "Caption", {{0.5f, 0.5f}, {}, {190.0f, 90.0f}}, pages[i].caption, 30)
            .SetColor(White);
        tabs.emplace_back(&tab);

        engine::GameObject& pageObject = ui::Stretched(pagesRoot, "Page" + index);
        pageObject.AddComponent<engine::Image>().SetColor(ui::PanelColor);
        auto& page = pageObject.AddComponent<PlexaTools::UI::TabPage>();
        page.SetGroup(&pageObject.AddComponent<engine::CanvasGroup>());
        ui::Label(pageObject, "Caption", {{0.5f, 1.0f}, {0.0f, -80.0f}, {700.0f, 100.0f}},
                  pages[i].caption, 64)
            .SetColor(ui::TextColor);
        // Pages are shown only while selected.
        pageObject.SetActive(false);
        pageViews.emplace_back(&page);
        categories.push_back(pages[i].categories);
    }
    // The lists are moved out here, so they can't be read after these calls. All three must have
    // the same length and order.
    book.SetTabs(std::move(tabs));
    book.SetPages(std::move(pageViews));
    screen.SetPageCategories(std::move(categories));
    bookObject.SetActive(true);
    return book;
}

}  // namespace

void BuildItemsShopScreen(engine::Scene& /*scene*/) {
    using namespace screens;
    auto& screen = Screen<ItemsShopScreen>("ItemsShopScreen");
    engine::GameObject& root = screen.gameObject();
    screen.SetShade(&ShadeImage(root));
    engine::Text& title = ui::Label(
        root, "Title", {{0.5f, 1.0f}, {0.0f, -140.0f}, {900.0f, 120.0f}}, Word(BookKey), 80);
    title.SetColor(White);
    screen.SetTitle(&title);
    screen.SetBook(&BuildBook(root, screen));

    // The reward panel of the buying mode; the game opens the book in view mode only.
    engine::GameObject& panel =
        ui::Rect(root, "RewardControl", {{0.5f, 0.0f}, {0.0f, 420.0f}, {900.0f, 260.0f}});
    // The group sits on the panel, so the four texts made under it can be shown or hidden
    // together.
    screen.SetRewardControl(&panel.AddComponent<engine::CanvasGroup>());
    engine::Text& reward =
        ui::Label(panel, "Reward", {{0.5f, 0.5f}, {-150.0f, 40.0f}, {300.0f, 90.0f}}, "", 70);
    engine::Text& tips =
        ui::Label(panel, "Tips", {{0.5f, 0.5f}, {150.0f, 40.0f}, {300.0f, 60.0f}}, "", 44);
    engine::Text& multiplier =
        ui::Label(panel, "Multiplier", {{0.5f, 0.5f}, {-150.0f, -60.0f}, {200.0f, 70.0f}}, "", 56);
    engine::Text& bigReward =
        ui::Label(panel, "BigReward", {{0.5f, 0.5f}, {150.0f, -60.0f}, {300.0f, 70.0f}}, "", 56);
    // The texts are made empty; this builder gives them a colour but no wording.
    for (engine::Text* text : {&reward, &tips, &multiplier, &bigReward}) {
        text->SetColor(Gold);
    }
    // Four arguments of one type: swapping two would still compile and put values in the wrong
    // places.
    screen.SetRewardTexts(&reward, &tips, &multiplier, &bigReward);

    engine::GameObject& buttonRoot =
        ui::Rect(root, "ButtonRoot", {{0.5f, 0.0f}, {0.0f, 260.0f}, {560.0f, 160.0f}});
    screen.SetButtonRoot(&buttonRoot.transform());
    screen.SetRewardedVideoButton(&AdvertButton(buttonRoot, ScreensNames::MultiplyButton,
                                                {{0.5f, 0.5f}, {}, {560.0f, 160.0f}}, "X3"));
    // Has the same anchor and position as ButtonRoot, 260 above the bottom edge, so the two cover
    // each other when both are active.
    screen.SetNextButton(&LabelledButton(root, ScreensNames::NextButton,
                                         {{0.5f, 0.0f}, {0.0f, 260.0f}, {460.0f, 140.0f}},
                                         ui::ButtonGreenSide, Word(NextKey)));
    screen.SetNoThanksButton(&LabelledButton(root, ScreensNames::NoThanksButton,
                                             {{0.5f, 0.0f}, {0.0f, 110.0f}, {420.0f, 100.0f}},
                                             ui::ButtonBlue, Word(NoThanksKey)));
    // Shown in view mode only, in place of the reward buttons.
    PlexaTools::UI::PlexaButton& close = LabelledButton(
        root, ScreensNames::CloseButton, {{0.5f, 0.0f}, {0.0f, 160.0f}, {420.0f, 130.0f}},
        ui::ButtonBlue, Word(CloseKey));
    // It spans 95 to 225 above the bottom edge, across both the no-thanks button (60 to 160) and
    // the next button (190 to 330), so it must not start out active beside them.
    close.gameObject().SetActive(false);
    screen.SetCloseButton(&close);
}

}  // namespace content
