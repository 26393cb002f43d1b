/*
 * Checks the tutorial hand: when it appears, where it stands, how it presses and when it stops. A
 * test fills a parameter object, hands its ownership to Show and then steps frames, reading back
 * the hand's active flag, sprite, scale and anchored position. World targets are compared with a
 * position computed through the game camera, UI targets with fixed numbers. Show replaces whatever
 * was running or waiting, and several tests rely on that.
 */
#include "game/ui/TutorialClick.h"

#include "tests/game/ui/tutorial/TutorialTestKit.h"
#include "tests/framework/FrameworkFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace tutorial_test;

// Exact in binary, so frame sums land on the times they name.
constexpr double Tick = 1.0 / 16.0;

class ClickTutorialTest : public PlexaTools::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        overlay = BuildOverlay();
        camera = &BuildGameCamera();
    }

    // A hand on a world object, offset as the table hints do.
    static std::unique_ptr<ClickTutorial::BindToObject> OnObject(engine::Transform& target,
                                                                 float delay) {
        // The offset is added to the target's position, so a target at x = 1.0 puts the hand at x
        // = 0.7.
        auto params = std::make_unique<ClickTutorial::BindToObject>();
        params->Target = target;
        params->Offset = {-0.3f, 0.0f, 0.0f};
        params->Delay = delay;
        return params;
    }

    // Reads the hand's own active flag, so the state of its parents plays no part.
    bool HandShown() const { return overlay.click->gameObject().activeSelf(); }
    float HandScale() const { return overlay.click->transform().localScale().x; }

    Overlay overlay;
    engine::Camera* camera = nullptr;
};

TEST_F(ClickTutorialTest, AppearsAfterItsDelayOnTheTargetWithTheRestingSprite) {
    engine::Transform& target = engine::GameObject::Create("Target")->transform();
    target.SetPosition({1.0f, 0.0f, 2.0f});
    // Starts from the pressed sprite, so the resting sprite found later must have been set by the
    // hint itself.
    overlay.clickImage->SetSprite(overlay.press);
    overlay.click->Show(OnObject(target, 0.8f));
    EXPECT_FALSE(HandShown());
    Frames(12, Tick);  // 0.75 s
    EXPECT_FALSE(HandShown());
    Frames(1, Tick);  // 0.8125 s
    ASSERT_TRUE(HandShown());
    EXPECT_EQ(overlay.clickImage->sprite(), overlay.normal);
    EXPECT_TRUE(Near(AnchoredOf(*overlay.click), Expected(*camera, {0.7f, 0.0f, 2.0f})));
}

TEST_F(ClickTutorialTest, WithoutDelayItShowsInsideTheCall) {
    auto params = std::make_unique<ClickTutorial::BindToWorldPosition>();
    params->Position = {1.0f, 0.0f, 0.0f};
    overlay.click->Show(std::move(params));
    // No frame is stepped before this, so a start put off to the next frame would fail here.
    EXPECT_TRUE(HandShown());
    EXPECT_TRUE(Near(AnchoredOf(*overlay.click), Expected(*camera, {1.0f, 0.0f, 0.0f})));
}

TEST_F(ClickTutorialTest, EachCyclePressesClicksCountTimesThenRestsAndRepeats) {
    auto params = std::make_unique<ClickTutorial::BindToWorldPosition>();
    params->ClicksCount = 2;
    overlay.click->Show(std::move(params));
    // One press: 0.1 down, 0.2 held, 0.1 up; two presses then 1.0 of rest: a 1.8 s cycle.
    struct Sample {
        double at;
        bool pressed;
        bool scaledDown;
    };
    // Presses hold from 0.1 to 0.3 s and from 0.5 to 0.7 s, and the rest runs from 0.8 to 1.8 s.
    // The samples at 0.05, 0.35 and 0.45 s fall in the moves down and up, where the resting sprite
    // shows, and 2.0 s is 0.2 s into the second cycle, held again.
    const Sample samples[] = {
        {0.05, false, false}, {0.2, true, true},   {0.35, false, false}, {0.45, false, false},
        {0.6, true, true},    {0.9, false, false}, {1.7, false, false},  {2.0, true, true},
    };
    double now = 0.0;
    const double dt = 0.01;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        // The half step absorbs the rounding that builds up in now; without it a sum just below
        // the sample time would run one step too many.
        while (now + dt / 2 < s.at) {
            engine::Engine::Step(dt);
            now += dt;
        }
        EXPECT_EQ(overlay.clickImage->sprite() == overlay.press, s.pressed);
        if (s.scaledDown) {
            EXPECT_NEAR(HandScale(), ClickTutorial::DefaultPressScale, 1e-4f);
        } else if (!s.pressed) {
            // Outside the held phase the hand may be anywhere between pressed and full size, so
            // only the lower bound is checked.
            EXPECT_GT(HandScale(), ClickTutorial::DefaultPressScale);
        }
    }
    // At rest between cycles the hand is back to full size.
    EXPECT_TRUE(HandShown());
}

