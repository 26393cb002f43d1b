/*
 * Opens the mini shop with one or two offers and checks the cards, the payments and the ways to
 * leave. An offer with a price above 0 is bought with money, and one with price 0 by watching an
 * advert. Each purchase runs the input's action, which the fixture collects in a list, while the
 * money is read from the save. The first purchase replaces the close button with the next button,
 * and the back key follows whichever of them is in use. Balance and SDK must be set up before the
 * screen opens or the buttons are tapped.
 */
#include "game/ui/MiniShopScreen.h"

#include "tests/framework/app/RecordingTaptic.h"
#include "tests/game/ui/screens2/Screens2Kit.h"

#include "game/flow/GameSaveData.h"
#include "game/items/Item.h"

#include "framework/ui/CurrencyPlexaButtonModule.h"
#include "framework/ui/PlexaButton.h"

#include "engine/core/Log.h"
#include "engine/services/SdkRecorder.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace screens2_test {
namespace {

using PlexaTools::BackButtonPressedEventResult;
using PlexaTools::test::RecordingTaptic;
using PlexaTools::UI::PlexaButton;
namespace Names = content::ScreensNames;

// Holds the two items on offer and records what the screen reports: the purchases in order and the
// number of closings.
class MiniShopScreenTest : public Screens2Fixture {
protected:
    // The base set-up comes first because the item templates are created in the engine it starts.
    void SetUp() override {
        Screens2Fixture::SetUp();
        MakeItems();
    }

    // Catalogue templates of the offered items; a relaunch clears them with the engine.
    void MakeItems() {
        apple = &MakeTemplate("Apple", "0b6f3c4e-1d2a-4e5f-9a8b-7c6d5e4f3a21");
        pear = &MakeTemplate("Pear", "1c7a4d5f-2e3b-4f6a-8b9c-0d1e2f3a4b52");
    }

    // Each item gets a fixed id and a name that doubles as the title shown on its card.
    static Item& MakeTemplate(const std::string& name, const char* id) {
        engine::GameObject& go = *engine::GameObject::CreateTemplate(name);
        Item& item = go.AddComponent<Item>();
        item.SetIdText(id);
        item.SetItemName(name);
        return item;
    }

    // Starts a clean run within one test. The templates are made again after the restart, since
    // the old pointers died with the engine, and the records of the previous row are dropped.
    void Relaunch(const std::string& settings = "{}") {
        Restart(settings);
        MakeItems();
        bought.clear();
        closed = 0;
    }

    // The price picks the kind of offer, so MakeInput(120, 0) gives an apple for 120 and a pear
    // for an advert. Without the second offer its field stays at the default and secondPrice is
    // unused.
    MiniShopScreen::Input MakeInput(int firstPrice, int secondPrice, bool withSecond = true) {
        MiniShopScreen::Input input;
        input.Category = ItemCategory::Fruits;
        input.FirstItem = ItemsLibrary::ItemForSale(apple, firstPrice);
        if (withSecond) {
            input.SecondItem = ItemsLibrary::ItemForSale(pear, secondPrice);
        }
        // Writes to the fixture's list, so the fixture has to outlive the screen that holds this
        // action.
        input.BuyItemAction = [this](const MiniShopScreen::BoughtItemOutput& output) {
            bought.push_back(output);
        };
        return input;
    }

