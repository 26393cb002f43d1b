/*
 * Plays touches in screen pixels against items carrying drag modules and checks what the shared
 * drag manager and the rigid bodies do in answer. A press that travels past a threshold lets the
 * item's module grab the body through the manager, which holds the grabbed body, the drag plane,
 * the room's bounds and the grab anchor. Later moves become points on the plane, pulled back to
 * the outline when the finger leaves it, and the release hands the body back to physics. A held
 * body catches up over physics steps, so tests run some before they read a settled position.
 */
#include "game/items/AutoAnchoredDragModule.h"
#include "game/items/DragInputManager.h"
#include "game/items/DragRectArea.h"
#include "game/items/DragWithinCurveOffsetModule.h"
#include "game/items/DragWithinRectModule.h"
#include "game/items/DragWithinRoomModule.h"
#include "game/flow/GameCamera.h"
#include "game/flow/SingleViewRoom.h"

#include "tests/game/items/RoomInputKit.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ray.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::test::Near;

using DragModulesTest = vendel::test::RoomInputFixture;

TEST_F(DragModulesTest, RoomBoundsAreTheDragLimitsInScreenPixels) {
    const std::vector<Vector3>& bounds = manager->DragBounds();
    ASSERT_EQ(bounds.size(), 4u);
    // Top-left, bottom-left, bottom-right, top-right.
    const std::array<Vector2, 4> expected{
        {{0.0f, TopY}, {0.0f, BottomY}, {1080.0f, BottomY}, {1080.0f, TopY}}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(bounds[i].x, expected[i].x, 0.05f);
        EXPECT_NEAR(bounds[i].y, expected[i].y, 0.05f);
        // The camera stands at height 20 and the drag plane lies at 7.5, so each corner is 12.5
        // away along the view. That depth is kept in z beside the pixel coordinates, which get a
        // looser tolerance of a twentieth of a pixel.
        EXPECT_NEAR(bounds[i].z, 20.0f - 7.5f, 1e-3f);  // depth of the drag plane
    }
}

TEST_F(DragModulesTest, InitWithoutGeometryKeepsThePreviousBounds) {
    // Held as a copy, so that a change inside the manager would show up in the comparison. The
    // lowered top marker would give a different outline if it were read again; passing false binds
    // the room but leaves the stored corners alone.
    const std::vector<Vector3> before = manager->DragBounds();
    room->ReplaceTopInputMarker(&Marker("Lower", 1000.0f));

    manager->InitWith(room, false);

    EXPECT_EQ(manager->DragBounds(), before);
    EXPECT_EQ(manager->Room(), room);
}

TEST_F(DragModulesTest, CameraPlaneFacesTheRoomCameraThroughItsPositionShiftedAlongX) {
    manager->SetDragPlaneDirection(DragInputManager::PlaneDirection::Camera);
    EXPECT_TRUE(Near(manager->ItemsDragPlane().normal, {0.0f, -1.0f, 0.0f}));
    // The normal has no X part, so the shift of 7.5 along X slides within the plane and the
    // distance stays zero. What fixes the plane here is the camera's height of 20, and for the
    // side camera below it is z = -10.
    EXPECT_NEAR(manager->ItemsDragPlane().GetDistanceToPoint({7.5f, 20.0f, 0.0f}), 0.0f, 1e-4f);

    // A room with a camera of its own: the plane turns to it only when the room is bound.
    engine::GameObject& side = *engine::GameObject::Create("SideCamera").get();
    side.transform().SetPosition({0.0f, 5.0f, -10.0f});
    engine::Camera& sideCamera = side.AddComponent<engine::Camera>();
    SingleViewRoom& otherRoom =
        engine::GameObject::Create("OtherRoom")->AddComponent<SingleViewRoom>();
    otherRoom.SetCamera(&sideCamera);
    EXPECT_TRUE(Near(manager->ItemsDragPlane().normal, {0.0f, -1.0f, 0.0f}));
    manager->InitWith(&otherRoom, false);
    EXPECT_TRUE(Near(manager->ItemsDragPlane().normal, {0.0f, 0.0f, 1.0f}));
    EXPECT_NEAR(manager->ItemsDragPlane().GetDistanceToPoint({7.5f, 0.0f, -10.0f}), 0.0f, 1e-4f);

    // Another room is still bound and the plane still faces its camera at this point. The reset
    // has to undo both the direction and the place, giving a level plane at height 7.5 again.
    manager->ResetToDefaults();
    EXPECT_TRUE(Near(manager->ItemsDragPlane().normal, Vector3::up()));
    EXPECT_NEAR(manager->ItemsDragPlane().GetDistanceToPoint({3.0f, 7.5f, 3.0f}), 0.0f, 1e-4f);
}

