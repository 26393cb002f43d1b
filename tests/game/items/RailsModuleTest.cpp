/*
 * Checks a drawer that slides along a straight rail fixed in its parent's space. Pointer events or
 * direct calls set a target on the rail, and fixed steps then carry the kinematic body towards it
 * by at most the damper each time. Most tests therefore act in two stages: they check the target
 * right after the input, then run enough steps and check the body's position.
 */
#include "game/items/RailsModule.h"

#include "tests/game/items/MechanismTestKit.h"

#include "engine/core/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector3;
using engine::test::Near;

/// A drawer on a cabinet at (1, 0, 2): its rail runs 4 units along world +X at height 0.5, from
/// (-1, 0.5, 2) to (3, 0.5, 2), and the drawer starts at the rail's start.
class RailsModuleTest : public vendel::mechanisms_test::MechanismFixture {
protected:
    // Rail ends in the cabinet's space; with the cabinet unrotated at (1, 0, 2), a local x of -2
    // becomes a world x of -1 and a local x of 2 becomes 3.
    static constexpr Vector3 StartLocal{-2.0f, 0.5f, 0.0f};
    static constexpr Vector3 EndLocal{2.0f, 0.5f, 0.0f};
    static constexpr Vector3 Start{-1.0f, 0.5f, 2.0f};
    static constexpr Vector3 End{3.0f, 0.5f, 2.0f};

    void SetUp() override {
        MechanismFixture::SetUp();
        cabinet = &engine::GameObject::Create("Cabinet")->transform();
        cabinet->SetPosition({1.0f, 0.0f, 2.0f});
    }

    // A drawer on the given rail, started.
    RailsModule& MakeDrawer(Vector3 startLocal = StartLocal, Vector3 endLocal = EndLocal,
                            float inputShift = 0.0f) {
        drawer = &MakeItem("Drawer", startLocal, cabinet);
        RailsModule& rails = drawer->gameObject().AddComponent<RailsModule>();
        rails.SetRailPoints(startLocal, endLocal);
        rails.SetInputShift(inputShift);
        Frame();
        return rails;
    }

    // A point of the rail's line, `x` along world X.
    static Vector3 OnRail(float x) { return {x, 0.5f, 2.0f}; }

    Vector3 DrawerPosition() const { return drawer->Rigidbody()->position(); }

    static void Frame() { Steps(1); }

    engine::Transform* cabinet = nullptr;
    Item* drawer = nullptr;
};

TEST_F(RailsModuleTest, RailLiesInTheParentsSpaceAndTheBodyIsKinematicFromWake) {
    // The cabinet turns before the drawer is made, so the module meets the rotated parent from its
    // first frame.
    cabinet->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    RailsModule& rails = MakeDrawer();

    // MakeItem only switches gravity off, so the kinematic state comes from the module.
    EXPECT_TRUE(drawer->IsKinematic());
    // Turned a quarter about Y, the parent's local X runs along world -Z.
    EXPECT_TRUE(Near(rails.StartPointGlobal(), {1.0f, 0.5f, 4.0f}));
    EXPECT_TRUE(Near(rails.EndPointGlobal(), {1.0f, 0.5f, 0.0f}));
    EXPECT_FLOAT_EQ(rails.RailLength(), 4.0f);
    EXPECT_TRUE(Near(rails.TargetPosition(), rails.StartPointGlobal()));
    EXPECT_FALSE(rails.IsMoving());
}

