#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestKit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

/// A 400x400 viewport at the centre over a 400x1200 list hung from its top edge: the list can
/// move up by 800 canvas units (pixels here).
class ScrollRectTest : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Image& view = Make<Image>("Scroll View", {400, 400});
        view.gameObject().AddComponent<RectMask2D>();
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        list = &MakeRect("Content", *view.rectTransform(), {400, 1200});
        list->SetAnchorMin({0.5f, 1.0f});
        list->SetAnchorMax({0.5f, 1.0f});
        list->SetPivot({0.5f, 1.0f});
        list->SetAnchoredPosition({0.0f, 0.0f});
        scroll->SetContent(list);
        scroll->SetHorizontal(false);
        Frame();
    }

    // Finger down at the centre, past the drag threshold, then up by `distance` in steps.
    void Drag(const float steps[], int count) {
        InputInjector::Down(0, ScreenCentre);
        Frame();
        InputInjector::Move(0, {540.0f, 980.0f});
        Frame();
        for (int i = 0; i < count; ++i) {
            InputInjector::Move(0, {540.0f, 980.0f + steps[i]});
            Frame();
        }
    }

    ScrollRect* scroll = nullptr;
    RectTransform* list = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFinger) {
    const float steps[] = {100.0f, 180.0f};
    Drag(steps, 2);
    // The drag starts where the threshold was passed, so the first 20 pixels do not count.
    EXPECT_TRUE(test::Near(list->anchoredPosition(), {0.0f, 180.0f}));
    // Each frame's move over the frame time, fully taken in at a tenth of a second.
    EXPECT_NEAR(scroll->velocity().y, 800.0f, 1e-2f);
    EXPECT_FLOAT_EQ(scroll->velocity().x, 0.0f);
}

TEST_F(ScrollRectTest, ReleasedContentGlidesOnAndSlowsDown) {
    const float steps[] = {100.0f, 180.0f};
    Drag(steps, 2);
    InputInjector::Up(0);
    Frame();
    const float decay = std::pow(0.135f, 0.1f);
    float expectedSpeed = 800.0f * decay;
    EXPECT_NEAR(scroll->velocity().y, expectedSpeed, 1e-2f);
    EXPECT_NEAR(list->anchoredPosition().y, 180.0f + expectedSpeed * 0.1f, 1e-2f);

    float previous = list->anchoredPosition().y;
    Frame();
    expectedSpeed *= decay;
    EXPECT_NEAR(list->anchoredPosition().y - previous, expectedSpeed * 0.1f, 1e-2f);
    for (int i = 0; i < 100; ++i) {
        Frame();
    }
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0.0f);
    EXPECT_LT(list->anchoredPosition().y, 800.0f);
}

TEST_F(ScrollRectTest, WithoutInertiaItStopsOnRelease) {
    scroll->SetInertia(false);
    const float steps[] = {100.0f};
    Drag(steps, 1);
    InputInjector::Up(0);
    Frame();
    Frame();
    EXPECT_TRUE(test::Near(list->anchoredPosition(), {0.0f, 100.0f}));
}

TEST_F(ScrollRectTest, AnElasticEdgePullsOverscrolledContentBack) {
    list->SetAnchoredPosition({0.0f, -100.0f});
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_NEAR(list->anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, TheNormalizedPositionRunsFromBottomToTop) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_TRUE(test::Near(list->anchoredPosition(), {0.0f, 800.0f}));
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_TRUE(test::Near(list->anchoredPosition(), {0.0f, 600.0f}));
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
}

}  // namespace
}  // namespace engine
