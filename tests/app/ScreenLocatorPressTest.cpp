/*
 * Checks which screen point a press should use to hit a 3D item when another collider may lie over
 * it. Each test places sphere colliders, steps the engine and then queries app::ScreenLocator,
 * which sees them through the fixture's camera, raycaster and event system. The answer is the
 * item's centre, some other point that still shows, or nothing.
 */
#include "app/ScreenLocator.h"

#include "tests/engine/physics/PhysicsTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::Vector2;
using engine::Vector3;

/// Where a finger presses an item that others lie on: a camera 20 units above the table looking
/// straight down through a physics raycaster, as the game's camera sees its items.
class ScreenLocatorPressTest : public engine::test::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject& eye = *engine::GameObject::Create("Main Camera");
        eye.transform().SetPosition({0.0f, 20.0f, 0.0f});
        // Pitching by 90 degrees turns the forward axis down towards the table and keeps world x
        // running along screen x, so a cover at positive x hides the item's right side.
        eye.transform().SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        camera = &eye.AddComponent<engine::Camera>();
        eye.AddComponent<engine::PhysicsRaycaster>();
    }

    static engine::GameObject& Ball(const char* name, Vector3 at, float radius) {
        engine::GameObject& go = *engine::GameObject::Create(name);
        go.transform().SetPosition(at);
        go.AddComponent<engine::SphereCollider>(Vector3::zero(), radius);
        return go;
    }

    engine::Camera* camera = nullptr;
};

TEST_F(ScreenLocatorPressTest, PressesTheCentreOrElseThePartThatShows) {
    enum class Expect { Centre, LeftPart, Nothing };
    struct Case {
        const char* name;
        Vector3 coverAt;
        float coverRadius;
        Expect expect;
    };
    // The item spans x -0.5 to 0.5. A cover at 0.45 spans -0.05 to 0.95, so it just hides the
    // centre and leaves the left part open. The 1.5 cover, one unit up, encloses the whole item.
    const Case cases[] = {
        {"nothing on top", {3.0f, 1.0f, 0.0f}, 0.5f, Expect::Centre},
        {"the centre covered from the right", {0.45f, 1.0f, 0.0f}, 0.5f, Expect::LeftPart},
        {"covered all over", {0.0f, 1.0f, 0.0f}, 1.5f, Expect::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& item = Ball("Item", Vector3::zero(), 0.5f);
        engine::GameObject& cover = Ball("Cover", c.coverAt, c.coverRadius);
        engine::Engine::Step(Dt);
        const Vector2 centre = *app::ScreenLocator::WorldOnScreen(*camera, Vector3::zero());

        const std::optional<Vector2> press = app::ScreenLocator::PressPointOn(*camera, item);
        switch (c.expect) {
            case Expect::Centre:
                ASSERT_TRUE(press);
                EXPECT_EQ(*press, centre);
                break;
            case Expect::LeftPart:
                ASSERT_TRUE(press);
                EXPECT_LT(press->x, centre.x);
                EXPECT_TRUE(app::ScreenLocator::PressReaches(*press, item));
                // Shows that the centre really is blocked here, so the left point was needed.
                EXPECT_FALSE(app::ScreenLocator::PressReaches(centre, item));
                break;
            case Expect::Nothing:
                EXPECT_FALSE(press);
                break;
        }
        engine::Destroy(&item);
        engine::Destroy(&cover);
        // Gives the destruction a frame to finish, since the next case puts its item at the same
        // spot.
        engine::Engine::Step(Dt);
    }
}

TEST_F(ScreenLocatorPressTest, NothingToPressOutOfView) {
    // 500 across and 20 down lies about 88 degrees off the view axis. Nothing covers the item, so
    // only the view can rule it out.
    engine::GameObject& item = Ball("Item", {500.0f, 0.0f, 0.0f}, 0.5f);
    engine::Engine::Step(Dt);
    EXPECT_FALSE(app::ScreenLocator::PressPointOn(*camera, item));
}

}  // namespace
