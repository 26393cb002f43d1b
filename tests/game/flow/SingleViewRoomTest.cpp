/*
 * Checks how a SingleViewRoom turns a camera, a floor, optional walls and optional markers into
 * view points, drag limits and generated colliders. The shared fixture makes a drag input, a floor
 * and a tilted camera; the tests hand the last two to a room, call CalculateBounds and read the
 * resulting corners. Corners are mostly checked by projecting them back to the screen, which is
 * taken as 1080 by 1920. Further tests call the static ray, projection and wall helpers directly,
 * and the geometry tests follow the generated objects through rebuilding, clearing and a thrown
 * item.
 */
#include "game/flow/SingleViewRoom.h"

#include "game/flow/GameCamera.h"
#include "game/items/DragInputManager.h"
#include "game/shared/Layers.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using engine::test::Near;

// Differs from the floor's top at y 0, so a corner's height tells which of the two planes it was
// placed on.
constexpr float DragHeight = 2.0f;

class SingleViewRoomFixture : public engine::test::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        // The room is not handed this object, yet its drag limits are expected on this plane. It
        // is therefore created before a test makes its room.
        drag = &GameObject::Create("DragInput")
                    ->AddComponent<DragInputManager>(DragInputManager::PlaneDirection::Floor,
                                                     DragHeight, 0.5f);
        // The box is one unit high and centred at -0.5, which puts its top face on the plane y =
        // 0.
        floor = StaticBox("Floor", {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f})
                    .GetComponent<engine::BoxCollider>();
        camera = &MakeCamera("TableCamera", {0.0f, 20.0f, -10.0f}, {60.0f, 0.0f, 0.0f});
    }

    static Camera& MakeCamera(const std::string& name, Vector3 position, Vector3 euler) {
        GameObject& go = *GameObject::Create(name);
        go.transform().SetPosition(position);
        go.transform().SetRotation(Quaternion::Euler(euler.x, euler.y, euler.z));
        return go.AddComponent<Camera>();
    }

    // An inactive room object, so that authored values are in place before it wakes.
    SingleViewRoom& MakeRoom(engine::Collider* leftWall = nullptr,
                             engine::Collider* rightWall = nullptr) {
        GameObject& go = *GameObject::Create("Room");
        go.SetActive(false);
        SingleViewRoom& room = go.AddComponent<SingleViewRoom>();
        room.SetCamera(camera);
        room.SetFloor(floor);
        room.SetWalls(leftWall, rightWall);
        go.SetActive(true);
        return room;
    }

    // A marker whose screen height is `y` in the room camera.
    Transform& MarkerAtScreenY(const std::string& name, float y) const {
        // The point is on the middle column of the view, 540 of 1080, at a depth of 15. The tests
        // that use markers compare screen heights, so the column and depth are just a convenient
        // place in view.
        Transform& marker = GameObject::Create(name)->transform();
        marker.SetPosition(camera->ScreenToWorldPoint({540.0f, y, 15.0f}));
        return marker;
    }

    ::testing::AssertionResult OnScreenAt(Vector3 world, float x, float y) const {
        // Projects through the fixture's camera, not through room.Camera(). A test that gives the
        // room another camera can't judge its corners with this helper.
        const Vector3 screen = camera->WorldToScreenPoint(world);
        if (std::abs(screen.x - x) < 0.05f && std::abs(screen.y - y) < 0.05f) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "at screen (" << screen.x << ", " << screen.y
                                             << "), wanted (" << x << ", " << y << ")";
    }

    // Counts direct children by name and leaves out those already marked as destroyed, since such
    // an object can still be attached to its parent for a while.
    static int ChildrenNamed(const GameObject& parent, const std::string& name) {
        int count = 0;
        for (int i = 0; i < parent.transform().childCount(); ++i) {
            const GameObject& child = parent.transform().GetChild(i)->gameObject();
            count += child.name() == name && !child.IsDestroyed() ? 1 : 0;
        }
        return count;
    }

    // These are plain pointers that own nothing: the components belong to the game objects created
    // in SetUp. GoogleTest builds a new fixture for each test, so they are filled in again each
    // time.
    DragInputManager* drag = nullptr;
    engine::BoxCollider* floor = nullptr;
    Camera* camera = nullptr;
};

using SingleViewRoomTest = SingleViewRoomFixture;