TEST_F(DragModulesTest, ItemIsGrabbedMovedInsideTheRoomAndThrown) {
    Item& item = ItemAt("Apple", {540.0f, 800.0f});
    item.gameObject().AddComponent<DragWithinRoomModule>();

    Down({540.0f, 800.0f});
    MoveTo({540.0f, 840.0f});  // past the threshold: the drag begins and grabs
    EXPECT_TRUE(item.IsKinematic());
    // Read with no step in between: the grab itself puts the body on the plane under the finger.
    // The 0.5 lift is not there yet; it appears once the following steps have moved the body.
    EXPECT_TRUE(Near(item.Rigidbody()->position(), OnPlane({540.0f, 840.0f}, 7.5f)));

    // Well inside the room: the body closes in on the point 0.5 above the drag plane.
    MoveTo({700.0f, 1000.0f});
    Steps(20);
    EXPECT_TRUE(Near(item.Rigidbody()->position(),
                     OnPlane({700.0f, 1000.0f}, 7.5f) + Vector3{0.0f, 0.5f, 0.0f}, 1e-3f));

    // Above the room's top edge: the finger is pulled back onto that edge.
    MoveTo({700.0f, 1900.0f});
    Steps(20);
    EXPECT_TRUE(Near(item.Rigidbody()->position(),
                     OnPlane({700.0f, TopY}, 7.5f) + Vector3{0.0f, 0.5f, 0.0f}, 1e-3f));

    // A quick flick down the screen (world -Z) and release: a flat throw toward the finger.
    MoveTo({700.0f, 1200.0f});
    // No steps run between this move and the release, unlike the moves above. The finger is
    // therefore well ahead of the body when it lets go, and that lead gives the throw its
    // direction. With twenty steps here the body would already rest under the finger.
    Up();
    EXPECT_FALSE(item.IsKinematic());
    const Vector3 velocity = item.Rigidbody()->velocity();
    EXPECT_LT(velocity.z, -1.0f);
    EXPECT_FLOAT_EQ(velocity.y, 0.0f);
    EXPECT_FALSE(manager->IsGrabbing());
}

TEST_F(DragModulesTest, SecondFingerOnAnotherItemMovesNothing) {
    engine::Input::SetMultiTouchEnabled(true);
    Item& first = ItemAt("Apple", {300.0f, 800.0f});
    Item& second = ItemAt("Pear", {800.0f, 800.0f});
    first.gameObject().AddComponent<DragWithinRoomModule>();
    second.gameObject().AddComponent<DragWithinRoomModule>();
    const Vector3 secondStart = second.Rigidbody()->position();

    Down({300.0f, 800.0f});
    MoveTo({300.0f, 850.0f});
    engine::InputInjector::Down(1, {800.0f, 800.0f});
    Frame();
    MoveTo({800.0f, 1100.0f}, 1);
    // A grab switches the body's collisions off for a moment, so finding them on right after a 300
    // pixel move shows that the second finger never started one, not even briefly.
    EXPECT_TRUE(second.Rigidbody()->detectCollisions());
    MoveTo({900.0f, 1200.0f}, 1);
    Up(1);

    EXPECT_FALSE(second.IsKinematic());
    EXPECT_TRUE(Near(second.Rigidbody()->position(), secondStart));
    EXPECT_TRUE(first.IsKinematic());
    // Lifting the second finger must not free what the first one holds. The steps that follow also
    // show that the held body still heads for the first finger's last point, not for the second
    // finger's.
    EXPECT_EQ(manager->GrabbedBody(), first.Rigidbody());
    Steps(20);
    EXPECT_TRUE(Near(first.Rigidbody()->position(),
                     OnPlane({300.0f, 850.0f}, 7.5f) + Vector3{0.0f, 0.5f, 0.0f}, 1e-3f));
}

