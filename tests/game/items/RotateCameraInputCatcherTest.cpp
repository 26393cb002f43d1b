/*
 * Checks a catcher that turns pointer drags into an orbit of the game camera around a target.
 * OnDrag only feeds the horizontal and vertical speeds; an engine step then turns the camera,
 * keeps its distance and lets the speeds decay. Tests thus send a drag first, then step the engine
 * and read the camera's angles, its distance of 10 units and the remaining speed.
 */
#include "game/items/RotateCameraInputCatcher.h"

#include "game/flow/GameCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector3;

class RotateCameraInputCatcherTest : public engine::test::EngineFixture {
protected:
    static constexpr float Dt = 1.0f / 60.0f;

    void SetUp() override {
        EngineFixture::SetUp();
        GameObject& cameraObject = *GameObject::Create("GameCamera");
        // The starting pitch of 40 lies inside the limits of 24 and 80 given to the catcher, so no
        // clamp acts before a drag.
        cameraObject.transform().SetRotation(engine::Quaternion::Euler(40.0f, 30.0f, 0.0f));
        game = &cameraObject.AddComponent<GameCamera>();
        target = &GameObject::Create("Target")->transform();
        target->SetPosition({1.0f, 2.0f, 3.0f});
        // 10 units behind the target along the camera's view.
        cameraObject.transform().SetPosition(target->position() -
                                             cameraObject.transform().forward() * 10.0f);
    }

    RotateCameraInputCatcher& MakeCatcher(engine::Transform* orbitTarget) {
        auto& catcher = GameObject::Create("Orbit")->AddComponent<RotateCameraInputCatcher>(
            orbitTarget, 24.0f, 80.0f);
        engine::Engine::Step(Dt);  // Start
        return catcher;
    }

    static void Drag(RotateCameraInputCatcher& catcher, float dx, float dy) {
        engine::PointerEventData data;
        data.delta = {dx, dy};
        catcher.OnDrag(data);
    }

    GameCamera* game = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(RotateCameraInputCatcherTest, WithoutATargetNothingMovesOrDecays) {
    RotateCameraInputCatcher& catcher = MakeCatcher(nullptr);
    const Vector3 before = game->transform().position();
    Drag(catcher, 100.0f, 50.0f);
    engine::Engine::Step(Dt);
    EXPECT_TRUE(engine::test::Near(game->transform().position(), before));
    // A drag of 100 pixels adds 5 at 0.05 per pixel, and 50 pixels add 3.5 at 0.07 per pixel; both
    // survive the step since there is no target.
    EXPECT_FLOAT_EQ(catcher.VelocityX(), 5.0f);
    EXPECT_FLOAT_EQ(catcher.VelocityY(), 3.5f);
}

TEST_F(RotateCameraInputCatcherTest, SpeedCoastsOutBySmoothTimeEachFrame) {
    RotateCameraInputCatcher& catcher = MakeCatcher(target);
    Drag(catcher, 120.0f, 0.0f);
    const float yawBefore = game->transform().eulerAngles().y;
    engine::Engine::Step(Dt);
    // The whole speed turns this frame, then a sixth of it decays at 60 fps.
    EXPECT_NEAR(game->transform().eulerAngles().y, yawBefore + 6.0f, 1e-3f);
    // A drag of 120 gives a speed of 6, and one step leaves 6 * (1 - 10 / 60) = 5.
    EXPECT_NEAR(catcher.VelocityX(), 6.0f * (1.0f - Dt * 10.0f), 1e-5f);
    for (int i = 0; i < 30; ++i) {
        engine::Engine::Step(Dt);
    }
    // Thirty more steps multiply the 5 by 5/6 each, leaving about 0.02: small, but not cut to
    // zero.
    EXPECT_LT(catcher.VelocityX(), 0.05f);
    EXPECT_GT(catcher.VelocityX(), 0.0f);
    EXPECT_NEAR((game->transform().position() - target->position()).magnitude(), 10.0f, 1e-3f);
}

TEST_F(RotateCameraInputCatcherTest, PitchStaysWithinItsLimitsAndYawDoesNot) {
    struct Case {
        const char* name;
        float dy;  // upward drag lowers the pitch
        float pitch;
    };
    const Case cases[] = {
        {"driven down past the top limit", -2000.0f, 80.0f},
        {"driven up past the bottom limit", 2000.0f, 24.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RotateCameraInputCatcher& catcher = MakeCatcher(target);
        // A dy of -2000 is worth 140 degrees, far past the limit of 80 from a pitch of 40. The
        // second case starts from that 80 and goes 140 down, past 24.
        Drag(catcher, 4000.0f, c.dy);
        for (int i = 0; i < 5; ++i) {
            engine::Engine::Step(Dt);
        }
        EXPECT_NEAR(game->transform().eulerAngles().x, c.pitch, 1e-3f);
        EXPECT_NEAR((game->transform().position() - target->position()).magnitude(), 10.0f, 1e-3f);
        // The camera is shared between the cases, so the old catcher must go before the next one
        // is made, or its leftover speed would keep turning the camera.
        engine::Destroy(&catcher.gameObject());
        engine::Engine::Step(Dt);
    }
}

TEST_F(RotateCameraInputCatcherTest, ClampAngleWrapsOnceThenClamps) {
    struct Case {
        float angle;
        float expected;
    };
    // One wrap turns -800 into -440, which clamps to -90; wrapping until in range would give -80
    // instead.
    const Case cases[] = {
        {-370.0f, -10.0f}, {370.0f, 10.0f}, {100.0f, 80.0f}, {-800.0f, -90.0f}, {45.0f, 45.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_FLOAT_EQ(RotateCameraInputCatcher::ClampAngle(c.angle, -90.0f, 80.0f), c.expected);
    }
}

}  // namespace