TEST_F(SingleViewRoomTest, WithoutWallsOrMarkersTheDragLimitsAreTheScreenCornersOnTheDragPlane) {
    SingleViewRoom& room = MakeRoom();
    room.CalculateBounds(false);
    ASSERT_TRUE(room.IsBoundsCalculated());
    const auto& limits = room.DragLimits();
    // The bottom view points are expected on the floor at height 0, while the listed top view
    // point is on the drag plane at height 2. The drag limits have all four corners at height 2.
    const struct {
        const char* name;
        Vector3 point;
        float x;
        float y;
        float height;
    } corners[] = {
        {"drag bottom left", limits.BottomLeft(), 0.0f, 0.0f, DragHeight},
        {"drag top left", limits.TopLeft(), 0.0f, 1920.0f, DragHeight},
        {"drag top right", limits.TopRight(), 1080.0f, 1920.0f, DragHeight},
        {"drag bottom right", limits.BottomRight(), 1080.0f, 0.0f, DragHeight},
        {"floor bottom left", room.Points().BottomLeft(), 0.0f, 0.0f, 0.0f},
        {"view top left", room.Points().TopLeft(), 0.0f, 1920.0f, DragHeight},
        {"floor bottom right", room.Points().BottomRight(), 1080.0f, 0.0f, 0.0f},
    };
    for (const auto& corner : corners) {
        SCOPED_TRACE(corner.name);
        // A screen position alone fits a whole line of world points. Together with the height
        // check below it pins down a single point.
        EXPECT_TRUE(OnScreenAt(corner.point, corner.x, corner.y));
        EXPECT_NEAR(corner.point.y, corner.height, 1e-3f);
    }
}

TEST_F(SingleViewRoomTest, BottomInputMarkerRaisesOnlyTheDragAreasBottom) {
    // The room is put together by hand because the marker defaults have to be in place before it
    // wakes, and MakeRoom leaves no room for that step.
    GameObject& go = *GameObject::Create("Room");
    go.SetActive(false);
    SingleViewRoom& room = go.AddComponent<SingleViewRoom>();
    room.SetCamera(camera);
    room.SetFloor(floor);
    room.SetMarkerDefaults(&MarkerAtScreenY("Top", 1500.0f), &MarkerAtScreenY("Geometry", 200.0f),
                           nullptr);
    go.SetActive(true);
    // The third default above is null, and the input marker is supplied after waking but before
    // the first calculation. The heights 1500, 200 and 600 all differ, so each expected corner
    // shows which marker it came from.
    room.ReplaceBottomInputMarker(&MarkerAtScreenY("Input", 600.0f));
    room.CalculateBounds(false);

    EXPECT_TRUE(OnScreenAt(room.DragLimits().BottomLeft(), 0.0f, 600.0f));
    EXPECT_TRUE(OnScreenAt(room.DragLimits().BottomRight(), 1080.0f, 600.0f));
    EXPECT_TRUE(OnScreenAt(room.DragLimits().TopLeft(), 0.0f, 1500.0f));
    EXPECT_TRUE(OnScreenAt(room.Points().BottomLeft(), 0.0f, 200.0f));
    EXPECT_TRUE(OnScreenAt(room.Points().BottomRight(), 1080.0f, 200.0f));
    // The slip hill stands on the geometry marker's floor points.
    const engine::Mesh& mesh = *room.SlipMesh();
    // Mesh vertices are relative to the room object, so its position is added to compare them with
    // world points. That is enough here because the room is neither rotated nor scaled.
    const Vector3 origin = go.transform().position();
    EXPECT_TRUE(Near(mesh.vertices()[1] + origin, room.Points().BottomLeft()));
    EXPECT_TRUE(Near(mesh.vertices()[2] + origin, room.Points().BottomRight()));
}

