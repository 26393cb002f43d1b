/*
 * Runs taps, drags and point queries through an EventSystem, a camera and physics scenes to check
 * which collider PhysicsRaycaster reports for a screen point. A typical test places boxes, injects
 * finger changes and steps the engine; the event system raycasts, and recorders write the events
 * they receive to a shared log. Frame returns and empties that log, so events can be compared
 * frame by frame. The fixed camera pose and screen size let the distances below be worked out by
 * hand.
 */
#include "engine/input/PhysicsRaycaster.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/input/PointerTestKit.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using test::EventLog;
using test::EventRecorder;

constexpr Vector2 ScreenCentre{540.0f, 960.0f};

// The full event run of a tap that lands on `label`.
EventLog TapOn(const std::string& label) {
    // Enter comes with the press, because a finger does not hover before it touches; exit comes
    // with the lift.
    return {label + ".enter", label + ".down", label + ".up", label + ".click", label + ".exit"};
}

/// A perspective camera at z = -10 looking along +Z at the origin, with a physics raycaster,
/// over the default 1080x1920 screen.
class PhysicsRaycasterTest : public test::PhysicsFixture {
protected:
    void SetUp() override {
        // Fresh calls this again after Engine::Shutdown, so it has to rebuild everything the tests
        // rely on: event system, camera and raycaster.
        PhysicsFixture::SetUp();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        const Ref<GameObject> go = GameObject::Create("Main Camera");
        go->transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &go->AddComponent<Camera>();
        raycaster = &go->AddComponent<PhysicsRaycaster>();
    }

    // A fresh engine and scene, for table rows that need one each.
    void Fresh() {
        // The test framework has already run SetUp once, so that engine goes first. Clearing the
        // log afterwards also drops any line written during the shutdown.
        Engine::Shutdown();
        log.clear();
        SetUp();
    }

    // A static box with a recorder labelled by its name.
    EventRecorder& Target(const std::string& name, Vector3 position,
                          Vector3 size = {1.0f, 1.0f, 1.0f}, Scene* scene = nullptr) {
        return StaticBox(name, position, size, scene).AddComponent<EventRecorder>(log, name);
    }

    EventLog Press(Vector2 at) {
        InputInjector::Down(0, at);
        return Frame();
    }
    EventLog MoveTo(Vector2 at) {
        InputInjector::Move(0, at);
        return Frame();
    }
    EventLog Lift() {
        InputInjector::Up(0);
        return Frame();
    }
    // Press and lift need a frame each, since a finger takes one injected change per frame; the
    // two logs are joined into one run.
    EventLog Tap(Vector2 at) {
        EventLog events = Press(at);
        for (std::string& line : Lift()) {
            events.push_back(std::move(line));
        }
        return events;
    }
    EventLog Frame() {
        Engine::Step(Dt);
        return std::exchange(log, {});
    }

    // What the event system finds at a point, top first.
    static std::vector<std::string> HitsAt(Vector2 at) {
        // Asks the event system and not the raycaster, so hits from a UI raycaster are merged and
        // sorted in as well.
        PointerEventData data;
        data.position = at;
        std::vector<std::string> names;
        for (const RaycastResult& hit : EventSystem::current()->RaycastAll(data)) {
            names.push_back(hit.gameObject->name());
        }
        return names;
    }

    Ref<Camera> camera;
    Ref<PhysicsRaycaster> raycaster;
    EventLog log;
};

struct TapCase {
    const char* name;
    std::function<void()> build;
    EventLog expected;
    Vector2 at = ScreenCentre;
};