TEST_F(DragModulesTest, ItemDestroyedMidDragLeavesTheManagerReadyForTheNext) {
    Item& doomed = ItemAt("Apple", {300.0f, 800.0f});
    Item& next = ItemAt("Pear", {800.0f, 800.0f});
    doomed.gameObject().AddComponent<DragWithinRoomModule>();
    next.gameObject().AddComponent<DragWithinRoomModule>();
    Down({300.0f, 800.0f});
    MoveTo({300.0f, 850.0f});

    // The finger stays down, so the next move and the release arrive for an item that is gone. The
    // manager has to drop the dead body by itself: it holds one body at a time, and a grab left
    // open would keep the next item from being picked up.
    engine::Destroy(&doomed.gameObject());
    MoveTo({350.0f, 900.0f});
    Up();
    Steps(2);

    Down({800.0f, 800.0f});
    MoveTo({800.0f, 850.0f});
    EXPECT_EQ(manager->GrabbedBody(), next.Rigidbody());
    EXPECT_TRUE(next.IsKinematic());
}

TEST_F(DragModulesTest, PolygonClampsOutsideTouchesToTheOutlineOnly) {
    auto& module =
        ItemAt("Apple", {540.0f, 800.0f}).gameObject().AddComponent<DragWithinRoomModule>();
    const std::vector<Vector3>& bounds = manager->DragBounds();
    const engine::Plane plane = manager->ItemsDragPlane();
    struct Case {
        const char* name;
        Vector2 touch;
        Vector2 used;  // the screen point the drag point lies under
    };
    // An inside touch passes through unchanged, and an outside one goes to the nearest point of
    // the outline. From (500, 1800) only y changes, to TopY, while (1200, 1700) is out on both
    // axes and lands on the corner (1080, TopY). The last case starts on a corner and must not be
    // moved by rounding or by the choice between its two edges.
    const Case cases[] = {
        {"inside", {500.0f, 900.0f}, {500.0f, 900.0f}},
        {"above the top edge", {500.0f, 1800.0f}, {500.0f, TopY}},
        {"below the bottom edge", {200.0f, 100.0f}, {200.0f, BottomY}},
        {"beyond a corner", {1200.0f, 1700.0f}, {1080.0f, TopY}},
        {"on a corner", {0.0f, BottomY}, {0.0f, BottomY}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The calculation is called directly, with the manager's bounds and plane passed in, so it
        // needs no press and no grabbed body.
        const Vector3 point =
            module.CalculateDragPoint({c.touch.x, c.touch.y, 0.0f}, bounds, plane);
        EXPECT_TRUE(Near(point, OnPlane(c.used, 7.5f), 2e-3f));
    }
}

TEST_F(DragModulesTest, GrabPausesTheItemsCollisionsForATenthOfASecond) {
    Item& item = ItemAt("Apple", {540.0f, 800.0f});
    item.gameObject().AddComponent<DragWithinRoomModule>();
    Down({540.0f, 800.0f});
    MoveTo({540.0f, 840.0f});
    EXPECT_FALSE(item.Rigidbody()->detectCollisions());

    // Six steps carry the clock just past the tenth of a second while the finger is still down, so
    // it is the elapsed time that brings collisions back and not a release.
    Steps(6);
    EXPECT_TRUE(item.Rigidbody()->detectCollisions());
}

TEST_F(DragModulesTest, DragModuleWithoutAManagerRemovesItself) {
    engine::Destroy(&manager->gameObject());
    Steps(1);
    Item& item = ItemAt("Apple", {540.0f, 800.0f});

    // The returned reference is not kept, because the module is already gone when this call is
    // over: the lookup below finds nothing without a step in between. The manager must therefore
    // exist before drag modules are added to items.
    item.gameObject().AddComponent<DragWithinRoomModule>();

    EXPECT_EQ(item.TryGetModule<DragWithinRoomModule>(), nullptr);
    Down({540.0f, 800.0f});
    MoveTo({540.0f, 900.0f});
    EXPECT_FALSE(item.IsKinematic());
}

TEST_F(DragModulesTest, AutoAnchoredDragReturnsToTouchPointAndTheStartAnchor) {
    // Floating clear of the floor and of the room's walls, so nothing but the drag moves it.
    room->SetGeometryActive(false);
    Item& item = ItemAt("Apple", {540.0f, 800.0f}, 3.0f);
    item.gameObject().AddComponent<AutoAnchoredDragModule>();
    // The value 0.3 differs from both numbers expected later. The grab sets the anchor to 0 for
    // the anchored drag, and the release puts back the starting 0.5 rather than the 0.3 that was
    // current when the drag began.
    manager->SetGrabAnchor(0.3f);

    Down({540.0f, 800.0f});
    MoveTo({540.0f, 840.0f});
    EXPECT_EQ(manager->ActiveProcessor(), DragInputManager::Processor::Anchored);
    EXPECT_FLOAT_EQ(manager->GrabAnchor(), 0.0f);
    // The anchored drag keeps the body where it lay instead of jumping under the finger.
    EXPECT_TRUE(Near(item.Rigidbody()->position(), OnPlane({540.0f, 800.0f}, 3.0f)));

    Up();
    EXPECT_EQ(manager->ActiveProcessor(), DragInputManager::Processor::TouchPoint);
    EXPECT_FLOAT_EQ(manager->GrabAnchor(), 0.5f);
}

// Authored areas

TEST_F(DragModulesTest, RectAreaKeepsItsBoundsUntilRecalculated) {
    engine::GameObject& areaObject = *engine::GameObject::Create("Area").get();
    areaObject.transform().SetPosition({1.0f, 2.0f, 3.0f});
    // Turned so that its local Y-Z plane lies flat: local Y along world X, local Z along -Y.
    areaObject.transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, -90.0f));
    auto& area = areaObject.AddComponent<DragRectArea>(
        Vector3{0.0f, 0.0f, 1.0f}, Vector3{0.0f, 0.5f, 0.0f}, Vector2{4.0f, 2.0f});

    // A copy, since the same corners are compared again after the area has moved.
    const std::vector<Vector3> world = area.WorldBounds();
    ASSERT_EQ(world.size(), 4u);
    // The offset of 0.5 is added along world Y without being turned: (1, 2, 3) becomes (1, 2.5,
    // 3), where a turned offset would give (1.5, 2, 3). The size of 4 by 2 then gives half extents
    // of 2 and 1, so the first corner is (-1, 2.5, 4).
    const Vector3 center{1.0f, 2.5f, 3.0f};
    const Vector3 corners[] = {
        {-2.0f, 0.0f, 1.0f}, {-2.0f, 0.0f, -1.0f}, {2.0f, 0.0f, -1.0f}, {2.0f, 0.0f, 1.0f}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Vector3 local = corners[i];
        EXPECT_TRUE(Near(world[i], center + areaObject.transform().rotation() *
                                                Vector3{0.0f, local.x, local.z}));
    }
    EXPECT_EQ(area.ScreenBounds().size(), 4u);
    EXPECT_TRUE(Near(area.ScreenBounds()[0], camera->WorldToScreenPoint(world[0]), 1e-2f));

    // Moving the object leaves the stored corners as they were. After Recalculate they follow by
    // the difference in x, 5 - 1 = 4, so code that moves an area must ask for this itself.
    areaObject.transform().SetPosition({5.0f, 2.0f, 3.0f});
    EXPECT_EQ(area.WorldBounds(), world);
    area.Recalculate();
    EXPECT_TRUE(Near(area.WorldBounds()[0], world[0] + Vector3{4.0f, 0.0f, 0.0f}));
}

