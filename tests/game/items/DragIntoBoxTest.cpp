#include "game/items/BaseBox.h"
#include "game/items/DragWithinRoomModule.h"
#include "game/flow/GameSettings.h"
#include "game/shared/Layers.h"

#include "tests/game/items/RoomInputKit.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr const char* PearId = "7b2d8e3f-4c5a-4b6c-9d7e-8f9a0b1c2d3e";

/// A finger drags items across the room into a box that wants one apple; the box's events are
/// noted in order.
class DragIntoBoxTest : public vendel::test::RoomInputFixture {
protected:
    static constexpr Vector2 BoxScreen{540.0f, 1200.0f};

    void SetUp() override {
        RoomInputFixture::SetUp();
        engine::Resources::Register<GameSettings>("GameSettings", std::make_unique<GameSettings>());

        box = &BoxWantingOneApple(BoxScreen);

        box->TargetCompleted.Subscribe([this] { events.push_back("completed"); });
        box->ItemCollected.Subscribe(
            [this](Item& item) { events.push_back("collected " + item.gameObject().name()); });
        box->TargetFailed.Subscribe([this] { events.push_back("failed"); });
    }

    // Presses the item at `from`, drags it over the box, lets the body catch up and lets go.
    void DragToTheBox(Vector2 from) {
        Down(from);
        MoveTo(from + Vector2{0.0f, 40.0f});  // past the drag threshold
        MoveTo(BoxScreen);
        Steps(30);
        Up();
    }

    BaseBox* box = nullptr;
    std::vector<std::string> events;
};

TEST_F(DragIntoBoxTest, WantedItemDroppedInIsCollectedAndCompletesTheBox) {
    Item& apple = ItemAt("Apple", {300.0f, 700.0f});
    apple.gameObject().AddComponent<DragWithinRoomModule>();

    DragToTheBox({300.0f, 700.0f});

    EXPECT_TRUE(apple.IsCollected());
    EXPECT_EQ(apple.transform().parent(), &box->transform());
    EXPECT_EQ(apple.gameObject().layer(), Layers::CollectedItems);
    // The last wanted item completes the box before it is reported collected.
    EXPECT_EQ(events, (std::vector<std::string>{"completed", "collected Apple"}));
    EXPECT_FALSE(manager->IsGrabbing());
}

TEST_F(DragIntoBoxTest, UnwantedItemIsThrownBackOutAndTheBoxStillWaits) {
    Item& pear = ItemAt("Pear", {300.0f, 700.0f});
    pear.SetIdText(PearId);
    pear.gameObject().AddComponent<DragWithinRoomModule>();

    DragToTheBox({300.0f, 700.0f});
    Steps(1);

    EXPECT_FALSE(pear.IsCollected());
    EXPECT_EQ(pear.transform().parent(), nullptr);
    EXPECT_GT(pear.Rigidbody()->velocity().y, 1.0f) << "thrown up and out of the box";
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(box->ItemsLeft(), 1);

    // The apple that follows still completes it.
    Item& apple = ItemAt("Apple", {700.0f, 700.0f});
    apple.gameObject().AddComponent<DragWithinRoomModule>();
    DragToTheBox({700.0f, 700.0f});
    EXPECT_EQ(events, (std::vector<std::string>{"completed", "collected Apple"}));
}

}  // namespace