    // Steps one frame so that the requested screen is open before it is looked up, and counts
    // closings through the callback.
    MiniShopScreen& Show(const MiniShopScreen::Input& input) {
        MiniShopScreen::Show(input, [this](const MiniShopScreen::Result&) { ++closed; });
        StepFor(Frame);
        MiniShopScreen* screen = Current<MiniShopScreen>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    static void SetMoney(std::int64_t money) { GameSaveData::Instance().SetMoney(money, "test"); }

    // Point into the current engine run and are renewed by MakeItems after each relaunch.
    Item* apple = nullptr;
    Item* pear = nullptr;
    std::vector<MiniShopScreen::BoughtItemOutput> bought;
    int closed = 0;
    // Without a HUD, sound or haptics the buttons and switches note what they miss.
    engine::LogCapture quiet;
};

TEST_F(MiniShopScreenTest, OffersShapeTheCardsAndWhenTheCloseButtonWakes) {
    struct Case {
        const char* name;
        std::int64_t money;
        int firstPrice;
        int secondPrice;
        bool withSecond;
        bool secondShown;
        bool fastClose;
        bool firstFaded;
        bool loseText;
    };
    // A money offer the player cannot pay, such as 100 with 50 in hand, fades its card and lets
    // the close button in early. An advert offer needs no money, so a balance of 0 causes neither.
    // A single offer changes only the text of the close button.
    const Case cases[] = {
        {"money and advert offers, affordable", 500, 100, 0, true, true, false, false, false},
        {"money offer out of reach", 50, 100, 0, true, true, true, true, false},
        {"advert offer with no money", 0, 0, 0, true, true, false, false, false},
        {"single offer", 500, 100, 0, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        SetMoney(c.money);
        MiniShopScreen& screen = Show(MakeInput(c.firstPrice, c.secondPrice, c.withSecond));
        EXPECT_EQ(screen.TotalItems(), c.withSecond ? 2 : 1);
        EXPECT_EQ(screen.IsFastClose(), c.fastClose);
        EXPECT_TRUE(Active(Named<ShopItemView>(Names::FirstOffer)));
        EXPECT_EQ(Active(Named<ShopItemView>(Names::SecondOffer)), c.secondShown);
        EXPECT_EQ(Named<engine::Text>("Title", Names::FirstOffer)->text(), "Apple");

        // Exactly one of the card's two buy buttons is shown, chosen by the price.
        const bool firstForMoney = c.firstPrice > 0;
        EXPECT_EQ(Active(Named<PlexaButton>(Names::BuyButton1)), firstForMoney);
        EXPECT_EQ(Active(Named<PlexaButton>(Names::AdBuyButton1)), !firstForMoney);
        const engine::CanvasGroup* content =
            Named<engine::CanvasGroup>("Content", Names::BuyButton1);
        ASSERT_NE(content, nullptr);
        EXPECT_FLOAT_EQ(content->alpha(), c.firstFaded ? 0.5f : 1.0f);

        const engine::Text* closeLabel = Named<engine::Text>("Label", Names::CloseButton);
        EXPECT_EQ(closeLabel->text() == MiniShopScreen::SingleItemText, c.loseText);

        // The close button takes clicks once its fade starts: 0.3 s or 1.3 s after opening.
        PlexaButton* close = Named<PlexaButton>(Names::CloseButton);
        EXPECT_FALSE(Active(Named<PlexaButton>(Names::NextButton)));
        // Still short of 0.3 s, so the button is off in all rows and the back key is swallowed
        // with it.
        StepFor(0.125);
        EXPECT_FALSE(close->interactable());
        EXPECT_EQ(PressBack(screen), BackButtonPressedEventResult::Suppress);
        // Now between 0.3 s and 1.3 s, where only the row with the fast close has a working
        // button.
        StepFor(0.25);
        EXPECT_EQ(close->interactable(), c.fastClose);
        // Past 1.3 s, when the slower rows have caught up.
        StepFor(1.0);
        EXPECT_TRUE(close->interactable());
        EXPECT_EQ(closed, 0);
    }
}

TEST_F(MiniShopScreenTest, BuyingBothOffersReportsEachAndSwapsCloseForNextOnce) {
    // Created before the screen opens, so the haptic calls made by the purchases are recorded.
    RecordingTaptic& taptic =
        engine::GameObject::Create("Haptics")->AddComponent<RecordingTaptic>();
    StartSdk(engine::RewardedOutcome::Watched);
    SetMoney(300);
    Show(MakeInput(120, 0));
    // Waits for the opening animations to end, so that the taps reach buttons already in place.
    StepFor(2.0);

    Click(Named<PlexaButton>(Names::BuyButton1));
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].BoughtItemData.Item(), apple);
    EXPECT_EQ(bought[0].BoughtItemData.Price(), 120);
    EXPECT_EQ(bought[0].ItemCategory, ItemCategory::Fruits);
    // 300 - 120 = 180. The advert purchase further down must leave this balance alone.
    EXPECT_EQ(GameSaveData::Instance().GetMoney(), 180);
    EXPECT_EQ(taptic.Count("success"), 1);
    // The same button is checked again after the second purchase, to show that the swap from close
    // to next is not undone or repeated.
    PlexaButton* next = Named<PlexaButton>(Names::NextButton);
    EXPECT_TRUE(Active(next));
    // The close button needs a moment to leave, so its absence is checked after a wait and not
    // straight after the tap.
    StepFor(0.5);
    EXPECT_FALSE(Active(Named<PlexaButton>(Names::CloseButton)));