TEST_F(DragModulesTest, CurveOffsetWithoutCurvesDragsLikeTheRectangleAndACurveShiftsX) {
    engine::GameObject& areaObject = *engine::GameObject::Create("Area").get();
    areaObject.transform().SetPosition({0.0f, 7.5f, 0.0f});
    areaObject.transform().SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto& area = areaObject.AddComponent<DragRectArea>(Vector3{0.0f, 0.0f, 1.0f}, Vector3::zero(),
                                                       Vector2{6.0f, 6.0f});
    Item& item = ItemAt("Apple", {540.0f, 800.0f});
    // The three modules share one area and are asked directly, without a press, so any difference
    // between their answers comes from the curves alone. Leaving out both curves must give exactly
    // the rectangle's point.
    auto& rect = item.gameObject().AddComponent<DragWithinRectModule>(&area);
    auto& curved = item.gameObject().AddComponent<DragWithinCurveOffsetModule>(&area, std::nullopt,
                                                                               std::nullopt);
    engine::AnimationCurve constant;
    // A curve with a single key has the same value everywhere, so the shift does not depend on
    // where along the area the touch falls.
    constant.AddKey(0.0f, 2.0f);
    auto& bent =
        item.gameObject().AddComponent<DragWithinCurveOffsetModule>(&area, constant, std::nullopt);

    for (const Vector2 touch : {Vector2{540.0f, 960.0f}, Vector2{1000.0f, 1800.0f}}) {
        const Vector3 screen{touch.x, touch.y, 0.0f};
        EXPECT_TRUE(Near(curved.CalculateDragPoint(screen), rect.CalculateDragPoint(screen)));
        // A curve held at 2 shifts every point 2 along world X.
        EXPECT_TRUE(Near(bent.CalculateDragPoint(screen),
                         rect.CalculateDragPoint(screen) + Vector3{2.0f, 0.0f, 0.0f}));
    }
}

