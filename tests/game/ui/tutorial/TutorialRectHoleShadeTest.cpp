/*
 * Checks the dark shade that leaves a hole over a target: how the hole opens and follows the
 * target, which taps pass through, and who gets the back key. The fixture puts a clickable control
 * on a canvas below the overlay, so taps can be counted on the far side of the shade. A show hands
 * over a parameter object; with animation the alpha and the opening of the hole change over
 * frames, without it both are final when the call returns. Hiding runs the same way back and drops
 * the parameters at the end.
 */
#include "game/ui/TutorialRectHoleShade.h"

#include "tests/game/ui/tutorial/TutorialTestKit.h"
#include "tests/framework/FrameworkFixture.h"

#include "framework/app/BackButtonController.h"
#include "framework/ui/RectHoleShade.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tutorial_test;

/// A back-key handler below the shade that notes each press it gets.
class CountingBackHandler : public PlexaTools::IBackButtonHandler {
public:
    void OnBackButtonPressed(PlexaTools::IBackButtonPressedEventArgs& args) override {
        ++presses;
        // Answers as a handler that has dealt with the key, so each press that gets here is
        // counted once.
        args.SetResult(PlexaTools::BackButtonPressedEventResult::Suppress);
    }
    int presses = 0;
};

class TutorialRectHoleShadeTest : public PlexaTools::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        overlay = BuildOverlay();
        // A control under the overlay: 200 x 200 pixels centred 300 pixels right of the centre.
        engine::GameObject& hud = *engine::GameObject::Create("Hud");
        hud.AddComponent<engine::RectTransform>();
        // Below the overlay's canvas, so that the shade lies between a tap and this control.
        hud.AddComponent<engine::Canvas>().SetSortingOrder(0);
        hud.AddComponent<engine::GraphicRaycaster>();
        engine::GameObject& face = UiChild(hud, "Control");
        target = face.GetComponent<engine::RectTransform>();
        target->SetSizeDelta({200.0f, 200.0f});
        target->SetAnchoredPosition({300.0f, 0.0f});
        // The button needs a graphic for the raycast to hit, and the event system made below to
        // turn presses into clicks.
        face.AddComponent<engine::Image>();
        face.AddComponent<engine::Button>().onClick.Subscribe([this] { ++clicks; });
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    // Makes a new object per show, because Show takes ownership of it. Pre-delay, margin and
    // padding keep their defaults unless the test sets them.
    std::unique_ptr<TutorialRectHoleShade::BindToRectTransform> OverTarget(bool animate = true) {
        auto params = std::make_unique<TutorialRectHoleShade::BindToRectTransform>();
        params->Target = target;
        params->Animate = animate;
        return params;
    }

    // The press and the release each need a frame to be noticed, and the click comes with the
    // release, so the caller can read the count right after this returns.
    static void Tap(engine::Vector2 at) {
        engine::InputInjector::Down(0, at);
        Frames(1);
        engine::InputInjector::Up(0);
        Frames(1);
    }

    float Alpha() const { return overlay.shadeGraphic->color().a; }
    float Lerp() const { return overlay.shadeGraphic->RectLerp(); }
    bool Shown() const { return overlay.shade->gameObject().activeSelf(); }

    Overlay overlay;
    engine::RectTransform* target = nullptr;
    int clicks = 0;
};

TEST_F(TutorialRectHoleShadeTest, TheHoleSitsOverItsTargetAndOpensWhileTheShadeDarkens) {
    overlay.shade->Show(OverTarget());
    ASSERT_TRUE(Shown());
    // The overlay's shade spans the screen with its pivot at the centre.
    EXPECT_TRUE(Near(overlay.shadeGraphic->FocusedRect().position(), {200.0f, -100.0f}));
    EXPECT_TRUE(Near(overlay.shadeGraphic->FocusedRect().size(), {200.0f, 200.0f}));
    // The show only sets the starting values; both rise with the frames that follow.
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(Lerp(), 0.0f);
    Frames(2);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_GT(Lerp(), 0.0f);
    Frames(3);
    EXPECT_NEAR(Alpha(), AuthoredShade.a, 1e-4f);
    EXPECT_NEAR(Lerp(), 1.0f, 1e-4f);
}