TEST_F(SingleViewRoomTest, OnlyAnotherCameraForgetsTheBounds) {
    SingleViewRoom& room = MakeRoom();
    room.CalculateBounds(false);
    const Vector3 before = room.DragLimits().TopLeft();
    // Setting the camera the room already has must not discard the calculated bounds; a different
    // one, set further down, must.
    room.SetCamera(camera);
    EXPECT_TRUE(room.IsBoundsCalculated());

    Camera& other = MakeCamera("Other", {5.0f, 15.0f, -8.0f}, {55.0f, 0.0f, 0.0f});
    room.SetCamera(&other);
    EXPECT_FALSE(room.IsBoundsCalculated());
    room.CalculateBounds(false);
    EXPECT_TRUE(room.IsBoundsCalculated());
    EXPECT_FALSE(Near(room.DragLimits().TopLeft(), before));

    // A calculated room ignores an unforced request even when its floor moved.
    floor->transform().SetPosition({0.0f, -1.5f, 0.0f});
    // The floor has already moved by now, but these are still the points of the earlier
    // calculation, because nothing has asked the room for new ones.
    const Vector3 calculated = room.Points().BottomLeft();
    room.CalculateBounds(false);
    EXPECT_TRUE(Near(room.Points().BottomLeft(), calculated));
    room.CalculateBounds(true);
    // The forced request picks up the moved floor: a centre at -1.5 with a height of 1 puts the
    // top at -1.
    EXPECT_NEAR(room.Points().BottomLeft().y, -1.0f, 1e-3f);
}

TEST_F(SingleViewRoomTest, OneWallCarriesBothTopViewPoints) {
    // A flat view, so that the screen centre also looks at the wall.
    camera->transform().SetPosition({0.0f, 10.0f, -10.0f});
    camera->transform().SetRotation(Quaternion::Euler(10.0f, 0.0f, 0.0f));
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "left wall only" : "right wall only");
        // The wall is 1 deep and centred at z 20.5, so the face towards the camera is the plane z
        // = 20 that the checks below expect.
        GameObject& wallObject = StaticBox("Wall", {0.0f, 10.0f, 20.5f}, {200.0f, 40.0f, 1.0f});
        auto* wall = wallObject.GetComponent<engine::BoxCollider>();
        // The same wall goes into the left slot on the first pass and into the right slot on the
        // second. Both top view points must land on it in either case, although the other slot is
        // null.
        SingleViewRoom& room = left ? MakeRoom(wall, nullptr) : MakeRoom(nullptr, wall);
        room.CalculateBounds(false);
        const auto& points = room.Points();
        EXPECT_NEAR(points.TopLeft().z, 20.0f, 1e-3f);
        EXPECT_NEAR(points.TopRight().z, 20.0f, 1e-3f);
        EXPECT_TRUE(OnScreenAt(points.TopLeft(), 0.0f, 1920.0f));
        EXPECT_TRUE(OnScreenAt(points.TopRight(), 1080.0f, 1920.0f));
        // The top drag corners sit where the wall meets the drag plane, on the view's sides.
        const auto& limits = room.DragLimits();
        for (const Vector3 corner : {limits.TopLeft(), limits.TopRight()}) {
            EXPECT_NEAR(corner.y, DragHeight, 1e-3f);
            EXPECT_NEAR(corner.z, 20.0f, 1e-3f);
        }
        // Here the screen x alone is checked: the line where the wall meets the drag plane has no
        // fixed screen height in this view, unlike the view's own top corners.
        EXPECT_NEAR(camera->WorldToScreenPoint(limits.TopLeft()).x, 0.0f, 0.05f);
        EXPECT_NEAR(camera->WorldToScreenPoint(limits.TopRight()).x, 1080.0f, 0.05f);
        // The room and wall of this pass are removed so that the second pass starts with a single
        // room and a single wall.
        engine::Destroy(&room.gameObject());
        engine::Destroy(&wallObject);
        Steps(1);
    }
}

TEST_F(SingleViewRoomTest, TwoWallsWithAFloorPlaneLogTheErrorAtWake) {
    auto* left = StaticBox("Left", {-10.0f, 0.0f, 0.0f}, {1.0f, 40.0f, 200.0f})
                     .GetComponent<engine::BoxCollider>();
    auto* right = StaticBox("Right", {10.0f, 0.0f, 0.0f}, {1.0f, 40.0f, 200.0f})
                      .GetComponent<engine::BoxCollider>();
    // Capturing starts after the walls exist and before the room is made, so the one expected line
    // comes from creating and waking the room. The drag input from SetUp uses the Floor direction,
    // which is the other half of the condition.
    engine::LogCapture capture;
    MakeRoom(left, right);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(capture.lines()[0].text,
              "You're set 2 walls for the Room. It's OK for the Room itself, BUT input rect is NOT "
              "ready for it and will be broken!");
}

