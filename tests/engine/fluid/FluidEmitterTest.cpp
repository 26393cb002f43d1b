/*
 * Checks the life of particles in an emitter's fixed pool: birth, refusal when full, killing,
 * ageing, and what happens when the blueprint or the solver changes. Most tests fill a small pool
 * through Emit and then compare the active count after each change. The solver has no gravity, so
 * position and velocity at birth follow from the emitter and its shape alone.
 */
#include "engine/fluid/FluidEmitter.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/fluid/FluidDiskShape.h"
#include "tests/engine/fluid/FluidTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::Near;

/// Emitters in a solver without gravity, so particles stay where they are born.
class FluidEmitterTest : public test::FluidFixture {
protected:
    void SetUp() override {
        FluidFixture::SetUp();
        Configure({0.0f, 0.0f, 0.0f}, 0.0f);
    }

    static bool Emit(FluidEmitter& emitter) { return emitter.EmitParticle(0.0f, 0.02f); }
};

TEST_F(FluidEmitterTest, EmitsUntilThePoolRefusesThenWaitsForMinPoolSize) {
    FluidEmitter& bottle = AddEmitter("bottle", Vector3::zero(), 10);
    // The minimum is a share of the pool: 0.3 of ten slots is three.
    bottle.SetMinPoolSize(0.3f);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(Emit(bottle)) << i;
    }
    EXPECT_FALSE(Emit(bottle));
    EXPECT_EQ(bottle.activeParticleCount(), 10);

    // Refused until three of the ten slots are free again.
    EXPECT_TRUE(bottle.KillParticle(4));
    EXPECT_TRUE(bottle.KillParticle(7));
    // Two free slots are 0.2 of the pool, still under the minimum; the third kill below reaches
    // it.
    EXPECT_FALSE(Emit(bottle));
    EXPECT_TRUE(bottle.KillParticle(0));
    EXPECT_TRUE(Emit(bottle));
    EXPECT_TRUE(bottle.IsParticleActive(0));  // the first free slot
    // Ten less three killed plus one born is eight, and the solver must count the same.
    EXPECT_EQ(bottle.activeParticleCount(), 8);
    EXPECT_EQ(solver->particleCount(), 8);
}

TEST_F(FluidEmitterTest, KillsApplyAtOnce) {
    FluidEmitter& bottle = AddEmitter("bottle", Vector3::zero(), 4);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Emit(bottle));
    }
    struct Case {
        const char* name;
        int index;
        bool killed;
        int left;
    };
    // The cases run in order on one pool, and the second relies on the first having killed slot 1.
    // Slot 3 was not filled, and 4 and -1 lie outside the pool; all of these must return false and
    // leave the count alone.
    const Case cases[] = {
        {"living", 1, true, 2},         {"again", 1, false, 2},     {"free slot", 3, false, 2},
        {"past the pool", 4, false, 2}, {"negative", -1, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bottle.KillParticle(c.index), c.killed);
        EXPECT_EQ(bottle.activeParticleCount(), c.left);
    }
    EXPECT_FALSE(bottle.IsParticleActive(1));
    bottle.KillAll();
    EXPECT_EQ(bottle.activeParticleCount(), 0);
    EXPECT_TRUE(Emit(bottle));
}

TEST_F(FluidEmitterTest, PoolFollowsTheBlueprint) {
    FluidEmitter& bottle = AddEmitter("bottle", Vector3::zero(), 4);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Emit(bottle));
    }
    FluidEmitterBlueprint& blueprint = *bottle.blueprint();
    blueprint.SetCapacity(2);
    EXPECT_FALSE(Emit(bottle));  // the two beyond the new capacity are gone, the rest is full
    EXPECT_EQ(bottle.activeParticleCount(), 2);

    LogCapture log;
    // Both values are refused with one error each, and the checks below make sure that the earlier
    // capacity and radius stay in force.
    blueprint.SetCapacity(-3);
    blueprint.SetRadius(0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_EQ(bottle.capacity(), 2);
    EXPECT_FLOAT_EQ(bottle.particleRadius(), Radius);

    // A different blueprint empties the pool instead of carrying the old particles over, and
    // brings its own capacity.
    bottle.SetBlueprint(&Assets::Create<FluidEmitterBlueprint>(6, 0.1f));
    EXPECT_EQ(bottle.activeParticleCount(), 0);
    EXPECT_EQ(bottle.capacity(), 6);
}

