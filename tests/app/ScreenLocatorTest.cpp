/*
 * Checks how app::ScreenLocator turns objects and world points into screen pixels, and how it
 * decides what a click there would reach. The fixture builds buttons on a canvas whose screen is
 * 1080 by 1920, with y counted upwards from the bottom. One group of tests finds buttons by name
 * or type while their state changes, another compares rectangle centres and click targets, and the
 * last projects world points through a perspective camera. Positions are compared with a tolerance
 * because they pass through floating-point transforms.
 */
#include "app/ScreenLocator.h"

#include "tests/engine/ui/UiTestKit.h"

#include "engine/core/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::test::Near;

class ScreenLocatorTest : public engine::test::UiFixture {
protected:
    // Puts the button on the image's own object, so the image is the graphic a click hits. The
    // offset is measured from the middle of the screen.
    engine::Button& MakeButton(const char* name, Vector2 offset = {}) {
        engine::Image& image = Make<engine::Image>(name, {200.0f, 100.0f}, offset);
        return image.gameObject().AddComponent<engine::Button>();
    }
};

TEST_F(ScreenLocatorTest, FindsOnlyAUsableButtonByItsName) {
    struct Case {
        const char* name;
        void (*spoil)(engine::Button&);
    };
    const Case cases[] = {
        {"inactive object", [](engine::Button& b) { b.gameObject().SetActive(false); }},
        {"disabled button", [](engine::Button& b) { b.SetEnabled(false); }},
        {"not interactable", [](engine::Button& b) { b.SetInteractable(false); }},
        {"group not interactable",
         [](engine::Button& b) {
             b.gameObject().AddComponent<engine::CanvasGroup>().SetInteractable(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Button& spoilt = MakeButton("GoButton");
        // Shares its name with the spoilt button, which was made first, so a search that stopped
        // at the first matching name would return the wrong one.
        engine::Button& usable = MakeButton("GoButton", {0.0f, 300.0f});
        c.spoil(spoilt);
        EXPECT_EQ(app::ScreenLocator::FindButton("GoButton"), &usable);
        // With both buttons unusable the search has to give null rather than fall back on a name
        // match.
        usable.SetInteractable(false);
        EXPECT_EQ(app::ScreenLocator::FindButton("GoButton"), nullptr);
        engine::Destroy(&spoilt.gameObject());
        engine::Destroy(&usable.gameObject());
        Frame();
    }
    EXPECT_EQ(app::ScreenLocator::FindButton("NoSuchButton"), nullptr);
}

TEST_F(ScreenLocatorTest, FindsFollowChangesAfterAnEarlierLook) {
    engine::Button& first = MakeButton("GoButton");
    // These first looks matter: an answer remembered from them would be out of date after the
    // changes below.
    ASSERT_EQ(app::ScreenLocator::FindButton("GoButton"), &first);
    ASSERT_EQ(app::ScreenLocator::FindFirst<engine::Button>(), &first);

    first.gameObject().SetActive(false);
    EXPECT_EQ(app::ScreenLocator::FindButton("GoButton"), nullptr);
    engine::Button& second = MakeButton("GoButton", {0.0f, 300.0f});
    EXPECT_EQ(app::ScreenLocator::FindButton("GoButton"), &second);
    first.gameObject().SetActive(true);
    EXPECT_EQ(app::ScreenLocator::FindFirst<engine::Button>(), &first);
    // Moving the second button to the front of its siblings makes it the first found, so hierarchy
    // order decides and not the order of creation.
    second.gameObject().transform().SetSiblingIndex(0);
    EXPECT_EQ(app::ScreenLocator::FindFirst<engine::Button>(), &second);

    engine::Scene& elsewhere = engine::Scenes::Create("Elsewhere");
    EXPECT_EQ(app::ScreenLocator::FindButton("GoButton", &elsewhere), nullptr);
    EXPECT_EQ(app::ScreenLocator::FindButton("GoButton", second.gameObject().scene()), &second);

    // The second button stands ahead of the first, so it would still be the answer if a destroyed
    // object counted. The search must pass it over at once, before the frame ends, and afterwards
    // too.
    engine::Destroy(&second.gameObject());
    EXPECT_EQ(app::ScreenLocator::FindButton("GoButton"), &first);
    Frame();
    EXPECT_EQ(app::ScreenLocator::FindButton("GoButton"), &first);
}

TEST_F(ScreenLocatorTest, RectCentreOnAnOverlayCanvasIsInScreenPixels) {
    engine::Button& button = MakeButton("GoButton", {100.0f, -200.0f});
    const auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
    // From the centre (540, 960), the offset gives 540 + 100 = 640 and 960 - 200 = 760.
    EXPECT_TRUE(Near(app::ScreenLocator::CentreOnScreen(*rect), {640.0f, 760.0f}));
    EXPECT_TRUE(app::ScreenLocator::ClickReaches({640.0f, 760.0f}, button.gameObject()));
}

TEST_F(ScreenLocatorTest, RectCentreThroughACameraCanvas) {
    engine::GameObject& cameraObject = *engine::GameObject::Create("UiCamera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    // The orthographic size is half the view's height, so 960 shows 1920 units on 1920 pixels, one
    // unit to a pixel.
    camera.SetOrthographicSize(960.0f);
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(&camera);
    engine::Button& button = MakeButton("GoButton", {-240.0f, 400.0f});
    Frame();
    const auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
    // The offset gives 540 - 240 = 300 and 960 + 400 = 1360, with a wider tolerance for the way
    // through the camera.
    EXPECT_TRUE(Near(app::ScreenLocator::CentreOnScreen(*rect), {300.0f, 1360.0f}, 0.05f));
}

TEST_F(ScreenLocatorTest, ClickDoesNotReachACoveredButtonAndReachesItThroughAChild) {
    engine::Button& button = MakeButton("GoButton");
    Make<engine::Image>("Label", button.transform(), {50.0f, 50.0f});
    EXPECT_TRUE(app::ScreenLocator::ClickReaches(ScreenCentre, button.gameObject()))
        << "the label is hit first and the click climbs to the button";
    engine::Canvas& above = MakeCanvas("Shade");
    // Sorts the shade over the button's canvas. Its image fills the screen and has no button among
    // its parents, so a click that lands on it can't climb to the one below.
    above.SetSortingOrder(5);
    Make<engine::Image>("ShadeImage", above.transform(), {1080.0f, 1920.0f});
    EXPECT_FALSE(app::ScreenLocator::ClickReaches(ScreenCentre, button.gameObject()));
    EXPECT_EQ(app::ScreenLocator::TopHitAt(ScreenCentre)->name(), "ShadeImage");
}

TEST_F(ScreenLocatorTest, WorldPointsOnlyInFrontAndInsideTheScreen) {
    engine::GameObject& cameraObject = *engine::GameObject::Create("Camera");
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    const engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    struct Case {
        const char* name;
        Vector3 world;
        bool seen;
    };
    // The camera stands at z -10 looking along +z. The point at z -20 lies exactly on its axis, so
    // projection alone could put it mid-screen; depth has to be checked as well as the screen's
    // bounds.
    const Case cases[] = {
        {"straight ahead", {0.0f, 0.0f, 0.0f}, true},
        {"behind the camera", {0.0f, 0.0f, -20.0f}, false},
        {"far off to the side", {500.0f, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Vector2> screen = app::ScreenLocator::WorldOnScreen(camera, c.world);
        EXPECT_EQ(screen.has_value(), c.seen);
    }
    EXPECT_TRUE(Near(*app::ScreenLocator::WorldOnScreen(camera, {}), ScreenCentre, 0.01f));
}

TEST_F(ScreenLocatorTest, NearestScreenPointReachesInsideTheEdgeForWhatSticksOut) {
    engine::GameObject& cameraObject = *engine::GameObject::Create("Camera");
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    const engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    struct Case {
        const char* name;
        Vector3 world;
        std::optional<Vector2> expected;
    };
    // With a margin of 12 the right edge becomes 1080 - 12 = 1068 while y stays at 960, and the
    // bottom left point is held at 12 on both axes. A point behind the camera has no nearest place
    // at all.
    const Case cases[] = {
        {"inside stays put", {0.0f, 0.0f, 0.0f}, ScreenCentre},
        {"off the right edge", {500.0f, 0.0f, 0.0f}, Vector2{1068.0f, 960.0f}},
        {"off the bottom left", {-500.0f, -900.0f, 0.0f}, Vector2{12.0f, 12.0f}},
        {"behind the camera", {0.0f, 0.0f, -20.0f}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto point = app::ScreenLocator::NearestOnScreen(camera, c.world, 12.0f);
        // Has to stop the test on a mismatch, because the comparison below dereferences both
        // values.
        ASSERT_EQ(point.has_value(), c.expected.has_value());
        if (point) {
            EXPECT_TRUE(Near(*point, *c.expected, 0.01f));
        }
    }
}

}  // namespace