TEST_F(PhysicsRaycasterTest, ATapReachesTheHandlerOfTheNearestColliderItMaySee) {
    // Tapped at the centre, a unit box at the origin is hit 9.2 along the ray: its front face
    // lies 9.5 in front of the camera, whose near plane is 0.3 in front.
    const TapCase cases[] = {
        {"a collider takes its own events", [this] { Target("A", Vector3::zero()); }, TapOn("A")},
        {"a child collider bubbles to its parent's handler",
         [this] {
             // The collider is on Handle and the recorder on its parent, so the hit object has no
             // handler and the event must climb one level.
             const Ref<GameObject> item = GameObject::Create("Item");
             item->AddComponent<EventRecorder>(log, "Item");
             StaticBox("Handle", Vector3::zero(), {1.0f, 1.0f, 1.0f})
                 .transform()
                 .SetParent(&item->transform());
         },
         TapOn("Item")},
        {"a trigger collider is hit",
         [this] {
             const Ref<GameObject> go = GameObject::Create("Sphere");
             go->AddComponent<SphereCollider>(Vector3::zero(), 0.5f).SetIsTrigger(true);
             go->AddComponent<EventRecorder>(log, "Sphere");
         },
         TapOn("Sphere")},
        {"the nearer of two colliders wins though made later",
         [this] {
             Target("Far", {0.0f, 0.0f, 5.0f}, {4.0f, 4.0f, 1.0f});
             Target("Near", Vector3::zero());
         },
         TapOn("Near")},
        {"a layer outside the event mask is passed over",
         [this] {
             Target("Near", Vector3::zero()).gameObject().SetLayer(8);
             Target("Far", {0.0f, 0.0f, 5.0f}, {4.0f, 4.0f, 1.0f});
             // Clears bit 8 alone. Far keeps its original layer, so the ray goes on to it behind
             // Near.
             raycaster->SetEventMask(~(1 << 8));
         },
         TapOn("Far")},
        {"a layer the camera does not draw is passed over",
         [this] {
             Target("Near", Vector3::zero()).gameObject().SetLayer(9);
             Target("Far", {0.0f, 0.0f, 5.0f}, {4.0f, 4.0f, 1.0f});
             // The event mask is left as it was: the camera's culling mask limits the hits by
             // itself.
             camera->SetCullingMask(~(1 << 9));
         },
         TapOn("Far")},
        {"a collider in another physics scene is not hit",
         [this] {
             Scene& side = Scenes::Create("Side", PhysicsMode::Local3D);
             // Other lies at the origin, 5 units nearer than Far, so it would win if both physics
             // scenes were searched.
             Target("Other", Vector3::zero(), {1.0f, 1.0f, 1.0f}, &side);
             Target("Far", {0.0f, 0.0f, 5.0f}, {4.0f, 4.0f, 1.0f});
         },
         TapOn("Far")},
        {"a camera in a local physics scene sees only that scene",
         [this] {
             Scene& side = Scenes::Create("Side", PhysicsMode::Local3D);
             // The ray follows the camera's scene, so after the move the nearer box Main is
             // ignored and Local is hit.
             Scenes::MoveToScene(camera->gameObject(), side);
             Target("Main", Vector3::zero());
             Target("Local", {0.0f, 0.0f, 5.0f}, {4.0f, 4.0f, 1.0f}, &side);
         },
         TapOn("Local")},
        {"a collider within maxDistance is hit",
         [this] {
             Target("A", Vector3::zero());
             // The hit is at 9.2, so 9.3 just reaches it and the 9.1 of the next row falls short.
             // Measured from the camera itself, the face would be at 9.5 and missed here too.
             raycaster->SetMaxDistance(9.3f);
         },
         TapOn("A")},
        {"a collider beyond maxDistance is not hit",
         [this] {
             Target("A", Vector3::zero());
             raycaster->SetMaxDistance(9.1f);
         },
         {}},
        // At the top edge the ray runs 30 degrees off the axis, so it is longer than the depth
        // between the planes.
        {"an off-axis ray reaches a collider just inside the far plane",
         [this] {
             Target("Wall", Vector3::zero(), {40.0f, 40.0f, 1.0f});
             // Tapping 940 pixels above the centre gives a ray about 1.15 times as long as its
             // depth. The wall's face is 9.2 deep from the near plane, so about 10.6 along the
             // ray, while the planes are 9.3 apart: a ray cut off at 9.3 would miss it.
             camera->SetFarClipPlane(9.6f);
         },
         TapOn("Wall"),
         {540.0f, 1900.0f}},
        {"a collider beyond the far plane is not hit",
         [this] {
             Target("Wall", Vector3::zero(), {40.0f, 40.0f, 1.0f});
             camera->SetFarClipPlane(9.4f);
         },
         {},
         {540.0f, 1900.0f}},
        {"a tap outside the camera's viewport is not seen",
         [this] {
             Target("Wall", Vector3::zero(), {40.0f, 40.0f, 1.0f});
             // The viewport is the left half of the screen, x from 0 to 540, and the tap is at x =
             // 800.
             camera->SetRect({0.0f, 0.0f, 0.5f, 1.0f});
         },
         {},
         {800.0f, 960.0f}},
        {"a disabled raycaster finds nothing",
         [this] {
             Target("A", Vector3::zero());
             raycaster->SetEnabled(false);
         },
         {}},
        {"a raycaster on an inactive object finds nothing",
         [this] {
             Target("A", Vector3::zero());
             camera->gameObject().SetActive(false);
         },
         {}},
        {"a raycaster without a camera finds nothing",
         [this] {
             Target("A", Vector3::zero());
             Destroy(camera);
             // A full frame passes after the destroy. The raycaster itself stays enabled and has
             // to cope with its camera being gone.
             Frame();
         },
         {}},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows change masks, clip planes and scenes or destroy the camera, so a row must not start
        // from what the last one left.
        Fresh();
        c.build();
        EXPECT_EQ(Tap(c.at), c.expected);
    }
}

