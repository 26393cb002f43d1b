#include "tests/game/ui/controller/ControllerTestKit.h"

#include "framework/core/PlexaSaveData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace controller_test {
namespace {

class GameManagerCycleTest : public ControllerFixture {
protected:
    // The SDK's income reports as (amount, balance before, placement).
    std::vector<std::vector<std::string>> Incomes() const {
        std::vector<std::vector<std::string>> incomes;
        for (const engine::RecordedCall& call : sdk_.calls()) {
            if (call.call == "SoftCurrencyIncome") {
                incomes.push_back(call.arguments);
            }
        }
        return incomes;
    }
};

TEST_F(GameManagerCycleTest, FirstLaunchPaysStartingMoneyAndOpensTheStartScreen) {
    Boot();

    EXPECT_EQ(Save().GetMoney(), 50);
    EXPECT_FALSE(Save().IsFirstLoad());
    EXPECT_EQ(Save().LevelsBeforeShop(), 2);
    ASSERT_EQ(Incomes().size(), 1u);
    EXPECT_EQ(Incomes()[0], (std::vector<std::string>{"50", "0", "starting_money"}));
    EXPECT_EQ(screens_->startShows, 1);
    EXPECT_EQ(screens_->start->Day, 0);
    EXPECT_FALSE(screens_->start->IsVip);
    EXPECT_TRUE(manager_->IsInputEnabled());
    // No developer panel: one finger drives the game.
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    Tovik::SoundTovikger::SoundTovikger& sound = *Tovik::SoundTovikger::SoundTovikger::Instance();
    EXPECT_FLOAT_EQ(sound.MasterVolume(), GameManager::MasterVolume);
    EXPECT_FLOAT_EQ(sound.SfxVolume(), GameManager::SFXVolume);
    EXPECT_FLOAT_EQ(sound.BgmVolume(), GameManager::BGMVolume);
    // The scenery table waits behind the start screen.
    EXPECT_EQ(tables_->LoadedTableIdx(), static_cast<int>(TargetSetting::BaseBoxes));
}

TEST_F(GameManagerCycleTest, StartUpStopsWithoutTheGamesHud) {
    engine::Destroy(&hud_->gameObject());
    Boot();
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                              "HUD Manager used in project is NOT a VendelHudManager! PLS FIX!"));
    EXPECT_EQ(screens_->startShows, 0);
    EXPECT_TRUE(queue_->Customers().empty());
    EXPECT_EQ(manager_->CurrentComplexOrder(), nullptr);
}

