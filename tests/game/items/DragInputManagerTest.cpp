/*
 * Exercises the manager that turns grab, move and free calls into the motion of one held body,
 * through whichever drag processor is active. Grab makes the body kinematic, Move sets a target,
 * fixed steps bring the body toward it, and Free throws a body that was dynamic before by the mean
 * of its recent steps. Built-in processors are checked by exact positions and velocities; fakes
 * registered for the other two record which calls reach them. The maker registry is static, so the
 * fixture has to unregister the fakes after each test.
 */
#include "game/items/DragInputManager.h"

#include "game/items/AnchoredDragProcessor.h"
#include "game/items/TouchPointDragProcessor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/UsageError.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using engine::test::Near;

using Processor = DragInputManager::Processor;
using PlaneDirection = DragInputManager::PlaneDirection;

/// A processor that writes each call into a trace, for the seam and the forwarding rules.
class FakeProcessor : public IDragProcessor {
public:
    FakeProcessor(std::vector<std::string>& trace, std::string label)
        : trace_(&trace), label_(std::move(label)) {}

    void Init() override { Note("Init"); }
    void Deinit() override { Note("Deinit"); }
    void Grab(Rigidbody& /*rigidbody*/, Vector3 position, Vector3 /*grabPoint*/) override {
        Note("Grab");
        lastPoint = position;
    }
    void Move(Vector3 position) override {
        Note("Move");
        lastPoint = position;
    }
    void Free() override { Note("Free"); }
    // Counted but not noted, so running fixed steps adds no entries to the call trace.
    void FixedUpdate() override { ++fixedSteps; }

    // The point of the latest Grab or Move as the manager passed it on, which shows whether the
    // grab anchor was added.
    Vector3 lastPoint;
    int fixedSteps = 0;

private:
    void Note(const std::string& call) { trace_->push_back(label_ + "." + call); }

    std::vector<std::string>* trace_;  // owned by the fixture
    std::string label_;
};

/// The bow's contract: automatic simulation off while active, one main-world step per call.
class SteppingProcessor : public FakeProcessor {
public:
    using FakeProcessor::FakeProcessor;

    void Init() override {
        FakeProcessor::Init();
        engine::Physics::SetAutoSimulation(false);
    }
    // Hands the stepping back; without it physics would stand still after a switch to another
    // processor.
    void Deinit() override {
        FakeProcessor::Deinit();
        engine::Physics::SetAutoSimulation(true);
    }
    // With automatic simulation off, this call is what advances the main scene, by one fixed delta
    // each time.
    void FixedUpdate() override {
        FakeProcessor::FixedUpdate();
        engine::Physics::defaultScene().Simulate(engine::Time::fixedDeltaTime());
    }
};

class DragInputManagerTest : public engine::test::PhysicsFixture {
protected:
    // The registered makers capture this fixture while the registry is static, so left in place
    // they would outlive the test and write into a destroyed `calls`.
    void TearDown() override {
        DragInputManager::UnregisterProcessorMaker(Processor::Magnet);
        DragInputManager::UnregisterProcessorMaker(Processor::Bow);
        PhysicsFixture::TearDown();
    }

    DragInputManager& Manager() {
        return GameObject::Create("DragInput")->AddComponent<DragInputManager>();
    }

    // Registers a fake for Magnet and one for Bow, both noting into `calls`.
    void RegisterFakes() {
        DragInputManager::RegisterProcessorMaker(
            Processor::Magnet, [this] { return std::make_unique<FakeProcessor>(calls, "magnet"); });
        DragInputManager::RegisterProcessorMaker(
            Processor::Bow, [this] { return std::make_unique<FakeProcessor>(calls, "bow"); });
    }

    // A dynamic ball floating without gravity, so only the drag moves it.
    Rigidbody& FloatingBall(const std::string& name, Vector3 position) {
        Rigidbody& body = BodyOf(Ball(name, position));
        body.SetUseGravity(false);
        return body;
    }