TEST_F(PhysicsRaycasterTest, TheHitCarriesItsPointNormalDistanceAndCamera) {
    EventRecorder& box = Target("Box", Vector3::zero(), {6.0f, 6.0f, 1.0f});
    // A point on the box's front face, off centre on both axes: x and y lie within the half size
    // of 3, and the face is at z = -0.5.
    const Vector3 face{1.0f, 1.5f, -0.5f};
    const Vector3 onScreen = camera->WorldToScreenPoint(face);
    const Vector2 at{onScreen.x, onScreen.y};
    // The ray starts on the near plane, so the expected distance is taken from its origin and not
    // from the camera's position.
    const Vector3 rayOrigin = camera->ScreenPointToRay({at.x, at.y, 0.0f}).origin;
    // The checks on the hit live inside the callback, so this flag shows that they really ran.
    bool pressed = false;
    box.On("down", [&](PointerEventData& data) {
        pressed = true;
        const RaycastResult& hit = data.pointerPressRaycast;
        EXPECT_EQ(hit.gameObject.get(), &box.gameObject());
        EXPECT_EQ(hit.module.get(), raycaster.get());
        EXPECT_TRUE(test::Near(hit.worldPosition, face, 1e-3f));
        EXPECT_TRUE(test::Near(hit.worldNormal, {0.0f, 0.0f, -1.0f}));
        EXPECT_NEAR(hit.distance, Vector3::Distance(rayOrigin, face), 1e-3f);
        EXPECT_EQ(hit.screenPosition, at);
        EXPECT_EQ(data.eventCamera(), camera.get());
    });
    EXPECT_EQ(Press(at), (EventLog{"Box.enter", "Box.down"}));
    EXPECT_TRUE(pressed);
}

TEST_F(PhysicsRaycasterTest, OnlyTheNearestHitIsYielded) {
    // The far one is made first, so creation order alone cannot put the near one first.
    StaticBox("Far", {0.0f, 0.0f, 6.0f}, {4.0f, 4.0f, 1.0f});
    StaticBox("Middle", {0.0f, 0.0f, 3.0f}, {2.0f, 2.0f, 1.0f});
    StaticBox("Near", Vector3::zero(), {1.0f, 1.0f, 1.0f});
    // The boxes carry no handlers, so being hit depends on the collider alone. Middle and Far are
    // straight behind Near and still stay out of the list.
    EXPECT_EQ(HitsAt(ScreenCentre), (std::vector<std::string>{"Near"}));
}