TEST_F(DragModulesTest, ReleasingAHandledItemThatIsNotDraggedDoesNothing) {
    Item& item = ItemAt("Apple", {540.0f, 800.0f});
    auto& module = item.gameObject().AddComponent<DragWithinRectModule>();
    Item& other = ItemAt("Pear", {300.0f, 800.0f});
    other.gameObject().AddComponent<DragWithinRoomModule>();
    Down({300.0f, 800.0f});
    MoveTo({300.0f, 850.0f});

    // The manager is busy with the other item at this moment. The module has to compare the
    // grabbed body with its own before it frees anything, or Pear would drop out of the finger's
    // hold.
    module.ReleaseHandledItem();

    EXPECT_EQ(manager->GrabbedBody(), other.Rigidbody());
}

TEST_F(DragModulesTest, ReleasingTheHandledItemFreesItWithTheFingerDown) {
    engine::GameObject& areaObject = *engine::GameObject::Create("Area").get();
    areaObject.transform().SetPosition({0.0f, 7.5f, 0.0f});
    areaObject.transform().SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto& area = areaObject.AddComponent<DragRectArea>(Vector3{0.0f, 0.0f, 1.0f}, Vector3::zero(),
                                                       Vector2{6.0f, 6.0f});
    Item& item = ItemAt("Cup", {540.0f, 800.0f});
    auto& module = item.gameObject().AddComponent<DragWithinRectModule>(&area);
    Down({540.0f, 800.0f});
    MoveTo({540.0f, 840.0f});
    // Without a real grab the release below would have nothing to free and the checks after it
    // would pass for the wrong reason.
    ASSERT_TRUE(manager->IsGrabbing());

    module.ReleaseHandledItem();

    EXPECT_FALSE(manager->IsGrabbing());
    EXPECT_FALSE(item.IsKinematic());
    // The grab belongs to the manager and ends here, while the drag belongs to the press and lasts
    // until the finger is lifted. Code that reads IsDragging must not take it to mean that the
    // body is held.
    EXPECT_TRUE(item.IsDragging());
    // The rest of the press moves nothing and the release frees nothing twice.
    MoveTo({600.0f, 900.0f});
    Up();
    EXPECT_FALSE(manager->IsGrabbing());
}

}  // namespace