    // Returns the trace and empties it, so a test can drop the calls of its setup and check only
    // what follows.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

// Touch point, processor by processor

TEST_F(DragInputManagerTest, GrabPutsTheBodyUnderTheFingerBeforeAnyPhysicsStep) {
    DragInputManager& manager = Manager();
    Rigidbody& body = FloatingBall("Apple", {0.0f, 1.0f, 0.0f});

    ASSERT_TRUE(manager.Grab(body, {2.0f, 7.5f, 1.0f}, {0.0f, 1.2f, 0.0f}));

    // The body sits at the drag point at once, although no step has run and the third argument
    // names another point.
    EXPECT_TRUE(Near(body.position(), {2.0f, 7.5f, 1.0f}));
    EXPECT_TRUE(body.isKinematic());
    EXPECT_EQ(manager.GrabbedBody(), &body);
}

TEST_F(DragInputManagerTest, TouchPointBodyClosesEightTenthsOfTheWayEachFixedStep) {
    DragInputManager& manager = Manager();
    Rigidbody& body = FloatingBall("Apple", {0.0f, 0.0f, 0.0f});
    manager.Grab(body, {0.0f, 7.5f, 0.0f}, Vector3::zero());
    // The anchor raises the point to 8.0.
    manager.Move({1.0f, 7.5f, 0.0f});

    Steps(1);
    // Each step covers 0.8 of what is left: x goes 0, 0.8, then 0.8 + 0.8 x 0.2 = 0.96, and y goes
    // 7.5, 7.9, 7.98 toward 8.
    EXPECT_TRUE(Near(body.position(), {0.8f, 7.9f, 0.0f}));
    Steps(1);
    EXPECT_TRUE(Near(body.position(), {0.96f, 7.98f, 0.0f}));
}

TEST_F(DragInputManagerTest, AnchoredBodyStaysWithinItsRadiusOfTheGrabPosition) {
    DragInputManager& manager = Manager();
    auto* anchored =
        static_cast<AnchoredDragProcessor*>(manager.SetActiveProcessor(Processor::Anchored));
    ASSERT_NE(anchored, nullptr);
    anchored->SetDragForce(50.0f);  // factor 1: the body reaches its target in one step
    // Moves carry the anchor and grabs do not, so the default of 0.5 would add height to the
    // finger's shift.
    manager.SetGrabAnchor(0.0f);
    Rigidbody& body = FloatingBall("Apple", {1.0f, 2.0f, 3.0f});
    manager.Grab(body, {0.0f, 7.5f, 0.0f}, Vector3::zero());

    // The body does not jump to the drag point: it moves by the finger's shift.
    manager.Move({0.3f, 7.5f, 0.4f});
    Steps(1);
    EXPECT_TRUE(Near(body.position(), {1.3f, 2.0f, 3.4f}));

    // A shift of length 5 is cut to the 0.6 radius along its direction.
    manager.Move({3.0f, 7.5f, 4.0f});
    Steps(1);
    // (3, 4) cut to length 0.6 is (0.36, 0.48), and it is added to the grab position (1, 3), not
    // to the body's present place at (1.3, 3.4).
    EXPECT_TRUE(Near(body.position(), {1.36f, 2.0f, 3.48f}));
}

// The throw

TEST_F(DragInputManagerTest, ThrowOnTheFloorPlaneIsTheMeanOfSevenSlotsWithoutHeightOrOldSpeed) {
    struct Case {
        const char* name;
        int steps;
        Vector3 velocity;  // factor 0.2 toward (1, 8, 0) from (0, 7.5, 0): sum 1 - 0.8^n
    };
    // The mean divides by seven even when fewer steps have run. After nine steps the first two are
    // overwritten, which leaves 0.64 - 0.134218 = 0.505782, and 0.505782 / 7 x 250 gives 18.0637.
    const Case cases[] = {
        // Three steps leave four zero slots: (0.488 / 7) x 250.
        {"three steps", 3, {17.428572f, 0.0f, 0.0f}},
        // The ring keeps the last seven: 0.8^2 - 0.8^9 of the way.
        {"nine steps", 9, {18.063652f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Shutdown();
        engine::Engine::Init(Seed);
        DragInputManager& manager = Manager();
        // A force of 10 gives the factor 0.2 per fixed step of 0.02 s, so the steps differ in size
        // and the mean shows which of them were kept.
        static_cast<TouchPointDragProcessor*>(manager.DragProcessor())->SetDragForce(10.0f);
        Rigidbody& body = FloatingBall("Apple", Vector3::zero());
        body.SetVelocity({0.0f, 0.0f, 5.0f});
        manager.Grab(body, {0.0f, 7.5f, 0.0f}, Vector3::zero());
        manager.Move({1.0f, 7.5f, 0.0f});
        Steps(c.steps);

        manager.Free();

        EXPECT_FALSE(body.isKinematic());
        // The height gained toward y = 8 and the old speed of 5 along z are both dropped.
        EXPECT_TRUE(Near(body.velocity(), c.velocity, 1e-3f));
        EXPECT_EQ(manager.GrabbedBody(), nullptr);
    }
}

TEST_F(DragInputManagerTest, ThrowOnTheCameraPlaneReversesXAndKeepsTheOldVelocity) {
    engine::LogCapture log;  // no camera in this scene: the plane itself falls back
    DragInputManager& manager = Manager();
    manager.SetDragPlaneDirection(PlaneDirection::Camera);
    static_cast<TouchPointDragProcessor*>(manager.DragProcessor())->SetDragForce(10.0f);
    Rigidbody& body = FloatingBall("Apple", Vector3::zero());
    body.SetVelocity({0.0f, 0.0f, 5.0f});
    manager.Grab(body, {0.0f, 7.5f, 0.0f}, Vector3::zero());
    manager.Move({1.0f, 7.5f, 0.0f});
    Steps(3);
    // While kinematic the kept velocity is whatever the engine holds for the body.
    const Vector3 before = body.velocity();

    manager.Free();

    // Steps of (0.2, 0.1, 0) x (1 + 0.8 + 0.64), mean over seven, x 250.
    const Vector3 thrown{-17.428572f, 8.714286f, 0.0f};
    // Unlike on the floor plane, height counts and the old velocity is added: x sums to 0.2 x 2.44
    // = 0.488 and turns negative, y sums to 0.244.
    EXPECT_TRUE(Near(body.velocity(), before + thrown, 1e-3f));
}

TEST_F(DragInputManagerTest, BodyKinematicBeforeTheGrabStaysKinematicAndUnthrown) {
    DragInputManager& manager = Manager();
    Rigidbody& body = FloatingBall("Lid", Vector3::zero());
    // Set before the grab, because release goes by the state the body had then: it must not turn a
    // kinematic body dynamic, nor give it a throw.
    body.SetIsKinematic(true);
    manager.Grab(body, {0.0f, 7.5f, 0.0f}, Vector3::zero());
    manager.Move({1.0f, 7.5f, 0.0f});
    Steps(3);

    manager.Free();
    Steps(1);

    EXPECT_TRUE(body.isKinematic());
    EXPECT_TRUE(Near(body.velocity(), Vector3::zero()));
}

// Touches that must be ignored

TEST_F(DragInputManagerTest, SecondGrabWhileABodyIsHeldIsRefusedAndLeavesItAlone) {
    DragInputManager& manager = Manager();
    Rigidbody& first = FloatingBall("Apple", Vector3::zero());
    Rigidbody& second = FloatingBall("Pear", {5.0f, 0.0f, 0.0f});
    manager.Grab(first, {0.0f, 7.5f, 0.0f}, Vector3::zero());

    EXPECT_FALSE(manager.Grab(second, {5.0f, 7.5f, 0.0f}, Vector3::zero()));

    // A successful grab makes the body kinematic and moves it, so these two checks show the
    // refusal came before any change.
    EXPECT_FALSE(second.isKinematic());
    EXPECT_TRUE(Near(second.position(), {5.0f, 0.0f, 0.0f}));
    EXPECT_EQ(manager.GrabbedBody(), &first);
}

TEST_F(DragInputManagerTest, ReleaseOrMoveWithoutAGrabReachesNoProcessor) {
    RegisterFakes();
    DragInputManager& manager = Manager();
    manager.SetActiveProcessor(Processor::Magnet);
    // Drops the Init note of the switch, so the empty trace below speaks only for Move and Free.
    TakeCalls();

    manager.Move({1.0f, 2.0f, 3.0f});
    manager.Free();

    EXPECT_TRUE(calls.empty());
}

TEST_F(DragInputManagerTest, DestroyedBodiesAreNeverGrabbedAndADeadHoldDoesNotBlockTheNext) {
    DragInputManager& manager = Manager();
    Rigidbody& gone = FloatingBall("Gone", Vector3::zero());
    engine::Destroy(&gone.gameObject());
    // The refusal comes right after Destroy, before a step has run, so a reference that still
    // exists is not enough to be grabbed.
    EXPECT_FALSE(manager.Grab(gone, {0.0f, 7.5f, 0.0f}, Vector3::zero()));

    Rigidbody& dying = FloatingBall("Dying", Vector3::zero());
    manager.Grab(dying, {0.0f, 7.5f, 0.0f}, Vector3::zero());
    engine::Destroy(&dying.gameObject());
    Steps(1);  // the fixed step of a dead body does nothing

    Rigidbody& next = FloatingBall("Next", {3.0f, 0.0f, 0.0f});
    // `dying` was never freed, so its hold has to lapse by itself; otherwise the rule against a
    // second grab would refuse this one.
    EXPECT_TRUE(manager.Grab(next, {3.0f, 7.5f, 0.0f}, Vector3::zero()));
    EXPECT_EQ(manager.GrabbedBody(), &next);
}

TEST_F(DragInputManagerTest, FreeAfterTheBodyDiedStillClearsTheHistory) {
    DragInputManager& manager = Manager();
    auto* processor = static_cast<TouchPointDragProcessor*>(manager.DragProcessor());
    Rigidbody& body = FloatingBall("Apple", Vector3::zero());
    manager.Grab(body, {0.0f, 7.5f, 0.0f}, Vector3::zero());
    manager.Move({1.0f, 7.5f, 0.0f});
    // Two steps put two nonzero shifts into the history, which Free has to clear even with no body
    // left to throw; kept, they would leak into the next throw's mean.
    Steps(2);
    engine::Destroy(&body.gameObject());

    manager.Free();

    for (const Vector3& step : processor->DragHistory()) {
        EXPECT_TRUE(Near(step, Vector3::zero()));
    }
}

// The drag plane and the anchor

TEST_F(DragInputManagerTest, MovePointsCarryTheGrabAnchorAndGrabPointsDoNot) {
    RegisterFakes();
    DragInputManager& manager = Manager();
    manager.SetActiveProcessor(Processor::Magnet);
    auto* fake = static_cast<FakeProcessor*>(manager.DragProcessor());
    Rigidbody& body = FloatingBall("Apple", Vector3::zero());

    manager.Grab(body, {1.0f, 7.5f, 2.0f}, Vector3::zero());
    EXPECT_TRUE(Near(fake->lastPoint, {1.0f, 7.5f, 2.0f}));
    manager.Move({1.0f, 7.5f, 2.0f});
    EXPECT_TRUE(Near(fake->lastPoint, {1.0f, 8.0f, 2.0f}));

    manager.SetGrabAnchor(0.0f);
    manager.Move({1.0f, 7.5f, 2.0f});
    EXPECT_TRUE(Near(fake->lastPoint, {1.0f, 7.5f, 2.0f}));
}

TEST_F(DragInputManagerTest, FloorPlaneIsHorizontalAtTheShiftAndFollowsItsSetter) {
    DragInputManager& manager = Manager();
    EXPECT_TRUE(Near(manager.ItemsDragPlane().normal, Vector3::up()));
    EXPECT_FLOAT_EQ(manager.ItemsDragPlane().GetDistanceToPoint({3.0f, 7.5f, -2.0f}), 0.0f);

    manager.SetDragPlaneShift(9.0f);
    EXPECT_FLOAT_EQ(manager.ItemsDragPlane().GetDistanceToPoint({3.0f, 9.0f, -2.0f}), 0.0f);

    // Resetting the shift alone leaves the plane where it was.
    manager.ResetDragPlaneShift();
    // The shift is back at its default while the plane still lies at 9, so the two disagree until
    // the plane is set again.
    EXPECT_FLOAT_EQ(manager.DragPlaneShift(), 7.5f);
    EXPECT_FLOAT_EQ(manager.ItemsDragPlane().GetDistanceToPoint({3.0f, 9.0f, -2.0f}), 0.0f);
}

// Switching processors and the seam

TEST_F(DragInputManagerTest, RefusedProcessorIndicesCallNeitherDeinitNorInit) {
    RegisterFakes();
    DragInputManager& manager = Manager();
    IDragProcessor* magnet = manager.SetActiveProcessor(Processor::Magnet);
    ASSERT_EQ(TakeCalls(), (std::vector<std::string>{"magnet.Init"}));

    // 2 is Magnet, which is already active; -1 and 4 lie outside the four processors. The outcome
    // is the same: no call is made and the active processor stays.
    for (const int idx : {2, -1, 4}) {
        SCOPED_TRACE(idx);
        manager.SetActiveProcessor(idx);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(manager.DragProcessor(), magnet);
    }
    EXPECT_EQ(manager.SetActiveProcessor(Processor::Magnet), magnet);
    EXPECT_TRUE(calls.empty());

    manager.SetActiveProcessor(Processor::Bow);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"magnet.Deinit", "bow.Init"}));
    EXPECT_EQ(manager.ActiveProcessor(), Processor::Bow);
}