TEST_F(SingleViewRoomTest, WithoutACameraTheGameCamerasIsTaken) {
    GameObject& gameCameraObject = *GameObject::Create("GameCamera");
    GameCamera& game = gameCameraObject.AddComponent<GameCamera>();
    // This room is created active and gets no SetCamera call, so it has to find a camera by
    // itself. The game camera is made first so that there is one to find.
    SingleViewRoom& room = GameObject::Create("Room")->AddComponent<SingleViewRoom>();
    EXPECT_EQ(room.Camera(), game.Camera());
}

TEST_F(SingleViewRoomTest, RaysThatMissGiveTheWorldOrigin) {
    // A miss is reported as the point (0, 0, 0), not as a separate result, so a caller can't tell
    // it from a real hit at the world origin.
    const engine::Ray up({0.0f, 5.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    EXPECT_TRUE(Near(SingleViewRoom::RaycastToCollider(up, floor), Vector3::zero()));
    EXPECT_TRUE(Near(SingleViewRoom::RaycastToCollider(up, nullptr), Vector3::zero()));
    const engine::Ray far({0.0f, 150.0f, 0.0f}, {0.0f, -1.0f, 0.0f});  // beyond 100 units
    EXPECT_TRUE(Near(SingleViewRoom::RaycastToCollider(far, floor), Vector3::zero()));
    // This ray does hit: from (1, 5, 2) straight down it meets the floor's top at (1, 0, 2). The x
    // and z are not zero, which keeps the result apart from the value for a miss.
    const engine::Ray down({1.0f, 5.0f, 2.0f}, {0.0f, -1.0f, 0.0f});
    EXPECT_TRUE(Near(SingleViewRoom::RaycastToCollider(down, floor), {1.0f, 0.0f, 2.0f}));
    // The drag plane is met behind the origin too.
    EXPECT_TRUE(Near(
        SingleViewRoom::RaycastToDragPlane(engine::Ray({0.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f})),
        {0.0f, DragHeight, 0.0f}));
}

TEST_F(SingleViewRoomTest, CameraPlaneBottomCornersStopAtTheFloor) {
    // The camera drag plane faces the game camera: here the plane x = 10.
    GameObject& gameCameraObject = *GameObject::Create("GameCamera");
    gameCameraObject.transform().SetPosition({0.0f, 5.0f, 0.0f});
    gameCameraObject.transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    gameCameraObject.AddComponent<GameCamera>();
    // The yaw of 90 degrees makes the game camera look along +x from x 0, so a shift of 10 puts
    // the plane at x = 10.
    drag->SetDragPlaneShift(10.0f);
    drag->SetDragPlaneDirection(DragInputManager::PlaneDirection::Camera);
    const engine::Plane floorPlane(Vector3::up(), Vector3::zero());
    const Vector3 cameraPosition{0.0f, 5.0f, 0.0f};

    struct Case {
        const char* name;
        Vector3 bottom;
        Vector3 expected;
    };
    // Along the sight line from the camera at (0, 5, 0), the first bottom point crosses x = 10 at
    // y -2.5, under the floor, so the result has to come up to y 0. The second crosses it at y 5
    // and needs no correction.
    const Case cases[] = {
        {"projection below the floor is pulled back", {20.0f, -10.0f, 0.0f}, {10.0f, 0.0f, 0.0f}},
        {"projection above the floor stays", {20.0f, 5.0f, 0.0f}, {10.0f, 5.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(SingleViewRoom::ProjectBottomPointToCameraDragPlane(
                             cameraPosition, {10.0f, 6.0f, 0.0f}, c.bottom, floorPlane),
                         c.expected));
    }
    // The two middle points already lie on the plane x = 10 and must come back unchanged. The two
    // outer ones lie beyond the plane and below the floor, so their limits must end at floor
    // height.
    const Corners<Vector3> points({20.0f, -10.0f, 3.0f}, {10.0f, 6.0f, 2.0f}, {10.0f, 6.0f, -2.0f},
                                  {20.0f, -10.0f, -3.0f});
    const auto limits =
        SingleViewRoom::CalculateDragLimitsForCamera(cameraPosition, points, floorPlane);
    EXPECT_TRUE(Near(limits.TopLeft(), points.TopLeft()));
    EXPECT_TRUE(Near(limits.TopRight(), points.TopRight()));
    EXPECT_NEAR(limits.BottomLeft().y, 0.0f, 1e-4f);
    EXPECT_NEAR(limits.BottomRight().y, 0.0f, 1e-4f);
}

using SingleViewRoomGeometryTest = SingleViewRoomFixture;

TEST_F(SingleViewRoomGeometryTest, RebuildsLeaveOneOfEachAndReuseTheSlipMesh) {
    SingleViewRoom& room = MakeRoom();
    engine::PhysicMaterial slippery("Slippery");
    slippery.SetDynamicFriction(0.0f);
    slippery.SetStaticFriction(0.0f);
    // The material source is set before the first calculation, because that is when the slip
    // hill's collider is made.
    room.SetSlipHillMaterialSource(&slippery);
    room.CalculateBounds(false);
    const engine::Mesh* mesh = room.SlipMesh();
    ASSERT_NE(mesh, nullptr);
    room.CalculateBounds(true);
    // The forced rebuild replaces the generated objects. The step gives the old ones time to go
    // before the children are counted.
    Steps(1);

    // The address is compared, not the contents: a rebuild must refill the same mesh object
    // instead of making another.
    EXPECT_EQ(room.SlipMesh(), mesh);
    const GameObject& roomObject = room.gameObject();
    for (const char* name : {"Ceiling", "LeftBorder", "RightBorder", "SlipHill"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ChildrenNamed(roomObject, name), 1);
    }
    for (const GameObject* generated :
         {room.SlipHill(), room.LeftBorder(), room.RightBorder(), room.Ceiling()}) {
        ASSERT_NE(generated, nullptr);
        EXPECT_EQ(generated->layer(), Layers::RoomWalls);
        EXPECT_EQ(generated->transform().parent(), &roomObject.transform());
    }

    const auto* hill = room.SlipHill()->GetComponent<engine::MeshCollider>();
    ASSERT_NE(hill, nullptr);
    EXPECT_TRUE(hill->convex());
    EXPECT_EQ(hill->sharedMesh(), mesh);
    ASSERT_NE(hill->sharedMaterial(), nullptr);
    EXPECT_NE(hill->sharedMaterial(), &slippery);  // a copy of the source
    EXPECT_EQ(hill->sharedMaterial()->dynamicFriction(), 0.0f);
    ASSERT_EQ(mesh->vertexCount(), 5);
    // Vertex 0 is the tip of the hill and lies at the camera. Vertices 1 and 2 are the bottom view
    // points, as the marker test checks.
    EXPECT_TRUE(Near(mesh->vertices()[0] + roomObject.transform().position(),
                     camera->transform().position()));
    // Eighteen indices are six triangles, the number that closes a solid with five corners: four
    // sides running to the tip and two for the base.
    EXPECT_EQ(mesh->triangles().size(), 18u);

    room.SetGeometryActive(false);
    EXPECT_FALSE(room.Ceiling()->activeSelf());
    EXPECT_FALSE(room.SlipHill()->activeSelf());
    room.SetGeometryActive(true);
    EXPECT_TRUE(room.LeftBorder()->activeSelf());

    // Clearing removes the generated objects and forgets the bounds but keeps the mesh, so a later
    // calculation can use it again. The accessors must then return null, not pointers to destroyed
    // objects.
    room.ClearBounds();
    Steps(1);
    EXPECT_FALSE(room.IsBoundsCalculated());
    EXPECT_EQ(room.SlipHill(), nullptr);
    EXPECT_EQ(roomObject.transform().childCount(), 0);
    EXPECT_EQ(room.SlipMesh(), mesh);
}

TEST_F(SingleViewRoomGeometryTest, CeilingIsABackWallOnlyWithAWholeBackPlane) {
    struct Case {
        const char* name;
        bool wholePlane;
        Vector3 size;
    };
    // The size shows which form was built: 10 deep is an upright wall, 10 high is a flat slab
    // overhead.
    const Case cases[] = {
        {"whole back plane", true, {50.0f, 50.0f, 10.0f}},
        {"one transform missing", false, {50.0f, 10.0f, 50.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransformPlane back;
        back._a = &GameObject::Create("A")->transform();
        back._b = &GameObject::Create("B")->transform();
        // The points of the back plane have z 18. A wall 10 deep that starts there has its centre
        // 5 further back, which is the 23 expected below.
        back._a->SetPosition({-5.0f, 0.0f, 18.0f});
        back._b->SetPosition({5.0f, 0.0f, 18.0f});
        if (c.wholePlane) {
            back._c = &GameObject::Create("C")->transform();
            back._c->SetPosition({0.0f, 10.0f, 18.0f});
        }
        SingleViewRoom& room = MakeRoom();
        room.SetBackTransformPlane(back);
        room.CalculateBounds(false);
        const auto* box = room.Ceiling()->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(Near(box->size(), c.size));
        const Vector3 position = room.Ceiling()->transform().position();
        if (c.wholePlane) {
            // Behind the back plane as seen from the camera.
            EXPECT_NEAR(position.z, 23.0f, 1e-3f);
        } else {
            // Just above the view's top edge.
            const Vector3 mid = (room.Points().TopLeft() + room.Points().TopRight()) * 0.5f;
            // Five is half the slab's thickness of 10. The distance doesn't say on which side of
            // the edge the slab lies, so the height is compared as well.
            EXPECT_NEAR(Vector3::Distance(position, mid), 5.0f, 1e-3f);
            EXPECT_GT(position.y, mid.y);
        }
        engine::Destroy(&room.gameObject());
        Steps(1);
    }
}

TEST_F(SingleViewRoomGeometryTest, WallFacesAwayFromTheOppositeSide) {
    struct Case {
        const char* name;
        Vector3 v1;
        Vector3 v2;
        Vector3 direction;
        Vector3 normal;
    };
    // The normal comes from the cross product of v1 and v2. In the first case that is zero, so the
    // direction (-3, 0, 0) is used at unit length. In the second it is (1, 0, 0), which points
    // against the direction and is turned round. In the third it is (-1, 0, 0), which agrees and
    // stays.
    const Case cases[] = {
        {"parallel vectors use the direction",
         {0.0f, 1.0f, 0.0f},
         {0.0f, 2.0f, 0.0f},
         {-3.0f, 0.0f, 0.0f},
         {-1.0f, 0.0f, 0.0f}},
        {"normal flipped toward the direction",
         {0.0f, 1.0f, 0.0f},
         {0.0f, 0.0f, 1.0f},
         {-1.0f, 0.2f, 0.0f},
         {-1.0f, 0.0f, 0.0f}},
        {"normal kept when it agrees",
         {0.0f, 0.0f, 1.0f},
         {0.0f, 1.0f, 0.0f},
         {-1.0f, 0.0f, 0.0f},
         {-1.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& go = *GameObject::Create("Wall");
        SingleViewRoom::CreateWall(go, {1.0f, 2.0f, 3.0f}, c.v1, c.v2, c.direction);
        EXPECT_TRUE(Near(go.transform().forward(), c.normal));
        // The box is 10 deep and is moved 5 along its normal, so its inner face passes through the
        // given point: (1, 2, 3) with normal (-1, 0, 0) gives a centre at (-4, 2, 3).
        EXPECT_TRUE(Near(go.transform().position(), Vector3{1.0f, 2.0f, 3.0f} + c.normal * 5.0f));
        EXPECT_TRUE(Near(go.GetComponent<engine::BoxCollider>()->size(), {50.0f, 50.0f, 10.0f}));
    }
}

TEST_F(SingleViewRoomGeometryTest, BordersKeepAThrownItemInView) {
    for (const bool walls : {true, false}) {
        SCOPED_TRACE(walls ? "with the borders" : "after ClearBounds");
        SingleViewRoom& room = MakeRoom();
        room.CalculateBounds(false);
        // The second pass is the control. The same throw without borders must leave the view,
        // otherwise the first pass could succeed simply because the item was too slow.
        if (!walls) {
            room.ClearBounds();
        }
        Steps(1);
        // Thrown sideways at drag height from the middle of the drag area, toward the left.
        const auto& limits = room.DragLimits();
        GameObject& item = Ball("Item", (limits.BottomLeft() + limits.TopRight()) * 0.5f);
        BodyOf(item).SetVelocity({-30.0f, 0.0f, 0.0f});
        Steps(60);
        const float x = camera->WorldToScreenPoint(item.transform().position()).x;
        // A screen x of 0 is the view's left edge, so x has to be positive with the borders and
        // not positive without them.
        EXPECT_EQ(x > 0.0f, walls) << "screen x " << x;
        engine::Destroy(&item);
        engine::Destroy(&room.gameObject());
        Steps(1);
    }
}

}  // namespace