TEST_F(FluidEmitterTest, EmittingOutsideASolverFailsWithOneError) {
    Ref<GameObject> go = GameObject::Create("loose bottle");
    auto& loose = go->AddComponent<FluidEmitter>();
    // With a blueprint in place, the lack of a solver is what makes the emission fail.
    loose.SetBlueprint(&Assets::Create<FluidEmitterBlueprint>(5, Radius));
    LogCapture log;
    EXPECT_FALSE(Emit(loose));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "loose bottle"));
}

TEST_F(FluidEmitterTest, ParticlesDieAtTheirLifespan) {
    FluidEmitter& bottle = AddEmitter("bottle", Vector3::zero(), 3);
    bottle.SetLifespan(0.09f);
    ASSERT_TRUE(Emit(bottle));
    // Relies on four steps being shorter than 0.09 and five reaching it, so a change to Step needs
    // a new lifespan here.
    Engine::RunFrames(4, Step);
    EXPECT_EQ(bottle.activeParticleCount(), 1);
    Engine::Step(Step);
    EXPECT_EQ(bottle.activeParticleCount(), 0);
}

TEST_F(FluidEmitterTest, ParticlesLeaveAlongTheEmitterAcrossItsDisk) {
    FluidEmitter& bottle = AddEmitter("bottle", {0.0f, 2.0f, 0.0f}, 20);
    bottle.transform().SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));  // pouring down
    bottle.SetSpeed(2.0f);
    auto& disk = bottle.gameObject().AddComponent<FluidDiskShape>(0.2f);
    disk.SetColor(Color::red());
    ASSERT_EQ(bottle.shape(), &disk);

    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(Emit(bottle));
        // The pool starts empty and the first free slot is taken, so the particle just born is in
        // slot i.
        SCOPED_TRACE(i);
        const Vector3 offset = bottle.GetParticlePosition(i) - Vector3{0.0f, 2.0f, 0.0f};
        EXPECT_NEAR(offset.y, 0.0f, 1e-5f);  // in the disk, across the pour
        EXPECT_LE(offset.magnitude(), 0.2f + 1e-5f);
        EXPECT_TRUE(Near(bottle.GetParticleVelocity(i), {0.0f, -2.0f, 0.0f}));
        EXPECT_EQ(bottle.GetParticleColor(i), Color::red());
    }

    // Without the shape colour, and started part-way into its first step.
    bottle.SetUseShapeColor(false);
    // A radius of 0 puts each birth at the centre, so the position below can be given exactly.
    disk.SetRadius(0.0f);
    // All 20 slots are taken, so one has to be freed, and the next particle goes into it.
    bottle.KillParticle(0);
    ASSERT_TRUE(bottle.EmitParticle(0.5f, 0.1f));
    // Half of a 0.1 second step at speed 2 is 0.1 along the pour, which lowers the start from 2.0
    // to 1.9.
    EXPECT_TRUE(Near(bottle.GetParticlePosition(0), {0.0f, 1.9f, 0.0f}));
    EXPECT_EQ(bottle.GetParticleColor(0), Color::white());
}

TEST_F(FluidEmitterTest, JoiningAnotherSolverEmptiesThePool) {
    FluidEmitter& bottle = AddEmitter("bottle", Vector3::zero(), 3);
    ASSERT_TRUE(Emit(bottle));
    // Remembered here because NewSolver makes the solver member point to the new one.
    FluidSolver* first = solver;
    NewSolver("other", Vector3::zero());
    EXPECT_TRUE(solver->AddActor(bottle));
    EXPECT_EQ(bottle.solver(), solver);
    EXPECT_EQ(bottle.activeParticleCount(), 0);
    // The emitter must leave its old solver, or two solvers would both list it as theirs.
    EXPECT_TRUE(first->actors().empty());
}

}  // namespace
}  // namespace engine