TEST_F(DragInputManagerTest, ProcessorWithoutAMakerIsRefusedWithOneWarning) {
    DragInputManager& manager = Manager();
    IDragProcessor* touchPoint = manager.DragProcessor();
    // Starts after the manager exists, so the count covers the refused switch alone.
    engine::LogCapture log;

    EXPECT_EQ(manager.SetActiveProcessor(Processor::Bow), touchPoint);

    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no maker is registered"));
    EXPECT_EQ(manager.ActiveProcessor(), Processor::TouchPoint);
}

TEST_F(DragInputManagerTest, MakerRegisteredAfterEnableIsUsedAtTheSwitch) {
    // The manager is enabled as it is added, before the fakes are registered, so the maker has to
    // be looked up at the switch and not at enabling.
    DragInputManager& manager = Manager();
    RegisterFakes();

    manager.SetActiveProcessor(Processor::Magnet);

    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"magnet.Init"}));
}

TEST_F(DragInputManagerTest, BuiltInProcessorsTakeNoMaker) {
    const auto maker = [] { return std::unique_ptr<IDragProcessor>(); };
    EXPECT_THROW(DragInputManager::RegisterProcessorMaker(Processor::TouchPoint, maker),
                 engine::UsageError);
    EXPECT_THROW(DragInputManager::RegisterProcessorMaker(Processor::Anchored, maker),
                 engine::UsageError);
}

