/*
 * Checks how the tutorial controller turns world points into positions on its surface, and how it
 * hides its hints together. A point goes through a source camera to a screen pixel and from there
 * into the local space of the surface, measured from its pivot. Where a step cannot be done, the
 * result is the origin, not an error. The last test runs the two hands and the shade at once to
 * see that HideAll ends them, pending ones included.
 */
#include "game/ui/TutorialController.h"

#include "tests/game/ui/tutorial/TutorialTestKit.h"
#include "tests/framework/FrameworkFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace tutorial_test;

class TutorialControllerTest : public PlexaTools::test::FrameworkFixture {
protected:
    // No game camera is built here, because one test needs to start without it.
    void SetUp() override {
        FrameworkFixture::SetUp();
        overlay = BuildOverlay();
    }

    Overlay overlay;
};

TEST_F(TutorialControllerTest, TheSurfaceIsTheControllersOwnRectUnlessAuthored) {
    EXPECT_EQ(overlay.controller->Surface(),
              overlay.controller->gameObject().GetComponent<engine::RectTransform>());
    EXPECT_EQ(overlay.controller->Canvas(), overlay.canvas);
    // The overlay's controller is also the shared current one, which is how static calls can reach
    // it.
    EXPECT_EQ(TutorialController::Current(), overlay.controller);

    engine::RectTransform& other =
        *UiChild(overlay.controller->gameObject(), "Other").GetComponent<engine::RectTransform>();
    overlay.controller->SetSurface(&other);
    EXPECT_EQ(overlay.controller->Surface(), &other);
}

TEST_F(TutorialControllerTest, WorldPointsMapThroughTheSourceCameraIntoTheSurface) {
    engine::Camera& camera = BuildGameCamera();
    engine::RectTransform& surface = *overlay.controller->Surface();
    // A surface shifted right by 100 pixels measures from its own pivot.
    engine::RectTransform& shifted =
        *UiChild(overlay.controller->gameObject(), "Shifted").GetComponent<engine::RectTransform>();
    // The same world point must come out 100 lower in X on this surface, because its pivot lies
    // 100 pixels further right.
    shifted.SetAnchoredPosition({100.0f, 0.0f});

    struct Case {
        const char* name;
        engine::Vector3 point;
        const engine::Camera* source;
        const engine::RectTransform* surface;
        engine::Vector2 expected;
    };
    const engine::Vector3 aside{2.0f, 0.0f, -1.0f};
    // In the pixel case the screen centre is (540, 960), so (700, 1000) gives (160, 40). The null
    // source and the null surface are valid input: the first skips the world-to-screen step, the
    // second gives the origin.
    const Case cases[] = {
        {"origin under the camera is the centre", {}, &camera, &surface, {0.0f, 0.0f}},
        {"a point aside", aside, &camera, &surface, Expected(camera, aside)},
        {"a shifted surface", aside, &camera, &shifted,
         Expected(camera, aside) - engine::Vector2{100.0f, 0.0f}},
        {"no source camera: the point is a pixel",
         {700.0f, 1000.0f, 0.0f},
         nullptr,
         &surface,
         {160.0f, 40.0f}},
        {"no surface: the origin", aside, &camera, nullptr, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(
            TutorialController::WorldToSurfacePoint(c.point, c.source, overlay.canvas, c.surface),
            c.expected));
    }
}

TEST_F(TutorialControllerTest, AFailedMappingThroughTheCanvasCameraIsTheOrigin) {
    // A camera canvas whose camera looks away from the surface's plane never meets it.
    engine::GameObject& uiCameraObject = *engine::GameObject::Create("UiCamera");
    engine::Camera& uiCamera = uiCameraObject.AddComponent<engine::Camera>();
    uiCameraObject.transform().SetPosition({0.0f, 0.0f, 10.0f});
    // Only in this mode does the canvas camera take part in the mapping, so both the mode and the
    // camera have to be set.
    overlay.canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    overlay.canvas->SetWorldCamera(&uiCamera);
    // Has no parent, so the canvas cannot move its plane away from z = 0, behind the camera at z =
    // 10.
    engine::GameObject& loose = *engine::GameObject::Create("Loose");
    engine::RectTransform& plane = loose.AddComponent<engine::RectTransform>();
    plane.SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Near(TutorialController::WorldToSurfacePoint({540.0f, 960.0f, 0.0f}, nullptr,
                                                             overlay.canvas, &plane),
                     {0.0f, 0.0f}));
}

TEST_F(TutorialControllerTest, GameSpacePointsNeedTheGameCamera) {
    const engine::Vector3 aside{2.0f, 0.0f, -1.0f};
    // The function takes only the point and has to find the game camera itself. Without one it
    // gives the origin; the same point maps normally once the camera exists.
    EXPECT_TRUE(Near(TutorialController::GameSpaceToSurfacePoint(aside), {0.0f, 0.0f}));
    engine::Camera& camera = BuildGameCamera();
    EXPECT_TRUE(Near(TutorialController::GameSpaceToSurfacePoint(aside), Expected(camera, aside)));
}

TEST_F(TutorialControllerTest, HideAllCancelsAPendingHandAndHidesEveryHint) {
    BuildGameCamera();
    auto click = std::make_unique<ClickTutorial::BindToWorldPosition>();
    // Longer than the 0.25 s run before HideAll, so this hand is still waiting when it is
    // cancelled.
    click->Delay = 0.8f;
    overlay.click->Show(std::move(click));
    auto slide = std::make_unique<SlideTutorial::BindToWorldPosition>();
    slide->To = {1.0f, 0.0f, 0.0f};
    overlay.slide->Show(std::move(slide));
    auto shade = std::make_unique<TutorialRectHoleShade::BindToRectTransform>();
    shade->Target = overlay.controller->Surface();
    // Without animation the shade goes at once; an animated one would fade out first.
    shade->Animate = false;
    overlay.shade->Show(std::move(shade));
    Frames(4, 0.0625);

    overlay.controller->HideAll();
    // One more second brings the total to 1.25 s, past the 0.8 s at which the waiting hand would
    // have appeared.
    Frames(16, 0.0625);
    EXPECT_FALSE(overlay.click->gameObject().activeSelf());
    EXPECT_FALSE(overlay.slide->gameObject().activeSelf());
    EXPECT_FALSE(overlay.shade->gameObject().activeSelf());
    EXPECT_EQ(overlay.click->CurrentParams(), nullptr);
    EXPECT_EQ(overlay.slide->CurrentParams(), nullptr);
    EXPECT_EQ(overlay.shade->CurrentParams(), nullptr);

    // Missing parts are skipped.
    overlay.controller->SetClickTutorial(nullptr);
    overlay.controller->SetSlideTutorial(nullptr);
    overlay.controller->SetRectHoleShade(nullptr);
    // Passes if it returns without touching the three null parts.
    overlay.controller->HideAll();
}

}  // namespace
