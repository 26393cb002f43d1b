/*
 * Checks the mapping between screen pixels, world points and a rect's local space, through a UI
 * camera and without one. SetUp switches the fixture's canvas to camera mode, and the first test
 * turns a CanvasScaler on and off to change how many pixels a canvas unit covers. Local points are
 * measured from the rect's pivot, here its centre. Converting a point and testing whether the rect
 * contains it are separate questions.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestKit.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// A screen-space-camera canvas before an orthographic camera at half the screen height, so a
/// world unit is a pixel; with the scaler, the canvas unit is two pixels.
class RectTransformUtilityTest : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        camera = &GameObject::Create("UI Camera")->AddComponent<Camera>();
        camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(960.0f);
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
    }

    Camera* camera = nullptr;
};

struct PointCase {
    const char* name;
    bool scaled;
    Vector2 screen;
    Vector2 local;
    bool inside;
};

TEST_F(RectTransformUtilityTest, AScreenPointMapsIntoARectThroughTheUiCamera) {
    // 200x100 centred 100 right and 200 up of the canvas centre, in canvas units.
    RectTransform& rect = MakeRect("Panel", {200.0f, 100.0f}, {100.0f, 200.0f});
    const PointCase cases[] = {
        {"at its centre", false, {640.0f, 1160.0f}, {0.0f, 0.0f}, true},
        {"in its upper right", false, {690.0f, 1185.0f}, {50.0f, 25.0f}, true},
        {"past its right edge", false, {790.0f, 1160.0f}, {150.0f, 0.0f}, false},
        {"below it", false, {640.0f, 1100.0f}, {0.0f, -60.0f}, false},
        {"at its centre, scaled", true, {740.0f, 1360.0f}, {0.0f, 0.0f}, true},
        {"two pixels per unit", true, {840.0f, 1360.0f}, {50.0f, 0.0f}, true},
        {"past its edge, scaled", true, {960.0f, 1360.0f}, {110.0f, 0.0f}, false},
    };
    CanvasScaler& scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    // Half of the 1080x1920 screen, hence the two pixels per unit.
    scaler.SetReferenceResolution({540.0f, 960.0f});
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No frame follows, so the canvas must take the new scale at once.
        scaler.SetEnabled(c.scaled);
        Vector2 local;
        // Succeeds even past the edges, since it needs only the rect's plane: 220 pixels right of
        // the centre, scaled, is 110 units, outside the half width of 100.
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, c.screen, camera,
                                                                             local));
        EXPECT_TRUE(test::Near(local, c.local));
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(rect, c.screen, camera),
                  c.inside);
    }
}

TEST_F(RectTransformUtilityTest, ARectBehindTheCameraGivesNoPoint) {
    RectTransform& rect = MakeRect("Behind", {200.0f, 200.0f});
    // The camera stands at z = -10 and looks towards +z, so this plane is never met.
    rect.SetPosition({0.0f, 0.0f, -50.0f});
    // A marked start value shows that a failed call leaves the output untouched.
    Vector2 local{7.0f, 7.0f};
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, ScreenCentre,
                                                                          camera, local));
    EXPECT_TRUE(test::Near(local, {7.0f, 7.0f}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, ScreenCentre, camera));
}

TEST_F(RectTransformUtilityTest, WorldPointsGoBackToTheirPixels) {
    RectTransform& rect = MakeRect("Panel", {200.0f, 100.0f}, {100.0f, 200.0f});
    Vector3 world;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, {690.0f, 1185.0f},
                                                                         camera, world));
    EXPECT_TRUE(
        test::Near(RectTransformUtility::WorldToScreenPoint(camera, world), {690.0f, 1185.0f}));
    // Without a camera world units are pixels.
    EXPECT_TRUE(test::Near(RectTransformUtility::WorldToScreenPoint(nullptr, {3.0f, 4.0f, 9.0f}),
                           {3.0f, 4.0f}));
}

}  // namespace
}  // namespace engine