TEST_F(DragInputManagerTest, SwitchingWhileHoldingReleasesTheBodyFirst) {
    RegisterFakes();
    DragInputManager& manager = Manager();
    Rigidbody& body = FloatingBall("Apple", Vector3::zero());
    // Held by the touch point processor, active by default. The release has to happen before the
    // switch, because Magnet never saw this grab.
    manager.Grab(body, {0.0f, 7.5f, 0.0f}, Vector3::zero());

    manager.SetActiveProcessor(Processor::Magnet);

    EXPECT_FALSE(body.isKinematic());
    EXPECT_FALSE(manager.IsGrabbing());
}

TEST_F(DragInputManagerTest, DisablingDeinitialisesTheActiveProcessorAndEnablingMakesNewOnes) {
    RegisterFakes();
    DragInputManager& manager = Manager();
    IDragProcessor* first = manager.SetActiveProcessor(Processor::Magnet);
    TakeCalls();

    manager.SetEnabled(false);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"magnet.Deinit"}));
    // The array outlives the disable: the active processor is still the one handed out, and a
    // switch asked now is refused without a call.
    EXPECT_EQ(manager.DragProcessor(), first);
    EXPECT_EQ(manager.SetActiveProcessor(Processor::Bow), first);
    EXPECT_FALSE(
        manager.Grab(FloatingBall("Apple", Vector3::zero()), Vector3::zero(), Vector3::zero()));
    EXPECT_TRUE(calls.empty());

    manager.SetEnabled(true);
    EXPECT_EQ(manager.ActiveProcessor(), Processor::TouchPoint);
    // Enabling builds new processors, so `first` is only compared as an address here and must not
    // be dereferenced.
    EXPECT_NE(manager.SetActiveProcessor(Processor::Magnet), first);
}

