/*
 * Opens the items shop screen in both of its modes and checks the page it starts on, the parts it
 * shows and when it accepts input. View mode is a plain book with a close button; the other mode
 * adds the reward controls and closes through the no-thanks button. The fixture's Show opens a
 * screen and counts its closings, and the tests then step time to points just before and just
 * after an animation's end. That makes the animation timings part of what is checked.
 */
#include "game/ui/ItemsShopScreen.h"

#include "tests/game/ui/screens2/Screens2Kit.h"

#include "framework/ui/PlexaButton.h"
#include "framework/ui/TabPage.h"
#include "framework/ui/TabsControl.h"

#include <gtest/gtest.h>

#include <string>

namespace screens2_test {
namespace {

using PlexaTools::BackButtonPressedEventResult;
using PlexaTools::UI::PlexaButton;
namespace Names = content::ScreensNames;

class ItemsShopScreenTest : public Screens2Fixture {
protected:
    // Opens the screen and steps one frame before looking it up as the current one. The close
    // callback raises the counter, so a test can see both that the screen closed and how often.
    ItemsShopScreen& Show(ItemCategory startingTab, bool viewMode) {
        ItemsShopScreen::Input input;
        input.StartingTab = startingTab;
        input.IsViewMode = viewMode;
        // With no tips and a multiplier of 3, the reward screen has to show X3 and 40 * 3 = 120.
        input.Reward = 40;
        input.Tips = 0;
        input.Multiplier = 3;
        ItemsShopScreen::Show(input, [this](const ItemsShopScreen::Result&) { ++closed; });
        StepFor(Frame);
        ItemsShopScreen* screen = Current<ItemsShopScreen>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    // Tab buttons are numbered from 0, like the pages, so tab 3 opens the page with index 3.
    static std::string Tab(int index) { return Names::TabPrefix + std::to_string(index); }

    int closed = 0;
};

TEST_F(ItemsShopScreenTest, OpensOnTheFirstPageListingTheStartingCategory) {
    struct Case {
        const char* name;
        ItemCategory category;
        int tab;
    };
    // Several categories may share one page, and a category without a page falls back to the first
    // one.
    const Case cases[] = {
        {"fruits", ItemCategory::Fruits, 0},
        {"vegetables share the fruit page", ItemCategory::Veges, 0},
        {"liquids", ItemCategory::Liquids, 6},
        {"horror donuts", ItemCategory::HorrorDonuts, 13},
        {"no order part running", ItemCategory::None, 0},
        {"a category no page lists", ItemCategory::Money, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        ItemsShopScreen& screen = Show(c.category, true);
        ASSERT_NE(screen.Book(), nullptr);
        EXPECT_EQ(screen.Book()->SelectedIdx(), c.tab);
        // Lets the book finish growing in; until then its pages are not shown.
        StepFor(1.0);
        EXPECT_TRUE(Active(Named<PlexaTools::UI::TabPage>("Page" + std::to_string(c.tab))));
        // Picks some page other than the expected one, to show that the rest are hidden: Page1
        // when page 0 is expected, otherwise Page0.
        EXPECT_FALSE(Active(Named<PlexaTools::UI::TabPage>(c.tab == 0 ? "Page1" : "Page0")));
    }
}

TEST_F(ItemsShopScreenTest, ViewModeShowsOnlyTheBookAndTheCloseButton) {
    ItemsShopScreen& screen = Show(ItemCategory::Fruits, true);
    EXPECT_TRUE(screen.IsViewMode());
    EXPECT_FALSE(Active(Named<engine::CanvasGroup>("RewardControl")));
    EXPECT_FALSE(Active(Named<PlexaButton>(Names::MultiplyButton)));
    EXPECT_FALSE(Active(Named<PlexaButton>(Names::NoThanksButton)));
    EXPECT_FALSE(Active(Named<PlexaButton>(Names::NextButton)));
    EXPECT_TRUE(Active(Named<PlexaButton>(Names::CloseButton)));
    // The book grows in from 0.3 s for 0.5 s; only then does the screen take input.
    EXPECT_FALSE(Active(screen.Book()));
    // Lands inside the growth, between 0.3 s and 0.8 s: the book can be seen, but input is still
    // off and the back key is swallowed.
    StepFor(0.5);
    EXPECT_TRUE(Active(screen.Book()));
    EXPECT_FALSE(screen.IsInputActive());
    EXPECT_EQ(PressBack(screen), BackButtonPressedEventResult::Suppress);
    // Brings the total past 0.8 s, the end of the growth.
    StepFor(0.375);
    EXPECT_TRUE(screen.IsInputActive());

    // Another tab's click turns the page.
    Click(Named<PlexaButton>(Tab(3)));
    EXPECT_EQ(screen.Book()->SelectedIdx(), 3);
}

TEST_F(ItemsShopScreenTest, CloseButtonAndBackKeyCloseTheViewModeBook) {
    struct Case {
        const char* name;
        bool backKey;
    };
    const Case cases[] = {{"close button", false}, {"back key", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The counter belongs to the fixture and outlives the restart, so each row clears it.
        closed = 0;
        ItemsShopScreen& screen = Show(ItemCategory::Fruits, true);
        StepFor(1.0);
        if (c.backKey) {
            EXPECT_EQ(PressBack(screen), BackButtonPressedEventResult::Hold);
        } else {
            Click(Named<PlexaButton>(Names::CloseButton));
        }
        // Input goes off as soon as closing begins, while the close callback comes more than 0.5 s
        // and at most about 1 s later.
        EXPECT_FALSE(screen.IsInputActive());
        StepFor(0.5);
        EXPECT_EQ(closed, 0);
        StepFor(0.5);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(Current<ItemsShopScreen>(), nullptr);
    }
}

TEST_F(ItemsShopScreenTest, OutsideViewModeTheBackKeyWaitsForTheNoThanksButton) {
    ItemsShopScreen& screen = Show(ItemCategory::Fruits, false);
    EXPECT_TRUE(Active(Named<engine::CanvasGroup>("RewardControl")));
    EXPECT_EQ(Named<engine::Text>("Multiplier")->text(), "X3");
    EXPECT_EQ(Named<engine::Text>("BigReward")->text(), "120");
    // Tips of 0 hide their label instead of showing a zero.
    EXPECT_FALSE(Active(Named<engine::Text>("Tips")));
    EXPECT_FALSE(Active(Named<PlexaButton>(Names::CloseButton)));
    // The no-thanks button fades in 3 s after the advert button (at 0.3 s).
    StepFor(3.125);
    EXPECT_EQ(PressBack(screen), BackButtonPressedEventResult::Suppress);
    // The button is due at 0.3 + 3 = 3.3 s. The first press comes shortly before that and is
    // swallowed; this step passes it, and the next press closes the screen.
    StepFor(0.25);
    EXPECT_EQ(PressBack(screen), BackButtonPressedEventResult::Hold);
    StepFor(1.5);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace screens2_test
