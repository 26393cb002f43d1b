#include "app/ScreenLocator.h"
#include "app/TouchDriver.h"

#include "game/flow/GameSettings.h"
#include "game/items/BaseBox.h"
#include "game/items/DragWithinRoomModule.h"
#include "game/shared/Layers.h"

#include "tests/game/items/RoomInputKit.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using engine::Vector2;
using engine::Vector3;

/// The autoplayer's drag, from an item's world point to a box's, through the room's drag input:
/// a box that wants one apple, seen by a camera looking down on the table.
class WorldDragTest : public vendel::test::RoomInputFixture {
protected:
    static constexpr Vector2 BoxScreen{540.0f, 1200.0f};

    void SetUp() override {
        RoomInputFixture::SetUp();
        engine::Resources::Register<GameSettings>("GameSettings", std::make_unique<GameSettings>());
        box = &BoxWantingOneApple(BoxScreen);
    }

    // Plays the driver out as the program does, then lets the box judge the drop.
    void PlayOut() {
        for (int frames = 0; driver.busy() && frames < 200; ++frames) {
            driver.Feed();
            Frame();
        }
        Steps(10);
    }

    BaseBox* box = nullptr;
    app::TouchDriver driver;
};

TEST_F(WorldDragTest, ItemDraggedFromItsWorldPointToTheBoxIsCollected) {
    Item& apple = ItemAt("Apple", {300.0f, 700.0f});
    apple.gameObject().AddComponent<DragWithinRoomModule>();
    const std::optional<Vector2> from =
        app::ScreenLocator::WorldOnScreen(*camera, apple.transform().position());
    const std::optional<Vector2> to =
        app::ScreenLocator::WorldOnScreen(*camera, box->transform().position());
    ASSERT_TRUE(from && to);
    EXPECT_NEAR(from->x, 300.0f, 0.5f);
    EXPECT_NEAR(from->y, 700.0f, 0.5f);

    driver.Drag(*from, *to);
    PlayOut();

    EXPECT_TRUE(apple.IsCollected());
    EXPECT_EQ(apple.gameObject().layer(), Layers::CollectedItems);
    EXPECT_EQ(box->ItemsLeft(), 0);
    EXPECT_FALSE(manager->IsGrabbing());
}

TEST_F(WorldDragTest, DragThatEndsAwayFromTheBoxLeavesItWaiting) {
    Item& apple = ItemAt("Apple", {300.0f, 700.0f});
    apple.gameObject().AddComponent<DragWithinRoomModule>();
    driver.Drag(*app::ScreenLocator::WorldOnScreen(*camera, apple.transform().position()),
                {800.0f, 700.0f});
    PlayOut();
    EXPECT_FALSE(apple.IsCollected());
    EXPECT_EQ(box->ItemsLeft(), 1);
    EXPECT_FALSE(manager->IsGrabbing());
}

}  // namespace