TEST_F(DragInputManagerTest, ResetToDefaultsRestoresTheAuthoredStartValues) {
    struct Case {
        const char* name;
        float shift;
        float anchor;
    };
    // The second case passes its own shift and anchor to the constructor, so a reset to fixed
    // built-in values would fail it.
    const Case cases[] = {{"new component", 7.5f, 0.5f}, {"authored", 9.0f, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Shutdown();
        engine::Engine::Init(Seed);
        RegisterFakes();
        engine::LogCapture log;  // the camera plane has no camera here
        DragInputManager& manager =
            GameObject::Create("DragInput")
                ->AddComponent<DragInputManager>(PlaneDirection::Floor, c.shift, c.anchor);
        manager.SetDragPlaneDirection(PlaneDirection::Camera);
        manager.SetDragPlaneShift(12.0f);
        manager.SetGrabAnchor(0.0f);
        manager.SetActiveProcessor(Processor::Magnet);
        TakeCalls();

        manager.ResetToDefaults();

        EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"magnet.Deinit"}));
        EXPECT_EQ(manager.ActiveProcessor(), Processor::TouchPoint);
        EXPECT_EQ(manager.DragPlaneDirection(), PlaneDirection::Floor);
        EXPECT_FLOAT_EQ(manager.DragPlaneShift(), c.shift);
        EXPECT_FLOAT_EQ(manager.GrabAnchor(), c.anchor);
        EXPECT_TRUE(Near(manager.ItemsDragPlane().normal, Vector3::up()));
        // Unlike ResetDragPlaneShift, this reset also rebuilds the plane, so a point at the
        // authored height lies on it again instead of one at 12.
        EXPECT_FLOAT_EQ(manager.ItemsDragPlane().GetDistanceToPoint({1.0f, c.shift, 1.0f}), 0.0f);
    }
}

