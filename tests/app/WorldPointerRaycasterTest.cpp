/*
 * Checks that a screen touch reaches 3D colliders through a raycaster on the main camera. The
 * fixture sets up an event system and a tagged camera, and each sphere carries a recorder that
 * writes its pointer events into one shared log. Taps are played through the touch driver frame by
 * frame, so the log shows which sphere was hit and in what order the events came.
 */
#include "app/WorldPointerRaycaster.h"

#include "app/TouchDriver.h"

#include "game/shared/Layers.h"

#include "tests/engine/input/PointerTestKit.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::test::EventLog;

/// A main camera ten units in front of two trigger spheres, the left one nearer.
class WorldPointerRaycasterTest : public engine::test::PhysicsFixture {
protected:
    // Both spheres lie on the camera's forward axis, so a tap here lines up with the two at once
    // and the raycaster has to choose between them.
    static constexpr Vector2 Centre{540.0f, 960.0f};

    void SetUp() override {
        PhysicsFixture::SetUp();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        cameraObject = engine::GameObject::Create("Main Camera").get();
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &cameraObject->AddComponent<engine::Camera>();
    }

    // The recorder prefixes each event with the sphere's name, as in "Near.click", so one log is
    // enough to tell the spheres apart.
    engine::GameObject& Sphere(const std::string& name, Vector3 at) {
        engine::GameObject& go = *engine::GameObject::Create(name);
        go.transform().SetPosition(at);
        go.AddComponent<engine::SphereCollider>(Vector3::zero(), 0.5f).SetIsTrigger(true);
        go.AddComponent<engine::test::EventRecorder>(log, name);
        return go;
    }

    void Tap(Vector2 at) {
        app::TouchDriver driver;
        driver.Tap(at);
        // The driver feeds before each step so that the step sees that frame's touch state. Four
        // frames cover the whole gesture, down to the final exit event.
        for (int i = 0; i < 4; ++i) {
            driver.Feed();
            engine::Engine::Step(Dt);
        }
    }

    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    EventLog log;
};

// The camera is at z -10, so the ray meets Near's surface after 9.5 units and Far's after 12.5;
// Far must receive nothing.
TEST_F(WorldPointerRaycasterTest, AddedToTheMainCameraTouchesReachTheNearestCollider) {
    Sphere("Near", {0.0f, 0.0f, 0.0f});
    Sphere("Far", {0.0f, 0.0f, 3.0f});
    {
        const engine::LogCapture capture;
        EXPECT_TRUE(app::WorldPointerRaycaster::EnsureOnMainCamera());
        // The second call finds the raycaster already there, returns false and logs nothing, which
        // leaves the single line from the first call.
        EXPECT_FALSE(app::WorldPointerRaycaster::EnsureOnMainCamera()) << "one is enough";
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    Tap(Centre);
    EXPECT_EQ(log, (EventLog{"Near.enter", "Near.down", "Near.up", "Near.click", "Near.exit"}));
}

TEST_F(WorldPointerRaycasterTest, IgnoredLayersAreSeenThrough) {
    struct Case {
        const char* name;
        int layer;
        const char* tapped;
    };
    const Case cases[] = {
        {"an item in a box", Layers::CollectedItems, "Far"},
        {"input ignored", Layers::IgnoreInput, "Far"},
        {"a room wall", Layers::RoomWalls, "Far"},
        {"a plain item", Layers::Default, "Near"},
    };
    cameraObject->AddComponent<app::WorldPointerRaycaster>();
    engine::GameObject& near = Sphere("Near", {0.0f, 0.0f, 0.0f});
    Sphere("Far", {0.0f, 0.0f, 3.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the layer changes between cases; the near sphere stays in front, so a click on Far
        // proves the ray went through it.
        near.SetLayer(c.layer);
        log.clear();
        Tap(Centre);
        // A full tap logs enter, down, up, click and exit, so index 3 is the click. The log is
        // cleared before each tap to keep that index valid.
        EXPECT_EQ(log.at(3), std::string(c.tapped) + ".click");
    }
}

// A raycaster of another type on the camera is enough for the call to decline, and no second one
// is added beside it.
TEST_F(WorldPointerRaycasterTest, SceneWithItsOwnRaycasterKeepsIt) {
    cameraObject->AddComponent<engine::test::RectRaycaster>(
        engine::test::RectRaycaster::Kind::World);
    EXPECT_FALSE(app::WorldPointerRaycaster::EnsureOnMainCamera());
    EXPECT_EQ(cameraObject->GetComponent<app::WorldPointerRaycaster>(), nullptr);
}

}  // namespace