TEST_F(RailsModuleTest, FingerPositionMapsOntoTheRailClampedToTheShiftedInputLine) {
    // With a shift of 1 the finger's line runs from 0 to 4 along X, one unit ahead of the rail.
    struct Case {
        const char* name;
        float inputShift;
        float fingerX;
        float railX;
    };
    const Case cases[] = {
        {"inside, no shift", 0.0f, 0.5f, 0.5f},   {"beyond the end", 0.0f, 9.0f, 3.0f},
        {"before the start", 0.0f, -7.0f, -1.0f}, {"inside, shifted", 1.0f, 2.0f, 1.0f},
        {"shifted end", 1.0f, 4.0f, 3.0f},        {"shifted, before its start", 1.0f, -0.5f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the whole scene for each case, so camera, cabinet and drawer are new and the
        // pointers in the fixture are set again.
        TearDown();
        SetUp();
        RailsModule& rails = MakeDrawer(StartLocal, EndLocal, c.inputShift);
        // Goes from world to screen and back through CalculatePosition. With a shift of 1, a
        // finger at x 2 gives a rail x of 1, while one at -0.5 lies before the line's start at 0
        // and is clamped to the rail's start at -1.
        const engine::Vector2 screen = ScreenOf(OnRail(c.fingerX));
        EXPECT_TRUE(Near(rails.CalculatePosition({screen.x, screen.y, 0.0f}), OnRail(c.railX)));
    }
}

TEST_F(RailsModuleTest, DragMovesAtMostTheDamperPerStepAndStopsAtEitherEnd) {
    RailsModule& rails = MakeDrawer();

    BeginDrag(*drawer, OnRail(-1.0f));
    EXPECT_TRUE(rails.IsMoving());
    // The finger is far past the rail, yet the target stops at the end; the clamp acts on the
    // target, before the body moves.
    DragTo(*drawer, OnRail(12.0f));
    EXPECT_TRUE(Near(rails.TargetPosition(), End));
    Frame();
    // One step of 0.2 takes the drawer from -1 to -0.8, however far away the target is.
    EXPECT_TRUE(Near(DrawerPosition(), OnRail(-1.0f + RailsModule::Damper)));

    // Twenty steps of 0.2 cover the 4-unit rail, and the drawer goes no farther.
    Steps(25);
    EXPECT_TRUE(Near(DrawerPosition(), End));
    EXPECT_TRUE(rails.IsMoving());  // still held

    DragTo(*drawer, OnRail(-10.0f));
    Steps(25);
    EXPECT_TRUE(Near(DrawerPosition(), Start));
}

TEST_F(RailsModuleTest, ReleasedMidWayTheDrawerStaysWhereItIs) {
    RailsModule& rails = MakeDrawer();

    BeginDrag(*drawer, OnRail(-1.0f));
    DragTo(*drawer, OnRail(0.3f));
    // The last step is shorter than the damper and lands on the target exactly.
    Steps(7);
    EXPECT_TRUE(Near(DrawerPosition(), OnRail(0.3f)));
    EndDrag(*drawer);
    // The moving state is read after a frame has followed the release.
    Frame();
    EXPECT_FALSE(rails.IsMoving());

    Steps(10);
    EXPECT_TRUE(Near(DrawerPosition(), OnRail(0.3f)));
}

TEST_F(RailsModuleTest, TapSendsTheDrawerToTheFartherEndAndFromHalfWayBackToTheStart) {
    struct Case {
        const char* name;
        float ratio;  // of the rail already travelled
        Vector3 target;
    };
    // The ratios put the drawer at x -1, 0, 1 and 2. Exactly half way counts as the far side, so
    // the tap there sends it back.
    const Case cases[] = {
        {"at the start", 0.0f, End},
        {"a quarter", 0.25f, End},
        {"exactly half", 0.5f, Start},
        {"three quarters", 0.75f, Start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        RailsModule& rails = MakeDrawer();
        drawer->transform().SetPosition(Vector3::Lerp(Start, End, c.ratio));
        // The frame after moving the transform lets the new position reach the body before the tap
        // picks a direction.
        Frame();

        Tap(*drawer);
        EXPECT_TRUE(Near(rails.TargetPosition(), c.target));
        EXPECT_TRUE(rails.IsMoving());
        // The longest way is the full 4 units, 20 steps, so 25 steps are enough for each case and
        // leave time for the movement to end.
        Steps(25);
        EXPECT_TRUE(Near(DrawerPosition(), c.target));
        EXPECT_FALSE(rails.IsMoving());
    }
}

TEST_F(RailsModuleTest, TapIsIgnoredWhileDraggedOrWhenSwitchedOff) {
    struct Case {
        const char* name;
        bool tapToMove;
        bool dragging;
    };
    const Case cases[] = {
        {"tap to move off", false, false},
        {"during a drag", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        RailsModule& rails = MakeDrawer();
        rails.SetEnabledTapToMove(c.tapToMove);
        if (c.dragging) {
            // The drag begins at the rail's start, so the target stays there; a tap that got
            // through would change it to the end.
            BeginDrag(*drawer, Start);
        }

        Tap(*drawer);
        EXPECT_TRUE(Near(rails.TargetPosition(), Start));
        // In the drag case the drawer counts as moving because it is held, not because of the tap.
        EXPECT_EQ(rails.IsMoving(), c.dragging);
    }
}

TEST_F(RailsModuleTest, MoveToEitherEndTravelsThere) {
    RailsModule& rails = MakeDrawer();

    rails.MoveToTheEnd();
    Steps(25);
    EXPECT_TRUE(Near(DrawerPosition(), End));
    EXPECT_FALSE(rails.IsCloserToTheStart());

    rails.MoveToTheStart();
    Steps(25);
    EXPECT_TRUE(Near(DrawerPosition(), Start));
    EXPECT_TRUE(rails.IsCloserToTheStart());
}

TEST_F(RailsModuleTest, ZeroLengthRailIgnoresTapsAndDrags) {
    // Both ends fall on the same world point, (1, 0.5, 2).
    const Vector3 point{0.0f, 0.5f, 0.0f};
    RailsModule& rails = MakeDrawer(point, point);
    const Vector3 at = DrawerPosition();

    Tap(*drawer);
    EXPECT_FALSE(rails.IsMoving());
    BeginDrag(*drawer, OnRail(2.0f));
    DragTo(*drawer, OnRail(2.0f));
    EXPECT_FALSE(rails.IsMoving());
    EndDrag(*drawer);
    Steps(3);

    EXPECT_EQ(rails.RailLength(), 0.0f);
    EXPECT_TRUE(rails.IsCloserToTheStart());
    EXPECT_TRUE(Near(rails.TargetPosition(), at));
    // A ratio along this rail would divide zero by zero, and a NaN would spread into the body's
    // position; the drawer must keep its finite starting point.
    EXPECT_FALSE(std::isnan(DrawerPosition().x));
    EXPECT_TRUE(Near(DrawerPosition(), at));
}

}  // namespace
