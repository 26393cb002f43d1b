#include "tests/game/ui/controller/ControllerTestKit.h"

#include "content/items/CashBoxTemplate.h"

#include "game/flow/CashBoxManager.h"
#include "game/flow/CashBoxTable.h"
#include "game/items/IntDataModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TemplateRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace controller_test {
namespace {

/// The order's end with the till switched on: the shipped "CashBox" template over a coin and a
/// note of the test catalogue.
class GameManagerCashBoxTest : public ControllerFixture {
protected:
    static constexpr engine::Vector3 TillShift{8.0f, 0.0f, 0.0f};

    void SetUp() override {
        ControllerFixture::SetUp();
        // Template builders outlive the engine; this one is the till's alone.
        engine::TemplateRegistry::Clear();
        content::RegisterCashBoxTemplate();
        Configure(R"({"_isCashBoxEnabled": true})");
        ConfigureAuthored(
            R"({"_totalPrice": {"x": 13, "y": 14}, "_customerBanknotes": [1, 5, 10, 20, 50]})");
        ItemsCategory money;
        money.SetCategory(ItemCategory::Money);
        money.SetFreeItems({TemplateLink<Item>(MoneyTemplate("Coin", 101, 1)),
                            TemplateLink<Item>(MoneyTemplate("Note", 105, 5))});
        library_->Categories().push_back(std::move(money));
        queue_->SetCashBoxShift(TillShift);
    }

    void TearDown() override {
        engine::TemplateRegistry::Clear();
        ControllerFixture::TearDown();
    }

    static Item& MoneyTemplate(const std::string& name, int idNumber, int value) {
        Item& item = Template(name, idNumber);
        item.gameObject().AddComponent<IntDataModule>().SetAuthoredData(value);
        return item;
    }

    // One part played up to its open well-done screen.
    void PlayToWellDone() {
        StartAndPickAll();
        CompleteAllBoxes();
        ReactToPart();
        ASSERT_TRUE(screens_->wellDoneClosed);
    }

    engine::Vector3 CameraPosition() const { return camera_->transform().position(); }
    static engine::Vector3 PositionOf(const engine::Camera* camera) {
        return camera->transform().position();
    }
};

TEST_F(GameManagerCashBoxTest, TillGameRunsFromTheTeleportToTheHandOverAndThePraise) {
    Boot();
    PlayToWellDone();
    const engine::Vector3 atCounter = Customer().transform().localPosition();
    const std::size_t praiseSounds = PlaysOf("_targetCompleted");
    const int praiseHaptics = taptic_->Count("success");

    // No advert is available: the till starts as the last well-done screen closes.
    RecordingScreens::Run(screens_->wellDoneClosed);
    CashBoxManager* till = manager_->CashBoxIfMade();
    ASSERT_NE(till, nullptr);
    EXPECT_GT(till->Target(), 0);
    const CashBoxTable& table = *till->Table();
    EXPECT_EQ(camera_->LastBindCamera(), table.GameplayCamera());
    EXPECT_EQ(PlaysOf("_goToCashBox"), 1u);
    // The customer steps to the till 0.275 s on, while the camera still moves (0.55 s).
    StepFor(0.26);
    EXPECT_EQ(Customer().transform().localPosition(), atCounter);
    StepFor(0.02);
    EXPECT_EQ(Customer().transform().localPosition(), atCounter + TillShift);
    StepFor(0.22);
    EXPECT_NE(CameraPosition(), PositionOf(table.GameplayCamera()));
    StepFor(0.06);
    EXPECT_EQ(CameraPosition(), PositionOf(table.GameplayCamera()));
    // The order waits at the till until the change is given.
    StepFor(3.0);
    EXPECT_TRUE(manager_->IsLevelInProgress());
    EXPECT_EQ(sdk_.Count("LevelComplete"), 0u);

    // The change is given: the camera turns to the customer in 0.9 s, the hand-over comes
    // 0.63 s on, the praise at 0.9 s and the result 1.5 s after the hand-over.
    till->TargetCompleted.Raise(0);
    EXPECT_EQ(camera_->LastBindCamera(), table.CustomerCamera());
    StepFor(0.62);
    EXPECT_TRUE(manager_->IsLevelInProgress());
    EXPECT_TRUE(manager_->IsInputEnabled());
    StepFor(0.02);
    EXPECT_FALSE(manager_->IsLevelInProgress());
    EXPECT_FALSE(manager_->IsInputEnabled());
    EXPECT_EQ(sdk_.Count("LevelComplete"), 1u);
    EXPECT_TRUE(manager_->FinishedOrders().empty());
    EXPECT_EQ(Customer().CurrentTargetSetting(), TargetSetting::Sorting);
    StepFor(0.16);
    EXPECT_NE(CameraPosition(), PositionOf(table.CustomerCamera()));
    StepFor(0.08);
    EXPECT_EQ(PlaysOf("_targetCompleted"), praiseSounds);
    EXPECT_EQ(taptic_->Count("success"), praiseHaptics);
    StepFor(0.02);
    EXPECT_EQ(PlaysOf("_targetCompleted"), praiseSounds + 1);
    EXPECT_EQ(taptic_->Count("success"), praiseHaptics + 1);
    EXPECT_EQ(CameraPosition(), PositionOf(table.CustomerCamera()));
    StepFor(1.22);
    EXPECT_EQ(screens_->unlockShows, 0);
    StepFor(0.02);
    EXPECT_EQ(screens_->unlockShows, 1);
    EXPECT_TRUE(manager_->IsInputEnabled());
}

TEST_F(GameManagerCashBoxTest, PassiveTillHandsTheOrderOverAsWithTheTillOff) {
    Boot();
    const char* lists[] = {"[]", "[5, 0, 10]"};
    int results = 0;
    for (const char* list : lists) {
        SCOPED_TRACE(list);
        ConfigureAuthored(std::string(R"({"_customerBanknotes": )") + list + "}");
        PlayToWellDone();
        const engine::Vector3 atCounter = Customer().transform().localPosition();
        const std::size_t levelsCompleted = sdk_.Count("LevelComplete");
        const std::size_t errors = log_.Count(engine::LogLevel::Error);
        RecordingScreens::Run(screens_->wellDoneClosed);
        EXPECT_EQ(log_.Count(engine::LogLevel::Error), errors + 1);
        // The camera stays with the customer, who is handed the order at once.
        EXPECT_EQ(camera_->LastBindCamera(), customerCamera_);
        EXPECT_FALSE(manager_->IsLevelInProgress());
        EXPECT_EQ(sdk_.Count("LevelComplete"), levelsCompleted + 1);
        StepFor(0.5);
        EXPECT_EQ(Customer().transform().localPosition(), atCounter);
        Customer().OnCarryFinish();
        StepFor(1.1);
        EXPECT_EQ(screens_->unlockShows, ++results);
        RecordingScreens::Run(screens_->unlockClosing);
        RecordingScreens::Run(screens_->unlockClosed);
        StepFor(0.1);
    }
}

}  // namespace
}  // namespace controller_test
