/*
 * Checks the global screen size and safe area: the area covers the whole screen and follows its
 * size until one is set, and an engine shutdown restores both defaults.
 */
#include "engine/render/Screen.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ScreenTest : public test::EngineFixture {};

TEST_F(ScreenTest, DefaultsToAPortraitPhoneWithAFullSafeArea) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::safeArea(), (Rect{0.0f, 0.0f, 1080.0f, 1920.0f}));
}

TEST_F(ScreenTest, FullSafeAreaFollowsTheSizeUntilSet) {
    Screen::SetSize(1080, 2340);
    EXPECT_EQ(Screen::safeArea(), (Rect{0.0f, 0.0f, 1080.0f, 2340.0f}));
    // This leaves 90 pixels free at both ends of the 2340 height: 90 + 2160 + 90. The later size
    // change must neither rescale nor recentre it.
    const Rect notch{0.0f, 90.0f, 1080.0f, 2160.0f};
    Screen::SetSafeArea(notch);
    Screen::SetSize(1170, 2532);
    EXPECT_EQ(Screen::safeArea(), notch);
}

TEST_F(ScreenTest, SizeBelowOnePixelIsRefused) {
    LogCapture log;
    // The height of 100 would be valid, but the pair is refused as a whole and neither value is
    // stored.
    Screen::SetSize(0, 100);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(ScreenTest, ShutdownRestoresTheDefaults) {
    Screen::SetSize(640, 480);
    Screen::SetSafeArea({10.0f, 10.0f, 600.0f, 460.0f});
    Engine::Shutdown();
    Engine::Init();
    EXPECT_EQ(Screen::width(), Screen::DefaultWidth);
    EXPECT_EQ(Screen::height(), Screen::DefaultHeight);
    EXPECT_EQ(Screen::safeArea(), (Rect{0.0f, 0.0f, 1080.0f, 1920.0f}));
}

}  // namespace
}  // namespace engine
