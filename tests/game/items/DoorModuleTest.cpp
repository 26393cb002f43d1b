/*
 * Drives a hinged door through simulated taps and drags and reads the outcome from the target of
 * its hinge spring, not from how far the door has swung. A drag maps the finger's place on the
 * opening path to an angle between the joint's limits, while a tap sends the target to one limit
 * or the other. Joint and path have to be set up before the step that starts the door. A lock
 * action on the same object disables the door at its start, then enables and opens it when run.
 */
#include "game/items/DoorModule.h"
#include "game/items/LockDoorAction.h"

#include "tests/game/items/MechanismTestKit.h"

#include "engine/core/Log.h"
#include "engine/physics/HingeJoint.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector3;

/// A door at the origin whose hinge travels from -90 (open) to 0 (closed); the finger's opening
/// path runs from the closed point (2, 0, 0) to the opened point (2, 0, 2).
class DoorModuleTest : public vendel::mechanisms_test::MechanismFixture {
protected:
    static constexpr float OpenLimit = -90.0f;
    static constexpr float ClosedLimit = 0.0f;
    static constexpr float Strength = 50.0f;
    static constexpr float Damper = 5.0f;

    // A started door with the spring aimed at `target`.
    DoorModule& MakeDoor(float target = ClosedLimit,
                         engine::JointLimits limits = {OpenLimit, ClosedLimit},
                         Vector3 closedLocal = {2.0f, 0.0f, 0.0f},
                         Vector3 openedLocal = {2.0f, 0.0f, 2.0f}) {
        door = &MakeItem("Door", Vector3::zero());
        DoorModule& module = door->gameObject().AddComponent<DoorModule>();
        // Reset finds or adds the hinge, so it has to run before the joint is read and given its
        // limits; the step at the end then starts the module with joint and path complete.
        module.Reset();
        joint = module.Joint();
        joint->SetUseLimits(true);
        joint->SetLimits(limits);
        joint->SetUseSpring(true);
        joint->SetSpring({Strength, Damper, target});
        module.SetOpeningPoints(closedLocal, openedLocal);
        Steps(1);
        return module;
    }

    float Target() const { return joint->spring().targetPosition; }

    // The finger over the opening path's line, `z` along world Z.
    static Vector3 OnPath(float z) { return {2.0f, 0.0f, z}; }

    Item* door = nullptr;
    engine::HingeJoint* joint = nullptr;
};

TEST_F(DoorModuleTest, ResetTakesTheObjectsHingeOrAddsOne) {
    Item& item = MakeItem("Door", Vector3::zero());
    // Added before the module, so Reset finds it and must not add a second hinge.
    auto& own = item.gameObject().AddComponent<engine::HingeJoint>();
    DoorModule& module = item.gameObject().AddComponent<DoorModule>();
    module.Reset();
    EXPECT_EQ(module.Joint(), &own);

    Item& bare = MakeItem("Bare", Vector3::zero());
    DoorModule& added = bare.gameObject().AddComponent<DoorModule>();
    added.Reset();
    ASSERT_NE(added.Joint(), nullptr);
    EXPECT_EQ(added.Joint(), bare.GetComponent<engine::HingeJoint>());
}