    // The advert offer is paid by a watched advert of one real second.
    Click(Named<PlexaButton>(Names::AdBuyButton2));
    StepFor(1.25);
    ASSERT_EQ(bought.size(), 2u);
    EXPECT_EQ(bought[1].BoughtItemData.Item(), pear);
    EXPECT_EQ(bought[1].BoughtItemData.Price(), 0);
    EXPECT_EQ(GameSaveData::Instance().GetMoney(), 180);
    // TotalItems counts the offers still unsold: 2 at the start, 0 once both are bought.
    EXPECT_EQ(Current<MiniShopScreen>()->TotalItems(), 0);
    EXPECT_TRUE(Active(next));
    EXPECT_EQ(taptic.Count("success"), 2);

    // A bought card cannot be bought again.
    Click(Named<PlexaButton>(Names::BuyButton1));
    EXPECT_EQ(bought.size(), 2u);

    Click(next);
    StepFor(1.0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Current<MiniShopScreen>(), nullptr);
}

TEST_F(MiniShopScreenTest, EachBuyButtonTakesOneTap) {
    StartSdk(engine::RewardedOutcome::Watched);
    SetMoney(500);
    Show(MakeInput(120, 0));
    StepFor(2.0);
    // A price button authored for repeat purchases would charge on every tap it gets.
    auto* price = Named<PlexaTools::UI::CurrencyPlexaButtonModule>(Names::BuyButton1);
    ASSERT_NE(price, nullptr);
    // With the button's own limit switched off, the screen itself has to stop further taps from
    // charging again.
    price->SetIsOneTimePurchase(false);
    PlexaButton* buy = Named<PlexaButton>(Names::BuyButton1);
    PlexaButton* advert = Named<PlexaButton>(Names::AdBuyButton2);

    // Taps in the same frame, and while the bought button still bounces away.
    Click(buy);
    // Three taps in all, two in one frame and one 0.125 s later, must charge once: 500 - 120 =
    // 380.
    Click(buy);
    StepFor(0.125);
    Click(buy);
    EXPECT_EQ(bought.size(), 1u);
    EXPECT_EQ(GameSaveData::Instance().GetMoney(), 380);

    // Created after the money purchase and before the first advert tap, so it counts just the
    // adverts of this offer.
    const engine::SdkRecorder sdk;
    Click(advert);
    // The advert plays one real second; the second tap comes inside the 0.3 s bounce.
    StepFor(1.1);
    ASSERT_EQ(bought.size(), 2u);
    // The second tap is worth testing only while the button is still on screen; were it gone
    // already, the checks below would pass without proving anything.
    ASSERT_TRUE(Active(advert));
    Click(advert);
    // Long enough for a second advert to play to its end and pay out, had one been started.
    StepFor(1.25);
    EXPECT_EQ(sdk.Count("ShowRewarded"), 1u) << "a bought advert offer shows no second advert";
    EXPECT_EQ(bought.size(), 2u);
    EXPECT_EQ(GameSaveData::Instance().GetMoney(), 380);
}

TEST_F(MiniShopScreenTest, AnOfferOutOfReachOnlyComplains) {
    RecordingTaptic& taptic =
        engine::GameObject::Create("Haptics")->AddComponent<RecordingTaptic>();
    // 40 against a price of 100. The tap may cause a failure buzz, but no purchase, no charge and
    // no swap of the bottom buttons.
    SetMoney(40);
    Show(MakeInput(100, 0));
    StepFor(2.0);
    Click(Named<PlexaButton>(Names::BuyButton1));
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(taptic.Count("failure"), 1);
    EXPECT_EQ(GameSaveData::Instance().GetMoney(), 40);
    EXPECT_TRUE(Active(Named<PlexaButton>(Names::BuyButton1)));
    EXPECT_TRUE(Active(Named<PlexaButton>(Names::CloseButton)));
    EXPECT_FALSE(Active(Named<PlexaButton>(Names::NextButton)));
}

TEST_F(MiniShopScreenTest, BackKeyClosesOnceTheCloseButtonIsUp) {
    SetMoney(500);
    MiniShopScreen& screen = Show(MakeInput(100, 0));
    StepFor(2.0);
    EXPECT_EQ(PressBack(screen), BackButtonPressedEventResult::Hold);
    // The first press has already started the closing, so the second is swallowed and the callback
    // still runs just once.
    EXPECT_EQ(PressBack(screen), BackButtonPressedEventResult::Suppress);
    StepFor(0.5);
    // The result is reported only when the closing animation is over, somewhere between 0.5 s and
    // 1 s after the press.
    EXPECT_EQ(closed, 0);
    StepFor(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(bought.empty());
}

TEST_F(MiniShopScreenTest, BackKeyAfterAPurchaseClosesAsTheNextButtonDoes) {
    struct Case {
        const char* name;
        double buyAfter;  // seconds after opening
    };
    // The offer is affordable, so the close button would fade in at 1.3 s. Buying at 0.25 s comes
    // before that, and the button must not turn up later beside the next button.
    const Case cases[] = {
        {"bought before the close button faded in", 0.25},
        {"bought once the close button was up", 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        SetMoney(500);
        MiniShopScreen& screen = Show(MakeInput(100, 0));
        StepFor(c.buyAfter);
        Click(Named<PlexaButton>(Names::BuyButton1));
        ASSERT_EQ(bought.size(), 1u);
        // Lets the swap settle, so that the back key is pressed with just the next button showing.
        StepFor(0.5);
        ASSERT_FALSE(Active(Named<PlexaButton>(Names::CloseButton)));
        ASSERT_TRUE(Active(Named<PlexaButton>(Names::NextButton)));

        EXPECT_EQ(PressBack(screen), BackButtonPressedEventResult::Hold);
        StepFor(1.0);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(Current<MiniShopScreen>(), nullptr);
    }
}

TEST_F(MiniShopScreenTest, BannerLiftsThePanelAndBothBottomButtons) {
    // Shared by both passes, so the heights measured first and the widgets checked later match by
    // index.
    const char* const lifted[] = {"Body", Names::CloseButton, Names::NextButton};
    // Heights without a banner, measured from the live layout so that the test does not depend on
    // authored numbers.
    std::vector<float> authored;
    SetMoney(500);
    Show(MakeInput(100, 0));
    for (const char* name : lifted) {
        authored.push_back(Named<engine::RectTransform>(name)->anchoredPosition().y);
    }
    // The screen must be opened afresh with the banner on. Only the heights are carried over; the
    // widgets are looked up again by name in the new run.
    Relaunch(R"({"_bannerEnabled":true})");
    SetMoney(500);
    Show(MakeInput(100, 0));
    for (std::size_t i = 0; i < authored.size(); ++i) {
        SCOPED_TRACE(lifted[i]);
        // All three must rise by the same amount, which keeps their distances to each other
        // unchanged above the banner.
        EXPECT_FLOAT_EQ(Named<engine::RectTransform>(lifted[i])->anchoredPosition().y,
                        authored[i] + MiniShopScreen::BannerLift);
    }
}

}  // namespace
}  // namespace screens2_test
