/*
 * Plays scripted finger gestures through app::TouchDriver and checks the pointer events that two
 * recorders receive. Gestures are queued first; then each round feeds the driver once and runs one
 * frame, until it's no longer busy. Both recorders write to one shared log, so the order of events
 * across them can be compared. A release fed last needs one more frame before its events appear.
 */
#include "app/TouchDriver.h"

#include "tests/engine/input/PointerTestKit.h"
#include "tests/engine/ui/UiTestKit.h"

#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vector2;
using engine::test::EventLog;

/// A recorder on a graphic in the middle of the screen, and a second one beside it to drag onto.
class TouchDriverTest : public engine::test::UiFixture {
protected:
    static constexpr Vector2 Middle = ScreenCentre;
    // The target's centre, 540 + 300. It spans x 740 to 940 and the pad 440 to 640, so they don't
    // overlap.
    static constexpr Vector2 Beside{840.0f, 960.0f};

    void SetUp() override {
        UiFixture::SetUp();
        engine::Image& pad = Make<engine::Image>("Pad", {200.0f, 200.0f});
        pad.gameObject().AddComponent<engine::test::EventRecorder>(log, "pad");
        Make<engine::Image>("Target", {200.0f, 200.0f}, {300.0f, 0.0f})
            .gameObject()
            .AddComponent<engine::test::EventRecorder>(log, "target");
    }

    // Frames until the driver has nothing left, fed as the program feeds it.
    int PlayOut(int limit = 200) {
        int frames = 0;
        while (driver.busy() && frames < limit) {
            driver.Feed();
            Frame();
            ++frames;
        }
        return frames;
    }

    // Searching backwards from position 0 can match only at the start of a line.
    static std::vector<std::string> Only(const EventLog& log, const std::string& prefix) {
        std::vector<std::string> kept;
        for (const std::string& line : log) {
            if (line.rfind(prefix, 0) == 0) {
                kept.push_back(line);
            }
        }
        return kept;
    }

    EventLog log;
    app::TouchDriver driver;
};

TEST_F(TouchDriverTest, TapPressesAndReleasesOnConsecutiveFramesAndClicks) {
    driver.Tap(Middle);
    EXPECT_TRUE(driver.busy());
    EXPECT_EQ(PlayOut(), 2);
    Frame();  // the release applies at the next input phase
    EXPECT_EQ(log, (EventLog{"pad.enter", "pad.down", "pad.up", "pad.click", "pad.exit"}));
}

TEST_F(TouchDriverTest, DragBeginsPastTheThresholdKeepsItsReceiverAndNeverClicks) {
    driver.Drag(Middle, Beside, 4, 3);
    // Press, four moves, three still frames, release.
    EXPECT_EQ(PlayOut(), 9);
    Frame();
    const std::vector<std::string> pad = Only(log, "pad.");
    ASSERT_FALSE(pad.empty());
    EXPECT_EQ(pad.front(), "pad.enter");
    EXPECT_EQ(std::count(pad.begin(), pad.end(), "pad.begin"), 1);
    EXPECT_EQ(std::count(pad.begin(), pad.end(), "pad.end"), 1);
    EXPECT_EQ(std::count(pad.begin(), pad.end(), "pad.click"), 0);
    // One drag for each of the four moves; the three still frames add none.
    EXPECT_EQ(std::count(pad.begin(), pad.end(), "pad.drag"), 4);
    // The finger ended over the target, which only saw it hover.
    EXPECT_EQ(Only(log, "target."), (std::vector<std::string>{"target.enter", "target.exit"}));
}

TEST_F(TouchDriverTest, GesturesQueueBehindEachOther) {
    driver.Tap(Middle);
    driver.Wait(2);
    driver.Tap(Beside);
    // Two frames for each tap and two for the wait between them.
    EXPECT_EQ(PlayOut(), 6);
    Frame();
    EXPECT_EQ(Only(log, "pad.").back(), "pad.exit");
    EXPECT_EQ(std::count(log.begin(), log.end(), "pad.click"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "target.click"), 1);
}

TEST_F(TouchDriverTest, AbandonLiftsAPressedFingerWithoutAClick) {
    driver.Drag(Middle, Beside);
    // One round delivers just the press, so the driver is abandoned with the finger down.
    driver.Feed();
    Frame();
    ASSERT_EQ(log, (EventLog{"pad.enter", "pad.down"}));
    driver.Abandon();
    EXPECT_FALSE(driver.busy());
    Frame();
    Frame();
    // The finger is still over the pad, where an ordinary release would have clicked, as in the
    // tap test.
    EXPECT_EQ(std::count(log.begin(), log.end(), "pad.click"), 0);
    EXPECT_EQ(log.back(), "pad.exit");
}

}  // namespace
