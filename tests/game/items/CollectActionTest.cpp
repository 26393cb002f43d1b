/*
 * Checks the flight that carries an item to a point above its box. A box has to be bound before
 * collecting; the action then makes the body kinematic, moves it for half a second, and releases
 * it before announcing the end. Without a box, the call logs one line and leaves the item as it
 * was.
 */
#include "game/items/CollectAction.h"

#include "game/items/BaseBox.h"
#include "tests/game/items/BoxTestKit.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using box_test::BoxFixture;
using engine::Vector3;
using engine::test::Near;

class CollectActionTest : public BoxFixture {};

TEST_F(CollectActionTest, FliesOnceOverTheBoxAtTheRaisedHeight) {
    BaseBox& box = MakeBox<BaseBox>({4.0f, 0.0f, 3.0f});
    box.SetCollectableHeight(2.0f);
    Item& coin = Spawn(Template("Coin", 7), {0.0f, 1.0f, 0.0f});
    CollectAction& action = coin.gameObject().AddComponent<CollectAction>();
    action.BindContainer(engine::Ref<BaseBox>(&box));
    std::vector<std::string> events;
    action.CollectionStarted.Subscribe([&] { events.push_back("started"); });
    // The text is built inside the callback, so it records the body's state at the moment the end
    // is announced.
    action.CollectionEnded.Subscribe(
        [&] { events.push_back("ended kinematic=" + std::to_string(coin.IsKinematic())); });

    action.DoThing();
    EXPECT_TRUE(coin.IsKinematic());
    // A second request during the flight must not start another, hence the single "started" below.
    action.Collect();
    Steps(27);  // 0.5 s and a physics step for the last move
    // X and Z are the box's own 4 and 3, while Y ends well above the box's 0.
    EXPECT_TRUE(Near(coin.transform().position(), {4.0f, 3.0f, 3.0f}));
    EXPECT_EQ(events, (std::vector<std::string>{"started", "ended kinematic=0"}));
    EXPECT_TRUE(Near(coin.Rigidbody()->velocity(), Vector3::zero()));
}

TEST_F(CollectActionTest, WithoutABoxNothingFlies) {
    Item& coin = Spawn(Template("Coin", 7), Vector3::zero());
    CollectAction& action = coin.gameObject().AddComponent<CollectAction>();
    engine::LogCapture capture;
    action.Collect();
    EXPECT_FALSE(action.IsCollected());
    EXPECT_FALSE(coin.IsKinematic());
    // Stops the test here if nothing was logged, as the next line reads the first entry.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].text, "Coin: a collect action needs a box and a body");
}

}  // namespace
