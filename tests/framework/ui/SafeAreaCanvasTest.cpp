/*
 * Checks how a panel's anchors are worked out from the screen's safe area and when they are
 * written to the panel. Two tests feed plain numbers to the static CalculateAnchors, two go
 * through a live component wired up by Build, and the last one leaves out the canvas on purpose.
 * Rectangles are measured from the bottom left corner, so a notch at the top shortens the height
 * and leaves y alone. Tests that use Build set the screen values first, since without the
 * call-in-start option the anchors are already written when it returns.
 */
#include "framework/ui/SafeAreaCanvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace PlexaTools::test {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector4;

class SafeAreaCanvasTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Init(); }
    void TearDown() override { engine::Engine::Shutdown(); }

    // A screen-sized root canvas with a full-size panel carrying the component, woken once set.
    SafeAreaCanvas& Build(Vector4 negateBy, bool callInStart) {
        const engine::Ref<engine::GameObject> root = engine::GameObject::Create("Canvas");
        // The root stays inactive while the panel is put together, so the component wakes at the
        // SetActive(true) below with its canvas, allowances and start option already in place.
        root->SetActive(false);
        canvas = &root->AddComponent<engine::Canvas>();
        const engine::Ref<engine::GameObject> panelObject = engine::GameObject::Create("Panel");
        panelObject->transform().SetParent(&root->transform(), false);
        panel = &panelObject->AddComponent<engine::RectTransform>();
        SafeAreaCanvas& safeArea = panelObject->AddComponent<SafeAreaCanvas>();
        safeArea.SetCanvas(canvas);
        safeArea.SetNegateSafeZoneBy(negateBy);
        safeArea.SetCallInStart(callInStart);
        root->SetActive(true);
        return safeArea;
    }

    // Both pointers stay null unless the test calls Build.
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* panel = nullptr;
};

TEST_F(SafeAreaCanvasTest, AnchorsFollowTheSafeAreaWidenedByTheAllowances) {
    struct Case {
        const char* name;
        Rect safeArea;
        Vector4 negateBy;  // left, top, right, bottom
        Vector2 min;
        Vector2 max;
    };
    // The safe area ends at 2240, 100 short of the top; 40 of that is given back, so the upper
    // anchor is 2280 / 2340.
    const float top = (2340.0f - 100.0f + 40.0f) / 2340.0f;
    // In the third row each allowance is larger than its inset (left 20, top 110, right 20, bottom
    // 30), so the edges stop at the screen's own. In the last row the left edge moves from 40 to
    // 30, the bottom from 80 to 40, the right from 1040 to 1070 and the top from 2260 to 2280.
    const Case cases[] = {
        {"no inset: the allowances are not used",
         {0, 0, 1080, 2340},
         {30, 40, 50, 60},
         {0, 0},
         {1, 1}},
        {"top notch of 100 with 40 given back",
         {0, 0, 1080, 2240},
         {0, 40, 0, 0},
         {0, 0},
         {1, top}},
        {"allowances never leave the screen",
         {20, 30, 1040, 2200},
         {50, 500, 70, 90},
         {0, 0},
         {1, 1}},
        {"each side on its own",
         {40, 80, 1000, 2180},
         {10, 20, 30, 40},
         {30.0f / 1080.0f, 40.0f / 2340.0f},
         {1070.0f / 1080.0f, 2280.0f / 2340.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SafeAreaCanvas::Anchors anchors =
            SafeAreaCanvas::CalculateAnchors(c.safeArea, 1080, 2340, c.negateBy, {1080, 2340});
        EXPECT_FLOAT_EQ(anchors.min.x, c.min.x);
        EXPECT_FLOAT_EQ(anchors.min.y, c.min.y);
        EXPECT_FLOAT_EQ(anchors.max.x, c.max.x);
        EXPECT_FLOAT_EQ(anchors.max.y, c.max.y);
    }
}

TEST_F(SafeAreaCanvasTest, AnchorsAreFractionsOfTheCanvasPixelSize) {
    // A canvas of half the screen's size doubles every fraction.
    const SafeAreaCanvas::Anchors anchors = SafeAreaCanvas::CalculateAnchors(
        {100, 200, 300, 400}, 1080, 1920, Vector4{}, Vector2{540, 960});
    EXPECT_FLOAT_EQ(anchors.min.x, 100.0f / 540.0f);
    EXPECT_FLOAT_EQ(anchors.min.y, 200.0f / 960.0f);
    // The far edges are position plus size: 100 + 300 = 400 and 200 + 400 = 600, divided by the
    // canvas size and not by the screen's 1080 x 1920.
    EXPECT_FLOAT_EQ(anchors.max.x, 400.0f / 540.0f);
    EXPECT_FLOAT_EQ(anchors.max.y, 600.0f / 960.0f);
}

TEST_F(SafeAreaCanvasTest, AppliesAtWakeUpOnTheCanvasOfTheScreen) {
    engine::Screen::SetSize(1080, 2340);
    engine::Screen::SetSafeArea({0, 0, 1080, 2240});
    Build(Vector4{0, 40, 0, 0}, false);
    // No frame has been stepped yet, so these values can only come from the activation inside
    // Build.
    EXPECT_FLOAT_EQ(panel->anchorMin().y, 0.0f);
    EXPECT_FLOAT_EQ(panel->anchorMax().y, 2280.0f / 2340.0f);
    EXPECT_FLOAT_EQ(panel->anchorMax().x, 1.0f);
}

TEST_F(SafeAreaCanvasTest, CallInStartAppliesOneFrameAfterStart) {
    // The area runs from 100 to 100 + 1820 = 1920. No screen size is set here, so the expected
    // fractions rest on the height of 1920 in force after Init.
    engine::Screen::SetSafeArea({0, 100, 1080, 1820});
    Build(Vector4{}, true);
    const Vector2 authored = panel->anchorMin();
    engine::Engine::Step(0.1);  // start runs here
    EXPECT_EQ(panel->anchorMin(), authored);
    engine::Engine::Step(0.1);
    EXPECT_FLOAT_EQ(panel->anchorMin().y, 100.0f / 1920.0f);
    EXPECT_FLOAT_EQ(panel->anchorMax().y, 1920.0f / 1920.0f);
}

TEST_F(SafeAreaCanvasTest, MissingCanvasLogsOnceAndLeavesThePanel) {
    engine::LogCapture log;
    const engine::Ref<engine::GameObject> go = engine::GameObject::Create("Panel");
    go->SetActive(false);
    engine::RectTransform& rect = go->AddComponent<engine::RectTransform>();
    go->AddComponent<SafeAreaCanvas>();
    // Taken before the activation, so the comparison at the end covers what waking up does to the
    // panel.
    const Vector2 authored = rect.anchorMax();
    go->SetActive(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Panel: SafeAreaCanvas has no canvas"));
    EXPECT_EQ(rect.anchorMax(), authored);
}

}  // namespace
}  // namespace PlexaTools::test