TEST_F(PhysicsRaycasterTest, UiOverAColliderWins) {
    Target("Box", Vector3::zero());
    // Made after the physics raycaster, so creation order alone would put the box first.
    const Ref<GameObject> canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<GraphicRaycaster>();
    const Ref<GameObject> panel = GameObject::Create("Panel");
    panel->transform().SetParent(&canvasGo->transform(), false);
    panel->AddComponent<RectTransform>().SetSizeDelta({200.0f, 200.0f});
    panel->AddComponent<Image>();
    panel->AddComponent<EventRecorder>(log, "Panel");

    EXPECT_EQ(HitsAt(ScreenCentre), (std::vector<std::string>{"Panel", "Box"}));
    EXPECT_EQ(Tap(ScreenCentre), TapOn("Panel"));
    // Beside the panel the collider is reached.
    const Vector2 beside{ScreenCentre.x + 150.0f, ScreenCentre.y};
    // 150 pixels to the side is past the panel's half width of 100, and also past Box, whose half
    // unit covers under 90 pixels at its front face. The wall gives that tap something to hit.
    Target("Wall", {0.0f, 0.0f, 5.0f}, {40.0f, 40.0f, 1.0f});
    EXPECT_EQ(Tap(beside), TapOn("Wall"));
}

struct DragCase {
    const char* name;
    bool withFloorBehind;
    std::vector<EventLog> beats;  // press, first move, second move, lift
};

// In the beat that starts the drag, Item is still hovered. From the next move on the dragged item
// is passed over, which gives Item.exit and, with a floor behind, Floor.enter. The lift brings no
// click, because the press has turned into a drag.
TEST_F(PhysicsRaycasterTest, ADragFromAColliderGivesBeginDragAndEndAndSeesPastTheItem) {
    // About 166 pixels to a unit at the item's depth: both moves stay over the item, which a
    // dragged item's picture does as it follows the finger.
    const DragCase cases[] = {
        {"nothing behind the item",
         false,
         {{"Item.enter", "Item.down"},
          {"Item.begin", "Item.drag"},
          {"Item.exit", "Item.drag"},
          {"Item.up", "Item.end"}}},
        {"the floor behind the item takes the hover",
         true,
         {{"Item.enter", "Item.down"},
          {"Item.begin", "Item.drag"},
          {"Item.exit", "Floor.enter", "Item.drag"},
          {"Item.up", "Item.end", "Floor.exit"}}},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Target("Item", Vector3::zero());
        if (c.withFloorBehind) {
            Target("Floor", {0.0f, 0.0f, 5.0f}, {40.0f, 40.0f, 1.0f});
        }
        // Braced initialisers are evaluated left to right, so press, moves and lift happen in this
        // order; function arguments would not promise that.
        const std::vector<EventLog> beats = {
            Press(ScreenCentre),
            MoveTo({ScreenCentre.x + 20.0f, ScreenCentre.y}),
            MoveTo({ScreenCentre.x + 40.0f, ScreenCentre.y}),
            Lift(),
        };
        EXPECT_EQ(beats, c.beats);
    }
}

TEST_F(PhysicsRaycasterTest, MaxDistanceRefusesNegativeAndNaNValues) {
    // Sets a known value first, so that keeping the old setting can be told apart from falling
    // back to a default or to zero.
    raycaster->SetMaxDistance(12.0f);
    // NaN is not less than zero, so a plain sign test would let it through; it needs a case of its
    // own.
    for (const float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        LogCapture capture;
        raycaster->SetMaxDistance(bad);
        EXPECT_EQ(raycaster->maxDistance(), 12.0f);
        EXPECT_EQ(capture.CountContaining(LogLevel::Warning, "maxDistance"), 1u);
    }
}

}  // namespace
}  // namespace engine