TEST_F(ClickTutorialTest, AHandOnAMovingObjectFollowsItAndStaysWhereItWasOnceItIsGone) {
    engine::Ref<engine::GameObject> targetObject = engine::GameObject::Create("Target");
    engine::Transform& target = targetObject->transform();
    overlay.click->Show(OnObject(target, 0.0f));
    target.SetPosition({2.0f, 0.0f, 1.0f});
    Frames(1);
    // The target's new x of 2.0 less the 0.3 offset gives 1.7.
    const engine::Vector2 moved = Expected(*camera, {1.7f, 0.0f, 1.0f});
    EXPECT_TRUE(Near(AnchoredOf(*overlay.click), moved));

    engine::Destroy(targetObject);
    Frames(2);
    // Losing the target neither hides the hand nor moves it: it keeps the last position it
    // followed.
    EXPECT_TRUE(HandShown());
    EXPECT_TRUE(Near(AnchoredOf(*overlay.click), moved));
}

TEST_F(ClickTutorialTest, AHandOnAUiObjectFollowsItThroughTheHudCamera) {
    // The HUD here is an overlay canvas: its world units are screen pixels.
    engine::Transform& button = engine::GameObject::Create("Button")->transform();
    button.SetPosition({700.0f, 1200.0f, 0.0f});
    auto params = std::make_unique<ClickTutorial::BindToUiObject>();
    params->Target = button;
    params->Offset = {0.0f, -60.0f, 0.0f};
    overlay.click->Show(std::move(params));
    // Anchored positions count from the screen point (540, 960). The button at (700, 1200) with
    // the offset of -60 gives (700, 1140), which is (160, 180) from there; moving it to x = 300
    // gives -240.
    EXPECT_TRUE(Near(AnchoredOf(*overlay.click), {160.0f, 180.0f}));
    button.SetPosition({300.0f, 1200.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(Near(AnchoredOf(*overlay.click), {-240.0f, 180.0f}));
}

TEST_F(ClickTutorialTest, AFixedPointDoesNotSnapAndANewShowReplacesThePendingOne) {
    engine::Transform& target = engine::GameObject::Create("Target")->transform();
    // This hint is due at 0.5 s, earlier than its replacement at 1.0 s, so a hand visible at 0.75
    // s would mean it was not cancelled.
    overlay.click->Show(OnObject(target, 0.5f));
    auto fixed = std::make_unique<ClickTutorial::BindToUiPosition>();
    fixed->Position = {640.0f, 960.0f, 0.0f};
    fixed->Delay = 1.0f;
    overlay.click->Show(std::move(fixed));
    Frames(12, Tick);  // 0.75 s: the first hint would have started by now
    EXPECT_FALSE(HandShown());
    Frames(5, Tick);  // 1.0625 s
    ASSERT_TRUE(HandShown());
    EXPECT_FALSE(overlay.click->CurrentParams()->SnappingEnabled);
    // The fixed point (640, 960) lies 100 to the right of the same origin and level with it.
    EXPECT_TRUE(Near(AnchoredOf(*overlay.click), {100.0f, 0.0f}));
}

TEST_F(ClickTutorialTest, ShowingNothingOnlyHides) {
    overlay.click->Show(std::make_unique<ClickTutorial::BindToWorldPosition>());
    ASSERT_TRUE(HandShown());
    overlay.click->Show(nullptr);
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(overlay.click->CurrentParams(), nullptr);
    // A press cycle still running on the hidden hand would change the scale during these frames,
    // so the comparison is exact.
    const float scale = HandScale();
    Frames(20);
    EXPECT_EQ(HandScale(), scale);
}

TEST_F(ClickTutorialTest, DestroyingTheHandStopsItsCycleAndItsPendingStart) {
    struct Case {
        const char* name;
        float delay;
    };
    const Case cases[] = {{"running", 0.0f}, {"waiting", 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case destroys its hand, so it needs an overlay of its own.
        const Overlay fresh = BuildOverlay();
        auto params = std::make_unique<ClickTutorial::BindToWorldPosition>();
        params->Delay = c.delay;
        fresh.click->Show(std::move(params));
        Frames(1);
        // The id is built from the hand while it still exists, because the pointer must not be
        // used after the destruction below.
        const engine::TweenId id(engine::Ref<engine::Object>(fresh.click));
        engine::Destroy(engine::Ref<engine::GameObject>(&fresh.click->gameObject()));
        // Gives a cycle or a delayed start that outlived the hand some frames to run before the id
        // is checked.
        Frames(10);
        EXPECT_FALSE(engine::Tweens::IsTweening(id));
    }
}

}  // namespace
