/*
 * Builds the mini shop screen: a shade, a body with a title and two offer cards, and the close and
 * next buttons below. BuildOffer makes one card with everything its view needs, and is called
 * twice with a different place and different button names. The cards go to the screen as its first
 * and second item views. Titles and costs are left empty here, as the cards are built without
 * knowing their items.
 */
#include "content/screens/ScreensContent.h"
#include "content/screens/ScreensKit.h"

#include "game/ui/MiniShopScreen.h"
#include "game/ui/MiniShopScreenItemView.h"

#include "framework/ui/CurrencyPlexaButtonModule.h"
#include "framework/ui/RewardedVideoPlexaButtonModule.h"

namespace content {

namespace {

constexpr const char* NewItemsKey = "new_items";
constexpr const char* NoThanksKey = "no_thanks";
constexpr const char* NextKey = "next";
constexpr const char* FreeKey = "free";
// The analytics placement of money spent in the shop.
constexpr const char* SpendPlacement = "items";

// The two card backs, passed to SetBackColors in the order money, then video.
constexpr engine::Color MoneyBack{0.99f, 0.90f, 0.55f, 1.0f};
constexpr engine::Color VideoBack{0.70f, 0.85f, 1.0f, 1.0f};

// Builds one card under the parent, its centre x units from the parent's middle. The button names
// are passed in so that the two cards' buttons can be told apart when looked up by name.
ShopItemView& BuildOffer(engine::GameObject& parent, const char* name, float x, const char* buyName,
                         const char* adName) {
    using namespace screens;
    engine::GameObject& card = ui::Rect(parent, name, {{0.5f, 0.5f}, {x, 0.0f}, {420.0f, 620.0f}});
    auto& view = card.AddComponent<ShopItemView>();
    engine::Image& back = card.AddComponent<engine::Image>();
    view.SetBack(&back);
    view.SetBackColors(MoneyBack, VideoBack);
    engine::Text& title =
        ui::Label(card, "Title", {{0.5f, 1.0f}, {0.0f, -60.0f}, {400.0f, 80.0f}}, "", 44);
    title.SetColor(ui::TextColor);
    view.SetTitle(&title);
    engine::GameObject& icon =
        ui::Rect(card, "Icon", {{0.5f, 0.5f}, {0.0f, 40.0f}, {300.0f, 300.0f}});
    view.SetIconPlacement(icon.GetComponent<engine::RectTransform>());

    // One placement serves both the price button and the advert button, so they lie exactly on top
    // of each other and a card has room for one of them at a time.
    const ui::Placement buttonPlace{{0.5f, 0.0f}, {0.0f, 90.0f}, {340.0f, 130.0f}};
    PlexaTools::UI::PlexaButton& buy = ui::Button(card, buyName, buttonPlace, ui::ButtonGreenSide);
    // Cost and coin sit under a group of their own, so they can be faded together without touching
    // the button's face.
    engine::GameObject& content = ui::Stretched(buy.gameObject(), "Content");
    auto& contentGroup = content.AddComponent<engine::CanvasGroup>();
    engine::Text& cost =
        ui::Label(content, "Cost", {{0.5f, 0.5f}, {30.0f, 0.0f}, {220.0f, 110.0f}}, "", 56);
    cost.SetColor(White);
    engine::Image& coin =
        ui::Picture(content, "Coin", {{0.0f, 0.5f}, {60.0f, 0.0f}, {70.0f, 70.0f}}, Gold);
    // The price module lives on the button's own object and is fully wired before the view gets
    // it.
    auto& price = buy.gameObject().AddComponent<PlexaTools::UI::CurrencyPlexaButtonModule>();
    price.SetButton(&buy);
    price.SetCostText(&cost);
    price.SetIcon(&coin);
    price.SetPlacement(SpendPlacement);
    view.SetPurchaseButton(&price);
    view.SetButtonContent(&contentGroup, 0.5f);

    view.SetVideoButton(&AdvertButton(card, adName, buttonPlace, Word(FreeKey)));
    engine::GameObject& check =
        ui::Rect(card, "Bought", {{0.5f, 0.0f}, {0.0f, 90.0f}, {130.0f, 130.0f}});
    check.AddComponent<engine::Image>().SetColor(ui::ButtonGreen);
    view.SetBoughtCheckmark(&check.AddComponent<engine::CanvasGroup>());
    // The checkmark has the same centre as the two buttons, so it starts inactive to keep it off
    // them.
    check.SetActive(false);
    return view;
}

}  // namespace

void BuildMiniShopScreen(engine::Scene& /*scene*/) {
    using namespace screens;
    auto& screen = Screen<MiniShopScreen>("MiniShopScreen");
    engine::GameObject& root = screen.gameObject();
    screen.SetShade(&ShadeGroup(root));

    engine::GameObject& body =
        ui::Rect(root, "Body", {{0.5f, 0.5f}, {0.0f, 80.0f}, {980.0f, 900.0f}});
    screen.SetBody(body.GetComponent<engine::RectTransform>());
    engine::Text& title = ui::Label(body, "Title", {{0.5f, 1.0f}, {0.0f, -60.0f}, {900.0f, 120.0f}},
                                    Word(NewItemsKey), 80);
    title.SetColor(White);
    screen.SetTitle(&title);
    // Cards of 420 at -230 and 230 leave a gap of 40 between them and 50 to either edge of the
    // body's 980.
    screen.SetFirstItemView(&BuildOffer(body, ScreensNames::FirstOffer, -230.0f,
                                        ScreensNames::BuyButton1, ScreensNames::AdBuyButton1));
    screen.SetSecondItemView(&BuildOffer(body, ScreensNames::SecondOffer, 230.0f,
                                         ScreensNames::BuyButton2, ScreensNames::AdBuyButton2));

    // Filled by LabelledButton through the pointer. The button is made in a statement of its own
    // because the order in which arguments are evaluated isn't fixed: nested in SetCloseButton,
    // the label could be read while still null.
    engine::Text* closeLabel = nullptr;
    PlexaTools::UI::PlexaButton& close = LabelledButton(
        root, ScreensNames::CloseButton, {{0.5f, 0.0f}, {0.0f, 300.0f}, {460.0f, 120.0f}},
        ui::ButtonBlue, Word(NoThanksKey), &closeLabel);
    screen.SetCloseButton(&close, closeLabel);
    // Same anchor and position as the close button, so the two overlap when both are active.
    screen.SetNextButton(&LabelledButton(root, ScreensNames::NextButton,
                                         {{0.5f, 0.0f}, {0.0f, 300.0f}, {460.0f, 140.0f}},
                                         ui::ButtonGreenSide, Word(NextKey)));
}

}  // namespace content