TEST_F(DoorModuleTest, DragAimsTheSpringBetweenTheLimitsAlongTheOpeningPath) {
    struct Case {
        const char* name;
        float fingerZ;
        float target;
    };
    // The target is OpenLimit x z / 2, clamped to the limits: z = 0.5 is a quarter of the path and
    // gives -22.5, while z = 3 stays at -90.
    const Case cases[] = {
        {"at the opened point", 2.0f, OpenLimit},
        {"at the closed point", 0.0f, ClosedLimit},
        {"half way", 1.0f, -45.0f},
        {"a quarter open", 0.5f, -22.5f},
        {"just past the opened point", 3.0f, OpenLimit},
        {"far past the opened point", 7.0f, OpenLimit},
        {"past the closed point", -1.0f, ClosedLimit},
        {"far past the closed point", -6.0f, ClosedLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        DoorModule& module = MakeDoor();
        // The drag starts half way along, yet the result depends on where the finger ends: ending
        // at z = 2 gives -90, where adding its shift of 1 to the closed door's target would give
        // only -45.
        BeginDrag(*door, OnPath(1.0f));
        DragTo(*door, OnPath(c.fingerZ));

        EXPECT_NEAR(Target(), c.target, 1e-3f);
        const engine::Vector2 screen = ScreenOf(OnPath(c.fingerZ));
        EXPECT_NEAR(module.CalculateDoorAngle({screen.x, screen.y, 0.0f}), c.target, 1e-3f);
        // Only the target moves; strength and damper stay as authored.
        EXPECT_EQ(joint->spring().spring, Strength);
        EXPECT_EQ(joint->spring().damper, Damper);
    }
}

TEST_F(DoorModuleTest, TapClosesAnOpenedDoorAndOpensAnyOther) {
    struct Case {
        const char* name;
        float target;
        bool opened;
        float afterTap;
    };
    // The halfway angle is (-90 + 0) / 2 = -45 and a door counts as opened only beyond it, so a
    // tap closes at -60 but opens at exactly -45.
    const Case cases[] = {
        {"fully open", OpenLimit, true, ClosedLimit},
        {"mostly open", -60.0f, true, ClosedLimit},
        {"exactly half", -45.0f, false, OpenLimit},
        {"closed", ClosedLimit, false, OpenLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        DoorModule& module = MakeDoor(c.target);
        EXPECT_EQ(module.IsOpened(), c.opened);

        Tap(*door);
        EXPECT_EQ(Target(), c.afterTap);
        EXPECT_EQ(joint->spring().spring, Strength);
        EXPECT_EQ(joint->spring().damper, Damper);
    }
}

TEST_F(DoorModuleTest, TapIsIgnoredWhileDraggedOrWhenSwitchedOff) {
    struct Case {
        const char* name;
        bool tapToOpen;
        bool dragging;
    };
    const Case cases[] = {{"tap to open off", false, false}, {"during a drag", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        DoorModule& module = MakeDoor();
        module.SetEnabledTapToOpen(c.tapToOpen);
        if (c.dragging) {
            // Starting at z = 0 keeps the target at the closed limit, so a change could only come
            // from the tap.
            BeginDrag(*door, OnPath(0.0f));
        }
        Tap(*door);
        EXPECT_EQ(Target(), ClosedLimit);
    }
}

TEST_F(DoorModuleTest, DoorWithoutTravelIgnoresInput) {
    // The spring aims outside the limits, so any write would show.
    struct Case {
        const char* name;
        engine::JointLimits limits;
        Vector3 openedLocal;
        bool tapIgnored;
    };
    // Equal limits leave no angle to choose, so taps are ignored too. With a path of zero length
    // the limits still differ, so the drag is ignored but the tap opens the door, from 10 to -90.
    const Case cases[] = {
        {"equal limits", {-30.0f, -30.0f}, {2.0f, 0.0f, 2.0f}, true},
        {"zero-length opening path", {OpenLimit, ClosedLimit}, {2.0f, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        DoorModule& module = MakeDoor(10.0f, c.limits, {2.0f, 0.0f, 0.0f}, c.openedLocal);

        BeginDrag(*door, OnPath(0.0f));
        DragTo(*door, OnPath(1.0f));
        EXPECT_EQ(Target(), 10.0f);
        // A path of zero length could turn the finger's fraction into 0 / 0. NaN equals nothing,
        // so the check above would fail as well; this one names the cause.
        EXPECT_FALSE(std::isnan(Target()));
        EndDrag(*door);

        Tap(*door);
        EXPECT_EQ(Target(), c.tapIgnored ? 10.0f : OpenLimit);
        if (c.tapIgnored) {
            EXPECT_FALSE(module.IsOpened());
        }
    }
}

TEST_F(DoorModuleTest, DoorWithoutAJointWarnsOnceAndIgnoresInput) {
    engine::LogCapture log;
    Item& item = MakeItem("Door", Vector3::zero());
    // Reset is left out on purpose here: it would add the missing hinge.
    DoorModule& module = item.gameObject().AddComponent<DoorModule>();
    Steps(1);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "no hinge joint"), 1u);

    BeginDrag(item, OnPath(1.0f));
    DragTo(item, OnPath(2.0f));
    EndDrag(item);
    Tap(item);
    module.Open();
    EXPECT_FALSE(module.IsOpened());
    // Counts warnings of any text, so the drag, the tap and the direct Open must all have stayed
    // silent.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(DoorModuleTest, LockedDoorIgnoresInputUntilUnlockedAndUnlockingOpensIt) {
    // Set up by hand because MakeDoor runs a step, and the lock has to be on the object when the
    // door starts.
    door = &MakeItem("Cupboard", Vector3::zero());
    DoorModule& module = door->gameObject().AddComponent<DoorModule>();
    module.Reset();
    joint = module.Joint();
    joint->SetLimits({OpenLimit, ClosedLimit});
    module.SetOpeningPoints({2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 2.0f});
    LockDoorAction& lock = door->gameObject().AddComponent<LockDoorAction>();
    Steps(1);
    EXPECT_EQ(lock.Door(), &module);
    EXPECT_FALSE(module.enabled());

    Tap(*door);
    BeginDrag(*door, OnPath(0.0f));
    DragTo(*door, OnPath(2.0f));
    EndDrag(*door);
    EXPECT_EQ(Target(), ClosedLimit);

    lock.DoThing();
    EXPECT_TRUE(module.enabled());
    EXPECT_EQ(Target(), OpenLimit);
    // No step has run since the unlock, so the door is judged opened by its spring's target rather
    // than by its actual swing.
    EXPECT_TRUE(module.IsOpened());

    // Unlocked, the door hears taps again.
    Tap(*door);
    EXPECT_EQ(Target(), ClosedLimit);
}

TEST_F(DoorModuleTest, LockWithoutADoorWarnsAndUnlocksNothing) {
    engine::LogCapture log;
    Item& item = MakeItem("Chest", Vector3::zero());
    LockDoorAction& lock = item.gameObject().AddComponent<LockDoorAction>();
    Steps(1);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "no door to lock"), 1u);

    lock.DoThing();
    EXPECT_EQ(lock.Door(), nullptr);
}

}  // namespace