TEST_F(TutorialRectHoleShadeTest, APreDelayHoldsOnlyTheHoleBack) {
    auto params = OverTarget();
    params->PreDelay = 1.0f;
    overlay.shade->Show(std::move(params));
    // Steps of 0.125 s are exact in binary, so eight of them end at 1.0 s without rounding, and
    // the hole must still be shut there while the shade is already dark. The next step starts to
    // open it.
    Frames(8, 0.125);  // 1.0 s
    EXPECT_NEAR(Alpha(), AuthoredShade.a, 1e-4f);
    EXPECT_EQ(Lerp(), 0.0f);
    Frames(1, 0.125);
    EXPECT_GT(Lerp(), 0.0f);
    Frames(3, 0.125);
    EXPECT_NEAR(Lerp(), 1.0f, 1e-4f);
}

TEST_F(TutorialRectHoleShadeTest, NegativeMarginAndPaddingMeanTheAuthoredOnes) {
    struct Case {
        const char* name;
        float margin;
        float padding;
        float expectedMargin;
        float expectedPadding;
    };
    // The order matters: the last case repeats the first after shows with their own values. Zero
    // is a real value here; only a negative number asks for the authored one.
    const Case cases[] = {
        {"both authored", -1.0f, -1.0f, AuthoredMargin, AuthoredPadding},
        {"own margin", 25.0f, -1.0f, 25.0f, AuthoredPadding},
        {"own padding, zero margin", 0.0f, 4.0f, 0.0f, 4.0f},
        // Values of an earlier show never become the defaults.
        {"authored again", -1.0f, -1.0f, AuthoredMargin, AuthoredPadding},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto params = OverTarget(false);
        params->Margin = c.margin;
        params->Padding = c.padding;
        overlay.shade->Show(std::move(params));
        EXPECT_EQ(overlay.shadeGraphic->Margin(), c.expectedMargin);
        EXPECT_EQ(overlay.shadeGraphic->Padding(), c.expectedPadding);
        // Exact comparison works because a show without animation sets the end values directly.
        EXPECT_EQ(Lerp(), 1.0f);
        EXPECT_EQ(Alpha(), AuthoredShade.a);
    }
}

