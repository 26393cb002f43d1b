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
        EXPECT_EQ(camera_->lastBindCamera(), customerCamera_);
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