TEST_F(GameManagerCycleTest, OnePartOrderRunsFromThePicksToTheNextStartScreen) {
    // Three customers a day: the next order is on the same queue day. A line of one, and the
    // second order is a boy's.
    ConfigureAuthored(R"({"_customersWithinOneDay": 3, "_customersQueueLength": 1})");
    int orders = 0;
    makeOrder_ = [this, &orders] {
        std::vector<CustomersOrder> parts;
        parts.push_back(level_test::LevelFixture::OrderOf({a_, a_, b_}));
        return ComplexOrder(++orders == 1 ? CustomerType::Girl : CustomerType::Boy,
                            std::move(parts));
    };
    Boot();
    screens_->ClickStart();
    Steps(1);
    ASSERT_TRUE(manager_->IsMenuBoardOpened());
    // Two distinct targets, two pages: A picked right, B answered with an item the catalogue
    // does not know, which takes B out of the part.
    EXPECT_EQ(board_->TargetItemId(), a_->Id());
    Pick();
    EXPECT_EQ(PlaysOf("_successPurchase"), 1u);
    EXPECT_EQ(taptic_->Count("success"), 1);
    ASSERT_EQ(board_->TargetItemId(), b_->Id());
    Pick(c_);
    EXPECT_EQ(PlaysOf("_wrongItem"), 1u);
    EXPECT_EQ(taptic_->Count("failure"), 1);
    EXPECT_FALSE(manager_->IsMenuBoardOpened());
    const CustomersOrder& part = Order().Orders()[0];
    EXPECT_TRUE(part.IsWrong());
    ASSERT_EQ(part.TargetItems()->size(), 2u);
    EXPECT_EQ((*part.TargetItems())[1].get(), a_);
    // The part's table and boxes were made with the picks: one box for A x2.
    EXPECT_EQ(tables_->LoadedTableIdx(), static_cast<int>(TargetSetting::Sorting));
    ASSERT_EQ(boxes_->BoxesCount(), 1);
    EXPECT_EQ(levelScript_.prepareInput, 1);
    EXPECT_EQ(levelScript_.prepareLevelToStart, 1);
    EXPECT_EQ(levelScript_.startLevel, 1);
    EXPECT_FALSE(manager_->IsLevelInProgress());

    StepFor(0.6);
    EXPECT_TRUE(manager_->IsLevelInProgress());
    EXPECT_EQ(levelScript_.levelStarted, 1);

    CompleteAllBoxes();
    EXPECT_EQ(levelScript_.prepareLevelToEnd, 1);
    ASSERT_NE(manager_->BoxForCustomer(), nullptr);
    ReactToPart();
    // A wrong part: the negative reaction; the last part asks for no interstitial here.
    EXPECT_EQ(sdk_.Count("IsInterstitialAvailable"), 0u);
    ASSERT_EQ(screens_->wellDoneShows, 1);
    EXPECT_EQ(screens_->wellDone.OrderForCustomer.get(), manager_->BoxForCustomer());
    EXPECT_FALSE(screens_->wellDone.Reward.has_value());
    TargetBox* box = manager_->BoxForCustomer();
    EXPECT_EQ(box->transform().localPosition(), (engine::Vector3{0.0f, 0.7f, -4.3f}));

    // Closing the last well-done screen parks the box and, without an advert and with the till
    // off, hands it over at once.
    RecordingScreens::Run(screens_->wellDoneClosed);
    EXPECT_EQ(sdk_.Count("IsInterstitialAvailable"), 1u);
    EXPECT_EQ(sdk_.Last("IsInterstitialAvailable")->arguments[0], "ad_interstitial_level");

    StepFor(0.1);
    // The hand-over: input off, one box handed with the part's own setting.
    EXPECT_FALSE(manager_->IsLevelInProgress());
    EXPECT_FALSE(manager_->IsInputEnabled());
    EXPECT_TRUE(manager_->FinishedOrders().empty());
    EXPECT_EQ(Customer().CurrentTargetSetting(), TargetSetting::Sorting);
    EXPECT_EQ(sdk_.Count("LevelComplete"), 1u);
    Customer().OnCarryFinish();
    StepFor(1.5);

    ASSERT_EQ(screens_->unlockShows, 1);
    EXPECT_TRUE(manager_->IsInputEnabled());
    EXPECT_TRUE(screens_->unlock.ShowProgress);
    EXPECT_EQ(screens_->unlock.OrdersCategory, OrdersCategory::Juice);
    const RewardControl::Input& reward = *screens_->unlock.Reward;
    EXPECT_EQ(reward.MoneyReward, 30);
    EXPECT_EQ(reward.Tips, 0);
    EXPECT_FALSE(reward.OfferRewardedVideo);
    reward.GetBaseReward(0.0f);
    EXPECT_EQ(Save().GetMoney(), 80);
    EXPECT_EQ(Incomes().back(), (std::vector<std::string>{"30", "50", "result"}));

    RecordingScreens::Run(screens_->unlockClosing);
    RecordingScreens::Run(screens_->unlockClosed);
    StepFor(0.1);
    EXPECT_EQ(sdk_.Last("IsInterstitialAvailable")->arguments[0], "ad_interstitial_shop");
    EXPECT_EQ(Save().CurrentLevel(), 1);
    EXPECT_EQ(Save().CurrentDay(), 1);
    EXPECT_EQ(Save().CompletedCommonLevels(), 1);
    EXPECT_NEAR(Save().NextOrderCategoryProgress(), 0.1001f, 1e-6f);
    EXPECT_EQ(screens_->startShows, 2);
    EXPECT_EQ(screens_->start->Day, 1);
    // The next order's customer is brought forward although the queue day stayed.
    EXPECT_EQ(Customer().CustomerType(), CustomerType::Boy);
}

}  // namespace
}  // namespace controller_test
