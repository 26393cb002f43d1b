/*
 * Checks the sliding hint hand over simulated time: when it is transparent, fading or gliding,
 * where it is, and what stops it. A test shows parameters on the overlay's slide, steps the engine
 * in 10 ms ticks and reads back the hand's alpha and position. The glide runs between two surface
 * points taken at the show, so it lasts their distance divided by the hand speed.
 */
#include "game/ui/TutorialSlide.h"

#include "tests/game/ui/tutorial/TutorialTestKit.h"
#include "tests/framework/FrameworkFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace tutorial_test;

class SlideTutorialTest : public PlexaTools::test::FrameworkFixture {
protected:
    // The game camera has to exist before a show, because world points are mapped to the surface
    // through it.
    void SetUp() override {
        FrameworkFixture::SetUp();
        overlay = BuildOverlay();
        BuildGameCamera();
    }

    float Alpha() const { return overlay.slideImage->color().a; }
    engine::Vector3 HandLocal() const { return overlay.slideImage->transform().localPosition(); }

    // Steps of 10 ms up to `at` seconds after the show.
    void RunTo(double at) {
        // Half a step of slack absorbs rounding in the running sum: for 0.45 the loop takes 45
        // steps, not one more.
        while (now_ + 0.005 < at) {
            engine::Engine::Step(0.01);
            now_ += 0.01;
        }
    }

    Overlay overlay;
    // Counts only the time stepped by RunTo; a second show does not reset it.
    double now_ = 0.0;
};

TEST_F(SlideTutorialTest, FadesInGlidesAtItsSpeedFadesOutPausesAndStartsOverAtTheFromPoint) {
    overlay.slide->SetHandMovementSpeed(300.0f);
    auto params = std::make_unique<SlideTutorial::BindToWorldPosition>();
    // Both ends chosen by their surface points: 0 and 600 surface units apart along X.
    const engine::Camera& camera = *GameCamera::Instance()->Camera();
    params->From = camera.ScreenToWorldPoint({540.0f, 960.0f, 20.0f});
    params->To = camera.ScreenToWorldPoint({1140.0f, 960.0f, 20.0f});
    params->Delay = 0.5f;
    overlay.slide->Show(std::move(params));

    // Set up at once: shown, transparent, at the from point.
    EXPECT_TRUE(overlay.slide->gameObject().activeSelf());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(Near(AnchoredOf(*overlay.slide), {0.0f, 0.0f}));

    // Delay 0.5, fade in 0.2, glide 600 / 300 = 2 s, fade out 0.2, pause 3: a 5.4 s cycle.
    struct Sample {
        double at;
        float alpha;  // -1: between 0 and 1
        float x;      // -1: between the ends; -2: not checked
    };
    // The fade in runs from 0.5 to 0.7, the glide to 2.7, the fade out to 2.9 and the pause to
    // 5.9. The next round has no delay: 6.0 is halfway through its fade in, and 6.2 is 0.1 s into
    // its glide, about 30 units along at a steady 300 per second.
    const Sample samples[] = {
        {0.45, 0.0f, 0.0f},  {0.6, -1.0f, 0.0f},  {1.7, 1.0f, -1.0f}, {2.8, -1.0f, 600.0f},
        {4.0, 0.0f, 600.0f}, {6.0, -1.0f, -2.0f}, {6.2, 1.0f, -1.0f},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        RunTo(s.at);
        if (s.alpha < 0.0f) {
            EXPECT_GT(Alpha(), 0.0f);
            EXPECT_LT(Alpha(), 1.0f);
        } else {
            EXPECT_NEAR(Alpha(), s.alpha, 1e-4f);
        }
        if (s.x == -2.0f) {
            continue;
        }
        if (s.x < 0.0f) {
            EXPECT_GT(HandLocal().x, 1.0f);
            EXPECT_LT(HandLocal().x, 599.0f);
            EXPECT_LT(HandLocal().z, 0.0f);
        } else {
            EXPECT_NEAR(HandLocal().x, s.x, 0.05f);
        }
    }
    // Gliding again from the start, not resting at the far end.
    EXPECT_LT(HandLocal().x, 100.0f);
}

TEST_F(SlideTutorialTest, TheEndsAreReadOnceAndKeptWhenTheirObjectsGo) {
    engine::Ref<engine::GameObject> source = engine::GameObject::Create("Source");
    engine::Ref<engine::GameObject> target = engine::GameObject::Create("Target");
    target->transform().SetPosition({2.0f, 0.0f, 0.0f});
    auto params = std::make_unique<SlideTutorial::BindToPair>();
    params->Source = source->transform();
    params->Target = target->transform();
    params->FromOffset = {-0.3f, 0.0f, 0.0f};
    // Moving the unique_ptr leaves the object in place, so this reference holds for as long as the
    // slide keeps these parameters.
    SlideTutorial::BindToPair& kept = *params;
    overlay.slide->Show(std::move(params));
    const engine::Camera& camera = *GameCamera::Instance()->Camera();
    const engine::Vector2 from = Expected(camera, {-0.3f, 0.0f, 0.0f});
    const engine::Vector2 to = Expected(camera, {2.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Near(AnchoredOf(*overlay.slide), from));

    // The glide was planned at the show: moving the target does not bend it.
    target->transform().SetPosition({-4.0f, 0.0f, 0.0f});
    const double glide = (to - from).magnitude() / 300.0;
    // The extra 0.05 s after the fade in and the glide falls inside the 0.2 s fade out, while the
    // hand is at the far end.
    RunTo(0.2 + glide + 0.05);
    EXPECT_TRUE(Near(AnchoredOf(*overlay.slide), to, 0.05f));

    engine::Destroy(source);
    engine::Destroy(target);
    Frames(1);
    EXPECT_TRUE(Near(kept.GetFromPoint(), from));
    EXPECT_TRUE(Near(kept.GetToPoint(), to));
}

TEST_F(SlideTutorialTest, HidingStopsTheSlideAndShowingNothingOnlyHides) {
    overlay.slide->Show(std::make_unique<SlideTutorial::BindToWorldPosition>());
    // Stops halfway through the 0.2 s fade in, so a fade that went on after the hide would change
    // the alpha.
    RunTo(0.1);
    overlay.slide->Hide();
    EXPECT_FALSE(overlay.slide->gameObject().activeSelf());
    const float alpha = Alpha();
    RunTo(1.0);
    EXPECT_EQ(Alpha(), alpha);

    overlay.slide->Show(std::make_unique<SlideTutorial::BindToWorldPosition>());
    overlay.slide->Show(nullptr);
    EXPECT_FALSE(overlay.slide->gameObject().activeSelf());
    EXPECT_EQ(overlay.slide->CurrentParams(), nullptr);
}

}  // namespace
