/*
 * Boots a game manager over recording doubles and checks how it pays, reports money, restarts
 * parts, aborts orders and hands finished boxes over. Settings, order makers and table templates
 * are set before Boot, so that the boot picks them up. After that a test moves time with Steps and
 * StepFor. Screens do not close by themselves here: the recording screens hold the callbacks, and
 * the test runs them with RecordingScreens::Run when the player would have acted. Results are read
 * from the save, the recorded SDK calls and the counters of the scripted level.
 */
#include "tests/game/ui/controller/ControllerTestKit.h"

#include "framework/core/PlexaSaveData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Sdk.h"
#include "engine/services/SdkSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace controller_test {
namespace {

/// A composer that keeps the part as ordered and remembers the picks.
class KeepingComposer : public MenuComposer {
public:
    // Both statics below exist because the board builds the composer through a registered factory,
    // so a test has no instance to set up or inspect directly.
    explicit KeepingComposer(CustomersOrder& part) : MenuComposer(part) {}
    bool ReplaceTargetsWithSelection() const override { return false; }
    int TotalPagesFor(const Item& target) const override { return pages(target); }
    // Set this before a composer is asked for its pages, since calling an empty std::function
    // throws.
    static inline std::function<int(const Item&)> pages;
    // Does not own the composer. The unique_ptr handed to the factory's caller does, so the
    // pointer is good only while that owner keeps it.
    static inline KeepingComposer* last = nullptr;
};

// Adds a view of the soft-currency reports to the controller fixture, so tests can compare them as
// plain text.
class GameManagerRulesTest : public ControllerFixture {
protected:
    // Flattens each recorded income or outcome call into its name and arguments parted by spaces,
    // in the order recorded, and skips other SDK calls. Arguments 20, 50 and result give
    // "SoftCurrencyIncome 20 50 result".
    std::vector<std::string> CurrencyCalls() const {
        std::vector<std::string> calls;
        for (const engine::RecordedCall& call : sdk_.calls()) {
            if (call.call == "SoftCurrencyIncome" || call.call == "SoftCurrencyOutcome") {
                std::string line = call.call;
                for (const std::string& argument : call.arguments) {
                    line += " " + argument;
                }
                calls.push_back(line);
            }
        }
        return calls;
    }
};

TEST_F(GameManagerRulesTest, ComposerThatKeepsTheTargetsOnlyRemembersThePicks) {
    // A gets no page; B one.
    KeepingComposer::pages = [this](const Item& target) { return &target == a_ ? 0 : 1; };
    MenuBoard::RegisterComposer(TargetSetting::Sorting, [](CustomersOrder& part) {
        auto composer = std::make_unique<KeepingComposer>(part);
        // The address is taken before the move below, which leaves the local pointer null.
        KeepingComposer::last = composer.get();
        return std::unique_ptr<MenuComposer>(std::move(composer));
    });
    Boot();
    screens_->ClickStart();
    Steps(1);
    ASSERT_TRUE(manager_->IsMenuBoardOpened());
    // A has no page to pick from, so the board opens straight on B.
    EXPECT_EQ(board_->TargetItemId(), b_->Id());
    KeepingComposer* composer = KeepingComposer::last;
    // Kept as a copy, so the id handed to the event stays the same whatever the handlers do to the
    // board's current target.
    const engine::Guid required = board_->TargetItemId();
    board_->ItemSelected.Raise(required, c_->Id(), MenuBoardPageStatus::MainItem);
    EXPECT_EQ(composer->PreviousSelectedItemId(), c_->Id());
    Steps(1);
    EXPECT_FALSE(manager_->IsMenuBoardOpened());
    EXPECT_EQ(PlaysOf("_successPurchase"), 1u);
    EXPECT_EQ(PlaysOf("_wrongItem"), 0u);
    // C was picked where B was asked for. Because the composer keeps the targets, the mismatch
    // neither marks the part as wrong nor changes how many target items it has.
    const CustomersOrder& part = Order().Orders()[0];
    EXPECT_FALSE(part.IsWrong());
    EXPECT_EQ(part.TargetItems()->size(), 3u);
    EXPECT_EQ(boxes_->BoxesCount(), 2);
}

TEST_F(GameManagerRulesTest, OnlyMoneyWithAChangeAndAPlacementIsReported) {
    Boot();
    sdk_.Clear();
    struct Case {
        const char* name;
        int currency;
        std::int64_t value;
        const char* placement;
        const char* reported;  // empty: nothing
    };
    // The rows share one save and must run in this order. Currency 0 starts at 50, so setting 70
    // reports 20 gained on top of 50; setting 40 then reports 30 spent out of 70; setting 40 again
    // changes nothing.
    const Case cases[] = {
        {"income", 0, 70, "result", "SoftCurrencyIncome 20 50 result"},
        {"outcome", 0, 40, "shop", "SoftCurrencyOutcome 30 70 shop"},
        {"no change", 0, 40, "shop", ""},
        {"no placement", 0, 90, "", ""},
        {"other currency", 1, 500, "result", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdk_.Clear();
        // The value is the new balance, not the change. The report carries the difference, then
        // the balance before it, then the placement.
        PlexaTools::PlexaSaveData::Instance().SetCurrency(c.currency, c.value, c.placement);
        const std::vector<std::string> calls = CurrencyCalls();
        if (std::string(c.reported).empty()) {
            EXPECT_TRUE(calls.empty());
        } else {
            EXPECT_EQ(calls, std::vector<std::string>{c.reported});
        }
    }
}

TEST_F(GameManagerRulesTest, RewardFollowsTheLevelTheKindAndWrongParts) {
    // Level 2 is the only VIP level.
    Configure(R"({"_vipLevelsOnLaunch": 0, "_vipLevelPeriod": 1000})");
    Boot();
    struct Case {
        const char* name;
        int level;
        bool wrong;
        int money;
        int tips;
        bool offer;
    };
    // The first level pays less than a common one and has no video offer. A VIP level pays 300
    // without tips or offer. A wrong part costs the tips but leaves the money and the offer as
    // they were.
    const Case cases[] = {
        {"first level", 0, false, 30, 10, false},
        {"common level", 1, false, 100, 10, true},
        {"vip level", 2, false, 300, 0, false},
        {"wrong part", 3, true, 100, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save().SetCurrentLevel(c.level);
        // Reloads the order for the level just set, so one boot serves all the rows.
        manager_->LoadComplexOrder(true);
        // Order() gives read-only access, hence the cast. The mark is set after the load so that
        // it lands on the order the reward is worked out from.
        const_cast<ComplexOrder&>(Order()).Orders()[0].SetIsWrong(c.wrong);
        const RewardControl::Input reward = manager_->CalculateLevelReward();
        EXPECT_EQ(reward.MoneyReward, c.money);
        EXPECT_EQ(reward.Tips, c.tips);
        // The multiplier is filled in even for the rows that offer no video.
        EXPECT_EQ(reward.Multiplier, 3);
        EXPECT_EQ(reward.OfferRewardedVideo, c.offer);
    }
}

// The base reward counts as one share, so a multiplier of 3 leaves two shares for the extra: (3 -
// 1) * (100 + 10) = 220. The base is not collected in this test, so the balance grows by the extra
// alone.
TEST_F(GameManagerRulesTest, ExtraRewardPaysTheMultiplierLessOneTimesTheWholeReward) {
    // Both values are stored before Boot, so the game starts as a returning player on common level
    // 4.
    Save().SetIsFirstLoad(false);
    Save().SetCurrentLevel(4);
    Boot();
    // Read from the save because the balance before the payment is also part of the expected
    // report.
    const std::int64_t before = Save().GetMoney();
    const RewardControl::Input reward = manager_->CalculateLevelReward();
    ASSERT_EQ(reward.MoneyReward + reward.Tips, 110);
    sdk_.Clear();
    reward.GetExtraReward();
    EXPECT_EQ(Save().GetMoney(), before + 220);
    // Money and tips go out as one payment with one report, and the placement carries the
    // multiplier.
    ASSERT_EQ(CurrencyCalls().size(), 1u);
    EXPECT_EQ(CurrencyCalls()[0],
              "SoftCurrencyIncome 220 " + std::to_string(before) + " result_x3");
}

TEST_F(GameManagerRulesTest, VipDeclineMovesToTheNextLevelOnTheSameDay) {
    // Levels 0 and 1 are VIP: the decline of one VIP order brings the next VIP order.
    Configure(R"({"_vipLevelsOnLaunch": 2, "_vipLevelPeriod": 1000, "_freeVipLevels": 0})");
    Boot();
    ASSERT_TRUE(screens_->start->IsVip);
    EXPECT_TRUE(screens_->start->OfferRewardedVideo);
    // Boot has already made levels, so only growth beyond this count shows that the new order
    // loaded one.
    const int madeBefore = levelScript_.made;
    screens_->start->VipSkipped();
    StepFor(1.0);
    // The level moves on and the VIP order counts as passed, but the day stays, since no order was
    // completed.
    EXPECT_EQ(Save().CurrentLevel(), 1);
    EXPECT_EQ(Save().CurrentDay(), 0);
    EXPECT_EQ(Save().VipLevelsPassed(), 1);
    // The open start screen shows the new VIP order, whose first part is loaded for play.
    EXPECT_EQ(screens_->startShows, 1);
    // The screen is refreshed in place: one show in total, plus one update.
    EXPECT_EQ(screens_->startUpdates, 1);
    EXPECT_TRUE(screens_->start->IsVip);
    EXPECT_GT(levelScript_.made, madeBefore);
    // Input is prepared once for the declined order and once more for its successor, unlike a
    // restart of the same part, which keeps the first set-up.
    EXPECT_EQ(levelScript_.prepareInput, 2);
    EXPECT_EQ(tables_->LoadedTableIdx(), static_cast<int>(TargetSetting::Sorting));
}

TEST_F(GameManagerRulesTest, FailedBoxRestartsThePartWithANewLevelAndTheSameBoxes) {
    Boot();
    StartAndPickAll();
    ASSERT_TRUE(manager_->IsLevelInProgress());
    // A copy of the handles, so the check after the restart compares the same box objects and not
    // merely their number.
    const std::vector<engine::Ref<TargetBox>> boxes = boxes_->Boxes();
    // Kept for comparing addresses only; it must not be dereferenced once the restart has replaced
    // the level.
    BaseLevel* first = manager_->Level();
    boxes[0]->TargetCompleted.Raise();
    // One of the two boxes is done, so the later return to 2 proves that the restart takes this
    // progress back.
    ASSERT_EQ(boxes_->TotalTargets(), 1);

    boxes[1]->TargetFailed.Raise();
    EXPECT_NE(manager_->Level(), first);
    EXPECT_EQ(boxes_->Boxes(), boxes);
    EXPECT_EQ(boxes_->TotalTargets(), 2);
    // The first attempt's input set-up stays; the new level is prepared and started.
    EXPECT_EQ(levelScript_.prepareInput, 1);
    EXPECT_EQ(levelScript_.prepareLevelToStart, 2);
    EXPECT_EQ(levelScript_.startLevel, 2);
    // The started notice comes some time after the start call, so the count is read after a wait.
    StepFor(0.6);
    EXPECT_EQ(levelScript_.levelStarted, 2);
}

// After Boot the start screen is still waiting and no level is in progress, so the restart request
// must not build one.
TEST_F(GameManagerRulesTest, FailureOutsideALevelRestartsNothing) {
    Boot();
    const int made = levelScript_.made;
    manager_->RestartLevel();
    EXPECT_EQ(levelScript_.made, made);
}

TEST_F(GameManagerRulesTest, AbortDropsThePendingEndAndOpensTheMapWithTheOrderReloaded) {
    // Two parts are needed: the first gets parked as finished, and the second is the one being
    // aborted.
    makeOrder_ = [this] { return OrderOf({{a_}, {b_}}); };
    Boot();
    StartAndPickAll();
    CompleteAllBoxes();
    ReactToPart();
    RecordingScreens::Run(screens_->wellDoneClosed);
    StepFor(0.6);
    ASSERT_EQ(manager_->FinishedOrders().size(), 1u);
    // The handle reads as null once its box is destroyed, which shows below that the abort removes
    // the parked box itself and not just its list entry.
    const engine::Ref<TargetBox> parked = manager_->FinishedOrders()[0];
    // The second part ends; its turn to the customer is still due when the player aborts.
    CompleteAllBoxes();
    manager_->AbortLevel();
    EXPECT_FALSE(manager_->IsLevelInProgress());
    EXPECT_EQ(sdk_.Count("LevelFail"), 1u);
    EXPECT_TRUE(manager_->FinishedOrders().empty());
    EXPECT_EQ(parked.get(), nullptr);
    ASSERT_EQ(screens_->metaShows, 1);
    RecordingScreens::Run(screens_->metaShown);
    // Long enough for the second part's pending end to have come due. The well-done count staying
    // at 1 shows that the abort cancelled it.
    StepFor(2.0);
    EXPECT_EQ(screens_->wellDoneShows, 1);
    // The order starts again from its first part, and the level, the completed count and the
    // starting balance of 50 are untouched.
    EXPECT_EQ(manager_->CurrentOrderIndex(), 0);
    EXPECT_EQ(Save().CurrentLevel(), 0);
    EXPECT_EQ(Save().CompletedCommonLevels(), 0);
    EXPECT_EQ(Save().GetMoney(), 50);
    RecordingScreens::Run(screens_->metaClosed);
    // The first show came from Boot; closing the map brings the second.
    EXPECT_EQ(screens_->startShows, 2);
    // Abort only acts during a level.
    manager_->AbortLevel();
    EXPECT_EQ(sdk_.Count("LevelFail"), 1u);
}

TEST_F(GameManagerRulesTest, SettlingItemsHoldTheTableOnLayerZeroUntilTheyRestOrTheAbort) {
    tableTemplate_->SetIsItemsPreGeneration(true);
    // Any layer other than 0 would do, as the test must tell the table's own layer from the
    // temporary one.
    tableTemplate_->layer = 7;
    makeOrder_ = [this] { return OrderOf({{a_}}); };
    Boot();
    // Returns as soon as the board closes on the last pick, so the waits below are measured from
    // that moment.
    const auto pickAll = [this] {
        screens_->ClickStart();
        Steps(1);
        while (manager_->IsMenuBoardOpened()) {
            Pick();
        }
    };
    const auto tableLayer = [this] { return tables_->Table()->GenerationLayer(); };
    pickAll();
    // One part on a pre-generating table: gameplay starts 0.4 s after the last pick.
    StepFor(0.38);
    EXPECT_EQ(tableLayer(), 7);
    StepFor(0.02);
    EXPECT_EQ(tableLayer(), 0);
    // Shorter than the 2 s hold, so the abort arrives while the table is still on layer 0 and has
    // to restore layer 7 itself.
    StepFor(1.0);
    ASSERT_TRUE(manager_->IsLevelInProgress());
    manager_->AbortLevel();
    EXPECT_EQ(tableLayer(), 7);

    // The next attempt remembers the table's own layer and gets it back 2 s on.
    RecordingScreens::Run(screens_->metaShown);
    RecordingScreens::Run(screens_->metaClosed);
    pickAll();
    StepFor(0.4);
    EXPECT_EQ(tableLayer(), 0);
    // Just short of the 2 s hold; the next 0.02 s completes it. The pair of checks pins the moment
    // from both sides, as the 0.38 s and 0.02 s steps do for the start.
    StepFor(1.98);
    EXPECT_EQ(tableLayer(), 0);
    StepFor(0.02);
    EXPECT_EQ(tableLayer(), 7);
}

TEST_F(GameManagerRulesTest, AbortAfterThePartEndedClosesItsWellDoneScreenAndOpensTheMap) {
    struct Case {
        const char* name;
        bool stillLoading;  // the abort comes between the request and the screen's opening
    };
    const Case cases[] = {{"screen open", false}, {"screen still loading", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row a fresh game. The framework has already run SetUp once, so the teardown
        // goes first, and the last SetUp is paired with the framework's own teardown.
        TearDown();
        SetUp();
        makeOrder_ = [this] { return OrderOf({{a_}}); };
        Boot();
        // When set, a request for the well-done screen stays pending until OpenLoadingWellDone is
        // called.
        screens_->wellDoneLoads = c.stillLoading;
        StartAndPickAll();
        CompleteAllBoxes();
        ReactToPart();
        ASSERT_EQ(screens_->wellDoneShows, 1);
        // The level still counts as in progress after the part has ended, which is why an abort
        // can act at this point.
        ASSERT_TRUE(manager_->IsLevelInProgress());
        manager_->AbortLevel();
        if (c.stillLoading) {
            // The screen arrives after the abort and must still be closed, exactly once, as in the
            // other row.
            screens_->OpenLoadingWellDone();
        }
        EXPECT_FALSE(screens_->wellDoneOpen) << "the map would open under the screen";
        EXPECT_EQ(screens_->wellDoneCloses, 1);
        // Its closing belongs to the abandoned order and moves nothing on.
        RecordingScreens::Run(screens_->wellDoneClosed);
        StepFor(2.0);
        EXPECT_TRUE(manager_->FinishedOrders().empty());
        // A closing that still counted would carry the abandoned order on towards its payment, so
        // neither a parked box nor a cash box may appear.
        EXPECT_EQ(manager_->CashBoxIfMade(), nullptr);
        ASSERT_EQ(screens_->metaShows, 1);
        RecordingScreens::Run(screens_->metaShown);
        RecordingScreens::Run(screens_->metaClosed);
        EXPECT_EQ(screens_->startShows, 2);
        EXPECT_EQ(Save().CurrentLevel(), 0);
    }
}

TEST_F(GameManagerRulesTest, TwoPartsAreParkedInARowAndHandedOverOnATray) {
    makeOrder_ = [this] { return OrderOf({{a_}, {b_}}); };
    // Interstitials allowed from level 0 and playing one real second each.
    Configure(R"({"_showRateUsAfterLevel": 0})");
    engine::SdkSettings sdk;
    // The SDK is ready without a wait, so the first interstitial request can already be served.
    sdk.readyDelay = 0.0;
    engine::Sdk::Init(sdk);
    Boot();
    StartAndPickAll();
    CompleteAllBoxes();
    ReactToPart();
    // An intermediate part shows the level interstitial before its well-done screen.
    EXPECT_EQ(sdk_.Count("ShowInterstitial"), 1u);
    EXPECT_EQ(sdk_.Last("ShowInterstitial")->arguments[0], "ad_interstitial_level");
    EXPECT_EQ(screens_->wellDoneShows, 0);
    // Outlasts the one-second advert, whose end lets the well-done screen open.
    StepFor(1.1);
    ASSERT_EQ(screens_->wellDoneShows, 1);
    RecordingScreens::Run(screens_->wellDoneClosed);
    EXPECT_EQ(manager_->CurrentOrderIndex(), 1);
    StepFor(0.6);
    EXPECT_TRUE(manager_->IsLevelInProgress());
    EXPECT_EQ(levelScript_.levelStarted, 2);

    CompleteAllBoxes();
    ReactToPart();
    // The last part asks for no advert before its screen; the order's end asks for one.
    ASSERT_EQ(screens_->wellDoneShows, 2);
    EXPECT_EQ(sdk_.Count("ShowInterstitial"), 1u);
    RecordingScreens::Run(screens_->wellDoneClosed);
    EXPECT_EQ(sdk_.Count("ShowInterstitial"), 2u);
    // Parked boxes form a row along z, 1.5 apart: the first at -5.0 and the second at -6.5, with x
    // and y shared.
    ASSERT_EQ(manager_->FinishedOrders().size(), 2u);
    EXPECT_EQ(manager_->FinishedOrders()[0]->transform().localPosition(),
              (engine::Vector3{-5.0f, 0.3f, -5.0f}));
    EXPECT_EQ(manager_->FinishedOrders()[1]->transform().localPosition(),
              (engine::Vector3{-5.0f, 0.3f, -6.5f}));
    // Taken before the hand-over empties the list. The box itself lives on, now below the tray.
    TargetBox* second = manager_->FinishedOrders()[1].get();
    StepFor(1.1);
    EXPECT_TRUE(manager_->FinishedOrders().empty());
    EXPECT_EQ(Customer().CurrentTargetSetting(), TargetSetting::BaseBoxes);
    EXPECT_NE(second->gameObject().GetComponentInParent<OrderTray>(), nullptr);
}

}  // namespace
}  // namespace controller_test
