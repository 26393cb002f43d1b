/*
 * Plays orders through the controller fixture to the result screen and checks what follows: the
 * rate-us prompt, the mini shop or the shop advert, the saved counters and the next category.
 * Screens do not close by themselves here; a test runs the callbacks they recorded, unlockClosing
 * before unlockClosed, and the game goes on from there. Save values are therefore set while the
 * result screen is open, ahead of those callbacks. The remaining tests cover the reward without
 * the unlock screen, the store tab, the camera binding of a scenery table and the well-done
 * caption.
 */
#include "tests/game/ui/controller/ControllerTestKit.h"

#include "game/flow/SingleViewRoom.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace controller_test {
namespace {

/// A box that names what it holds, as the boxes of some level types do.
class DescribedBox : public TargetBox {
public:
    std::optional<std::string> Description() const override { return "crème brûlée"; }
};

class GameManagerResultTest : public ControllerFixture {
protected:
    // One order played from the start press to its open result screen.
    void PlayToResult() {
        StartAndPickAll();
        CompleteAllBoxes();
        ReactToPart();
        HandOverAndShowResult();
        // A failed ASSERT returns from this helper alone; the calling test carries on.
        ASSERT_GT(screens_->unlockShows, 0);
    }

    // Whether the last result asked for the shop interstitial.
    std::size_t ShopInterstitials() const {
        // Counts over the whole recorded log, so a test clears sdk_ first to narrow the count to
        // one result.
        std::size_t count = 0;
        for (const engine::RecordedCall& call : sdk_.calls()) {
            count += call.call == "IsInterstitialAvailable" && !call.arguments.empty() &&
                             call.arguments[0] == "ad_interstitial_shop"
                         ? 1
                         : 0;
        }
        return count;
    }
};

TEST_F(GameManagerResultTest, RateUsReplacesTheShopAdvertOnlyBeforeItsLevel) {
    // `_showRateUsAfterLevel` is 5 and the shop period 2.
    struct Case {
        const char* name;
        int level;
        int levelsBeforeShop;
        bool rateUs;
        int levelsBeforeShopAfter;
    };
    // In the first row level 4 is about to become 5, so the prompt wins although the shop is due,
    // and the countdown stays at 0. The second row counts 2 down to 1 and shows the advert. In the
    // third the shop is due, but the part's items belong to no category that could offer anything,
    // so the advert runs and the countdown goes on to -1.
    const Case cases[] = {
        {"level before the prompt", 4, 0, true, 0},
        {"countdown running", 5, 2, false, 1},
        {"shop due without offers", 6, 0, false, -1},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayToResult();
        // Overwrites what the orders of earlier rows left in the save, so each row starts from its
        // own numbers.
        Save().SetCurrentLevel(c.level);
        Save().SetLevelsBeforeShop(c.levelsBeforeShop);
        sdk_.Clear();
        // The screens' counters add up over the rows, hence the difference taken below.
        const int rateUsBefore = screens_->rateUsShows;
        RecordingScreens::Run(screens_->unlockClosing);
        RecordingScreens::Run(screens_->unlockClosed);
        EXPECT_EQ(screens_->shopShows, 0);
        EXPECT_EQ(Save().LevelsBeforeShop(), c.levelsBeforeShopAfter);
        EXPECT_EQ(screens_->rateUsShows - rateUsBefore, c.rateUs ? 1 : 0);
        EXPECT_EQ(ShopInterstitials(), c.rateUs ? 0u : 1u);
        // The counters advance only once the prompt or the advert is over.
        EXPECT_EQ(Save().CurrentLevel(), c.rateUs ? c.level : c.level + 1);
        if (c.rateUs) {
            RecordingScreens::Run(screens_->rateUsClosed);
            EXPECT_EQ(Save().CurrentLevel(), c.level + 1);
        }
    }
}

TEST_F(GameManagerResultTest, FullCategoryProgressUnlocksAndForcesTheNextCategory) {
    Boot();
    PlayToResult();
    ASSERT_EQ(screens_->unlock.OrdersCategory, OrdersCategory::Juice);
    // n = 10: 0.95 + 1 / 10 + 0.0001 reaches 1.
    Save().SetNextOrderCategoryProgress(0.95f);
    RecordingScreens::Run(screens_->unlockClosing);
    RecordingScreens::Run(screens_->unlockClosed);
    // The progress restarts from zero: the 0.0501 by which 1.0501 passes the limit is not carried
    // over.
    EXPECT_EQ(Save().NextOrderCategoryProgress(), 0.0f);
    EXPECT_TRUE(Save().IsOrdersCategoryUnlocked(OrdersCategory::Juice));
    EXPECT_EQ(Save().ForcedOrderCategory(), std::optional<OrdersCategory>(OrdersCategory::Juice));

    // The next finished order clears the forced category.
    StepFor(0.1);
    // Played only as far as the open result screen, so the forced category is gone before that
    // screen's closing callbacks run.
    PlayToResult();
    EXPECT_FALSE(Save().ForcedOrderCategory().has_value());
}

TEST_F(GameManagerResultTest, DueMiniShopOffersTheOrdersCategoryAndRestartsTheCountdown) {
    // A and B are toys; two toys for adverts are still locked.
    Item& d = Template("D", 4);
    Item& e = Template("E", 5);
    ItemsCategory entry;
    entry.SetCategory(ItemCategory::Toys);
    entry.SetFreeItems({TemplateLink<Item>(*a_), TemplateLink<Item>(*b_)});
    entry.SetItemsForAds({TemplateLink<Item>(d), TemplateLink<Item>(e)});
    // With A and B listed here the order resolves to the Toys category, which the shop needs to
    // find its offers.
    library_->Categories().push_back(std::move(entry));
    Boot();
    PlayToResult();
    // Level 5 is past the rate-us prompt, which would otherwise take the shop's place.
    Save().SetCurrentLevel(5);
    Save().SetLevelsBeforeShop(0);
    RecordingScreens::Run(screens_->unlockClosing);
    RecordingScreens::Run(screens_->unlockClosed);
    ASSERT_EQ(screens_->shopShows, 1);
    EXPECT_EQ(screens_->shop.Category, ItemCategory::Toys);
    EXPECT_EQ(screens_->shop.FirstItem.Item(), &d);
    ASSERT_TRUE(screens_->shop.SecondItem.has_value());
    EXPECT_EQ(screens_->shop.SecondItem->Item(), &e);
    // An opened shop puts the countdown back to the full period of 2, where a due shop without
    // offers lets it fall to -1.
    EXPECT_EQ(Save().LevelsBeforeShop(), 2);
    // The counters wait for the shop to close.
    EXPECT_EQ(Save().CurrentLevel(), 5);

    // Cleared while the shop is open, so the counts below cover just the purchase and the closing.
    sdk_.Clear();
    screens_->shop.BuyItemAction(screens_->shop.FirstItem, ItemCategory::Toys);
    EXPECT_EQ(Save().RecentlyPurchasedItems().count(d.Id()), 1u);
    EXPECT_NE(Save().GetItemAvailability(d.Id()), ItemAvailability::Locked);
    // Bought for an advert: the category's price step stays.
    EXPECT_EQ(Save().GetCostStepFor(ItemCategory::Toys), 0);
    ASSERT_EQ(sdk_.Count("ItemEvent"), 1u);
    EXPECT_EQ(sdk_.Last("ItemEvent")->arguments[1], "items");

    RecordingScreens::Run(screens_->shopClosed);
    EXPECT_EQ(ShopInterstitials(), 1u);
    EXPECT_EQ(Save().CurrentLevel(), 6);
}

TEST_F(GameManagerResultTest, WithoutTheUnlockScreenTheLastWellDoneScreenCarriesTheReward) {
    Configure(R"({"_isUnlockScreenEnabled": false})");
    Boot();
    StartAndPickAll();
    CompleteAllBoxes();
    ReactToPart();
    ASSERT_TRUE(screens_->wellDone.Reward.has_value());
    screens_->wellDone.Reward->GetBaseReward(0.5f);
    // Starting money 50, the order's 30, and 10 more for the argument 0.5; an argument of 0 pays
    // the 30 alone.
    EXPECT_EQ(Save().GetMoney(), 50 + 30 + 10);
    HandOverAndShowResult();
    EXPECT_EQ(screens_->unlockShows, 0);
    EXPECT_TRUE(manager_->IsInputEnabled());
    EXPECT_EQ(Save().CurrentLevel(), 1);
    // One start screen came from Boot and the second follows the hand-over directly, with no
    // result screen to close in between.
    EXPECT_EQ(screens_->startShows, 2);
}

TEST_F(GameManagerResultTest, StoreOpensOnTheFirstTabWithoutAPart) {
    Boot();
    // The part's items are not in the catalogue: no category.
    ASSERT_EQ(manager_->GetCurrentItemsCategory(), ItemCategory::None);
    screens_->start->StoreClicked();
    EXPECT_EQ(screens_->itemsShopShows, 1);
    // Without a category from the part, the tab falls back to the enum value 0.
    EXPECT_EQ(screens_->itemsShopTab, static_cast<ItemCategory>(0));
    EXPECT_TRUE(screens_->itemsShopViewMode);
}

TEST_F(GameManagerResultTest, ASceneryTableIsBoundWhenAPartPlaysOnIt) {
    SingleViewRoom& room = engine::GameObject::Create("Room")->AddComponent<SingleViewRoom>();
    tables_->SetRoom(engine::Ref(&room));
    // The part asks for the same setting as the scenery table loaded at boot, so that table is
    // reused and has to be bound without a fresh load.
    makeOrder_ = [this] {
        std::vector<CustomersOrder> parts;
        parts.push_back(level_test::LevelFixture::OrderOf({a_}, SortMode::OneItemOneBox,
                                                          TargetSetting::BaseBoxes));
        return ComplexOrder(CustomerType::Girl, std::move(parts));
    };
    Boot();
    ASSERT_EQ(tables_->LoadedTableIdx(), static_cast<int>(TargetSetting::BaseBoxes));
    Table* scenery = tables_->Table();
    // Rules out null, so the equality after the picks proves that a real camera was bound.
    ASSERT_NE(scenery->GameplayCamera(), nullptr);
    // Scenery only: the room keeps its binding.
    EXPECT_NE(room.Camera(), scenery->GameplayCamera());
    StartAndPickAll();
    // Same instance as before the picks, not an equal table loaded anew.
    EXPECT_EQ(tables_->Table(), scenery);
    EXPECT_EQ(room.Camera(), scenery->GameplayCamera());
    EXPECT_TRUE(manager_->IsLevelInProgress());
}

TEST_F(GameManagerResultTest, TheWellDoneCaptionIsTheBoxDescriptionInCapitals) {
    // The only box template given, so the part's box is one with a description for the caption.
    library_->SetTargetBoxes({TemplateLink<TargetBox>(BoxOf<DescribedBox>("Described", false))});
    Boot();
    StartAndPickAll();
    CompleteAllBoxes();
    ReactToPart();
    ASSERT_EQ(screens_->wellDoneShows, 1);
    // Letters beyond ASCII take their capitals too.
    EXPECT_EQ(screens_->wellDone.Caption, "CRÈME BRÛLÉE");
}

}  // namespace
}  // namespace controller_test