TEST_F(DragInputManagerTest, BowProcessorAloneAdvancesPhysicsThroughTheFixedStepCall) {
    DragInputManager::RegisterProcessorMaker(
        Processor::Bow, [this] { return std::make_unique<SteppingProcessor>(calls, "bow"); });
    DragInputManager& manager = Manager();
    // Not a FloatingBall: gravity has to act, because the ball's speed is what counts the world
    // steps.
    Rigidbody& ball = BodyOf(Ball("Stone", {0.0f, 10.0f, 0.0f}));

    auto* bow = static_cast<SteppingProcessor*>(manager.SetActiveProcessor(Processor::Bow));
    ASSERT_NE(bow, nullptr);
    EXPECT_FALSE(engine::Physics::autoSimulation());
    Steps(5);

    // Exactly one world step per fixed step: five steps of gravity, not ten and not none.
    EXPECT_EQ(bow->fixedSteps, 5);
    // Gravity over 5 x 0.02 s = 0.1 s. Nothing is grabbed, so the fixed step reaches the active
    // processor without a hold.
    EXPECT_NEAR(ball.velocity().y, -9.81f * 0.1f, 1e-4f);

    manager.ResetToDefaults();
    EXPECT_TRUE(engine::Physics::autoSimulation());
    Steps(1);
    // The processor outlives the switch but no longer gets the fixed step; automatic simulation
    // supplies the sixth world step, which makes 0.12 s in all.
    EXPECT_EQ(bow->fixedSteps, 5);
    EXPECT_NEAR(ball.velocity().y, -9.81f * 0.12f, 1e-4f);
}

}  // namespace