TEST_F(TutorialRectHoleShadeTest, OnlyTapsInsideTheHoleReachTheControlBelow) {
    // The control's centre in pixels: the screen centre (540, 960) plus 300 to the right.
    const engine::Vector2 onControl{840.0f, 960.0f};
    engine::RectTransform& spot =
        *UiChild(overlay.controller->gameObject(), "Spot").GetComponent<engine::RectTransform>();
    struct Case {
        const char* name;
        engine::RectTransform* hole;  // null: no shade
        int clicks;
    };
    // The first case shows that the control can be clicked at all; without it, a count of 0 in the
    // last case would prove little.
    const Case cases[] = {
        {"no shade", nullptr, 1},
        {"the hole over the control", target, 1},
        {"the hole elsewhere covers the control", &spot, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        if (c.hole != nullptr) {
            auto params = std::make_unique<TutorialRectHoleShade::BindToRectTransform>();
            params->Target = c.hole;
            params->Animate = false;
            overlay.shade->Show(std::move(params));
        }
        Frames(1);
        Tap(onControl);
        EXPECT_EQ(clicks, c.clicks);
        // Also runs in the case with no shade, where there is nothing to hide.
        overlay.shade->Hide();
    }
}

TEST_F(TutorialRectHoleShadeTest, WhileShownTheBackKeyStopsAtTheShade) {
    CountingBackHandler below;
    PlexaTools::BackButtonController& controller = PlexaTools::BackButtonController::Instance();
    // Added before the shade is shown, so the shade stands above it and is asked first.
    controller.Add(below);
    overlay.shade->Show(OverTarget(false));
    controller.PropagateBackButtonPressed();
    // A second press shows that the shade keeps the key for as long as it is shown, not just once.
    controller.PropagateBackButtonPressed();
    EXPECT_EQ(below.presses, 0);

    // Fading out it no longer handles the key.
    overlay.shade->Show(OverTarget());
    Frames(5);
    overlay.shade->Hide();
    // The shade gives up the key when Hide is called, not when the fade ends: it is still visible
    // here, yet the press reaches the handler below.
    controller.PropagateBackButtonPressed();
    EXPECT_EQ(below.presses, 1);
    EXPECT_TRUE(Shown());
    Frames(5);
    EXPECT_FALSE(Shown());
    controller.PropagateBackButtonPressed();
    EXPECT_EQ(below.presses, 2);
    // The handler is a local object and the controller outlives it, so it has to be taken out
    // before the test returns.
    controller.Remove(below);
}

TEST_F(TutorialRectHoleShadeTest, HidingFadesOutThenClearsAndHidingAgainDoesNothing) {
    overlay.shade->Show(OverTarget());
    Frames(5);
    overlay.shade->Hide();
    // Partway through the fade out: the shade is still active, and both values are on their way
    // down.
    Frames(2);
    EXPECT_TRUE(Shown());
    EXPECT_LT(Alpha(), AuthoredShade.a);
    EXPECT_LT(Lerp(), 1.0f);
    Frames(3);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(overlay.shade->CurrentParams(), nullptr);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(Lerp(), 0.0f);
    // With the parameters already gone, a second hide has nothing left to fade.
    overlay.shade->Hide();
    EXPECT_FALSE(Shown());

    // Without animation it goes at once.
    overlay.shade->Show(OverTarget(false));
    overlay.shade->Hide();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(TutorialRectHoleShadeTest, TheHoleTracksItsTargetAndStaysWhereItWasOnceItIsGone) {
    overlay.shade->Show(OverTarget(false));
    target->SetAnchoredPosition({-300.0f, 100.0f});
    // The hole is updated per frame, without a new show. The new centre (-300, 100) less 100 on
    // each axis puts the corner at (-400, 0).
    Frames(1);
    const engine::Rect moved = overlay.shadeGraphic->FocusedRect();
    EXPECT_TRUE(Near(moved.position(), {-400.0f, 0.0f}));

    engine::Destroy(engine::Ref<engine::GameObject>(&target->gameObject()));
    // Lets the destruction take effect and the shade update without a target; it has to keep the
    // last rectangle and stay shown.
    Frames(2);
    EXPECT_TRUE(Near(overlay.shadeGraphic->FocusedRect().position(), moved.position()));
    EXPECT_TRUE(Shown());
}

TEST_F(TutorialRectHoleShadeTest, ShowingNothingHidesAndDestroyingTheShadeLeavesTheBackKeyFree) {
    CountingBackHandler below;
    PlexaTools::BackButtonController& controller = PlexaTools::BackButtonController::Instance();
    controller.Add(below);
    overlay.shade->Show(OverTarget());
    // No frame runs in between, so the shade has to be hidden within this call, even though it was
    // shown with animation.
    overlay.shade->Show(nullptr);
    EXPECT_FALSE(Shown());
    controller.PropagateBackButtonPressed();
    EXPECT_EQ(below.presses, 1);

    overlay.shade->Show(OverTarget());
    // Destroyed while shown, with no Hide first. The shade has to leave the back-key list by
    // itself, or the controller would go on calling an object that is gone.
    engine::Destroy(engine::Ref<engine::GameObject>(&overlay.shade->gameObject()));
    Frames(2);
    controller.PropagateBackButtonPressed();
    EXPECT_EQ(below.presses, 2);
    controller.Remove(below);
}

}  // namespace
