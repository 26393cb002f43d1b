/*
 * Drives a real solver through whole engine steps and checks what the liquid does: where particles
 * come to rest, which contacts are reported and when settings take effect. A test usually calls
 * Configure, which sets gravity and damping and pushes them, then makes colliders and emitters,
 * emits particles and runs frames of Step seconds. Particle state is read back through the
 * emitters. Contacts arrive through the solver's onCollision event, and ParticleToActor turns a
 * contact's solver-wide particle index into an emitter and an index within it. Several tests share
 * one solver between rows of a case table, so they space the rows apart or reset the state they
 * count.
 */
#include "engine/fluid/FluidSolver.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/fluid/FluidColliderWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "tests/engine/fluid/FluidTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::Near;

// Without gravity a particle stays where it was emitted unless a constraint pushes it, so measured
// distances can be worked out by hand.
constexpr Vector3 NoGravity{0.0f, 0.0f, 0.0f};
// Must equal a new solver's own gravity, since DefaultsHoldAndBadSettingsAreRefused compares the
// two.
constexpr Vector3 Gravity{0.0f, -7.0f, 0.0f};

/// The fluid scene, with a recorder for the solver's reports.
class FluidSolverTest : public test::FluidFixture {
protected:
    // Every contact of each step, in the order they were raised.
    void Record() {
        // The event is raised once per solver step even when there are no contacts, so steps
        // counts steps and not hits. Contacts pile up over all steps and are not cleared here, so
        // a test that wants one step's contacts must run just one.
        solver->onCollision.Subscribe([this](FluidSolver&, const FluidCollisionEvent& event) {
            ++steps;
            contacts.insert(contacts.end(), event.contacts.begin(), event.contacts.end());
        });
    }

    int steps = 0;
    std::vector<FluidContact> contacts;
};

// A refused setting logs one error and leaves the earlier value in place, so damping is still 0
// and the density group still has 1 iteration afterwards.
TEST_F(FluidSolverTest, DefaultsHoldAndBadSettingsAreRefused) {
    EXPECT_TRUE(Near(solver->gravity(), Gravity));
    EXPECT_EQ(solver->backend(), FluidBackend::Native);
    for (const FluidConstraintParameters& group : solver->constraints()) {
        EXPECT_FLOAT_EQ(group.overRelaxation, 1.0f);
    }
    // Capture starts after the default checks, so the two errors counted are the ones from the two
    // bad calls below.
    LogCapture log;
    solver->SetDamping(1.5f);
    FluidConstraintParameters negative;
    negative.iterations = -1;
    solver->SetConstraintParameters(FluidConstraint::Density, negative);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_FLOAT_EQ(solver->damping(), 0.0f);
    EXPECT_EQ(solver->constraintParameters(FluidConstraint::Density).iterations, 1);
}

TEST_F(FluidSolverTest, ParticlesFallOntoAndRestOnABox) {
    // Damping drains the energy of the fall. The speed limit of 0.02 at the end relies on it.
    Configure(Gravity, 0.4f);
    // The box is 1 high and centred at y = -0.5, which puts its top face at y = 0. A resting
    // particle's centre is then exactly one Radius up.
    FluidCollider& table = AddSolidBox("table", {0.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f});
    table.SetMaterial(&Assets::Create<FluidCollisionMaterial>(0.5f));
    FluidEmitter& spout = AddEmitter("spout", {0.0f, 0.6f, 0.0f}, 30);
    // One particle per frame takes 30 frames, or 0.6 s, so the drops do not start on top of each
    // other. The 4 s after that let the puddle spread and settle.
    Pour(spout, 30);
    Engine::RunFor(4.0, Step);

    ASSERT_EQ(spout.activeParticleCount(), 30);
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        const Vector3 p = spout.GetParticlePosition(i);
        // One still layer on the top face, a radius up, in a puddle under the spout.
        EXPECT_NEAR(p.y, Radius, 1e-3f);
        // Height is flattened out so that this measures only the horizontal distance from the
        // spout.
        EXPECT_LT((Vector3{p.x, 0.0f, p.z}).magnitude(), 0.6f);
        EXPECT_LT(spout.GetParticleVelocity(i).magnitude(), 0.02f);
    }
}

TEST_F(FluidSolverTest, ContactsReportTheSeparationFromEachShape) {
    // No gravity and no damping, so the single step leaves each particle at its starting offset
    // and the reported distance is that of the placement.
    Configure(NoGravity, 0.0f);
    Record();
    struct Case {
        const char* name;
        int kind;      // 0 box, 1 sphere, 2 capsule
        // The capsule height includes its round ends: height 2 puts each end 1 from the centre.
        // Direction 0 lies along x and 1 along y.
        Vector3 size;  // box size, or (radius, height, direction)
        Vector3 scale;
        Quaternion rotation;
        Vector3 particle;  // relative to the collider's object
        bool trigger;
        // The gap from the shape's surface to the particle's surface, so the particle radius of
        // 0.1 is already taken off. It is negative when they overlap.
        float distance;  // expected; NAN for no contact
    };
    // The particle's offset is turned by the same rotation, so it stays on the box's own x axis:
    // half size 1, plus radius 0.1, plus gap 0.05 gives 1.15.
    const Quaternion turned = Quaternion::Euler(0.0f, 45.0f, 0.0f);
    // Worked gaps: above the box 0.65 - 0.5 - 0.1 = 0.05. Off the corner the offsets are 0.09 and
    // 0.12, so the distance is 0.15 and the gap 0.05. The sphere takes the largest scale, 0.5 * 3
    // = 1.5, hence 1.67 - 1.5 - 0.1 = 0.07. The sphere out of reach has a gap of 0.12, too wide to
    // be reported. In the trigger the centre is 0.2 below the top face, so the distance is -0.2 -
    // 0.1 = -0.3.
    const Case cases[] = {
        {"above a box",
         0,
         {1, 1, 1},
         {1, 1, 1},
         Quaternion::identity(),
         {0, 0.65f, 0},
         false,
         0.05f},
        {"beside a turned box",
         0,
         {2, 1, 1},
         {1, 1, 1},
         turned,
         turned * Vector3{1.15f, 0, 0},
         false,
         0.05f},
        {"off a box corner",
         0,
         {1, 1, 1},
         {1, 1, 1},
         Quaternion::identity(),
         {0.59f, 0.62f, 0},
         false,
         0.05f},
        {"beside a stretched box",
         0,
         {1, 1, 1},
         {2, 1, 1},
         Quaternion::identity(),
         {1.12f, 0, 0},
         false,
         0.02f},
        {"above a stretched sphere",
         1,
         {0.5f, 0, 0},
         {1, 3, 1},
         Quaternion::identity(),
         {0, 1.67f, 0},
         false,
         0.07f},
        {"beside a capsule",
         2,
         {0.25f, 2, 1},
         {1, 1, 1},
         Quaternion::identity(),
         {0.39f, 0.5f, 0},
         false,
         0.04f},
        {"over a capsule's end",
         2,
         {0.25f, 2, 1},
         {1, 1, 1},
         Quaternion::identity(),
         {0, 1.16f, 0},
         false,
         0.06f},
        {"off an x capsule's end",
         2,
         {0.25f, 2, 0},
         {1, 1, 1},
         Quaternion::identity(),
         {1.13f, 0, 0},
         false,
         0.03f},
        {"out of reach of a sphere",
         1,
         {0.5f, 0, 0},
         {1, 1, 1},
         Quaternion::identity(),
         {0, 0.72f, 0},
         false,
         NAN},
        {"inside a trigger",
         0,
         {1, 1, 1},
         {1, 1, 1},
         Quaternion::identity(),
         {0, 0.3f, 0},
         true,
         -0.3f},
    };
    // Both lists are filled in case order, so index i means the same row in cases, colliders and
    // emitters.
    std::vector<FluidCollider*> colliders;
    std::vector<FluidEmitter*> emitters;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Rows stand 10 apart, far beyond contact range, so a particle can meet only its own row's
        // shape.
        const Vector3 place{10.0f * static_cast<float>(i), 0.0f, 0.0f};
        Ref<GameObject> go = GameObject::Create(c.name);
        go->transform().SetPosition(place);
        go->transform().SetRotation(c.rotation);
        go->transform().SetLocalScale(c.scale);
        Collider* collider = nullptr;
        if (c.kind == 0) {
            collider = &go->AddComponent<BoxCollider>(Vector3::zero(), c.size);
        } else if (c.kind == 1) {
            collider = &go->AddComponent<SphereCollider>(Vector3::zero(), c.size.x);
        } else {
            collider = &go->AddComponent<CapsuleCollider>(Vector3::zero(), c.size.x, c.size.y,
                                                          static_cast<int>(c.size.z));
        }
        collider->SetIsTrigger(c.trigger);
        colliders.push_back(&go->AddComponent<FluidCollider>());
        emitters.push_back(&AddEmitter(std::string(c.name) + " drop", place + c.particle, 1, 0.1f));
        ASSERT_TRUE(emitters.back()->EmitParticle(0.0f, static_cast<float>(Step)));
    }
    // One step for all rows together, so contacts holds a single event's worth and steps must be
    // 1.
    Engine::Step(Step);
    ASSERT_EQ(steps, 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        std::vector<FluidContact> mine;
        for (const FluidContact& contact : contacts) {
            // The solver numbers particles across all its emitters, so a contact has to be traced
            // back to its owner before it can be matched to a row.
            if (solver->ParticleToActor(contact.particle).actor == emitters[i]) {
                mine.push_back(contact);
            }
        }
        // NAN is unequal to everything, itself included, so a plain comparison could not pick out
        // the rows that expect no contact.
        if (std::isnan(c.distance)) {
            EXPECT_TRUE(mine.empty());
            continue;
        }
        // Fatal, because the lines below read mine[0].
        ASSERT_EQ(mine.size(), 1u);
        EXPECT_EQ(mine[0].colliderIndex, colliders[i]->index());
        EXPECT_NEAR(mine[0].distance, c.distance, 1e-4f);
        // Nothing moved it: it was clear of the solid shapes, and a trigger holds nothing.
        EXPECT_TRUE(Near(emitters[i]->GetParticlePosition(0),
                         colliders[i]->transform().position() + c.particle));
    }
}

TEST_F(FluidSolverTest, KillsByDistanceOnTheKillColliderOnly) {
    Configure(Gravity, 0.4f);
    // The table's top is at -0.03 + 0.5 = 0.47, and it reaches from x = -2 to x = 6, so it also
    // lies beneath the shelf.
    FluidCollider& table = AddSolidBox("table", {2.0f, -0.03f, 0.0f}, {8.0f, 1.0f, 4.0f});
    // The shelf spans y = 0.48 to 0.50. Liquid on it has its centre at 0.55, and 0.55 - 0.47 -
    // 0.05 leaves a gap of 0.03 to the table, three times the kill distance used below.
    FluidCollider& shelf = AddSolidBox("shelf", {3.0f, 0.49f, 0.0f}, {2.0f, 0.02f, 2.0f});
    shelf.SetMaterial(&Assets::Create<FluidCollisionMaterial>(1.0f));
    FluidEmitter& overTable = AddEmitter("over table", {0.0f, 1.0f, 0.0f}, 10);
    FluidEmitter& overShelf = AddEmitter("over shelf", {3.0f, 1.0f, 0.0f}, 10);

    std::vector<float> shelfLiquidToTable;
    solver->onCollision.Subscribe([&](FluidSolver& s, const FluidCollisionEvent& event) {
        for (const FluidContact& contact : event.contacts) {
            const FluidParticleInActor owner = s.ParticleToActor(contact.particle);
            // A fatal assertion in a lambda leaves only the lambda, so on failure the test itself
            // runs on.
            ASSERT_NE(owner.actor, nullptr);
            if (FluidColliderWorld::Owner(contact.colliderIndex) != &table) {
                continue;
            }
            if (owner.actor == &overShelf) {
                shelfLiquidToTable.push_back(contact.distance);
            }
            // Kills are made from inside the event, and the count and active flag must change at
            // once and not after the step. Liquid lying on the table has a distance near 0 and so
            // is always caught.
            if (contact.distance <= 0.01f) {
                const int before = owner.actor->activeParticleCount();
                EXPECT_TRUE(owner.actor->KillParticle(owner.indexInActor));
                EXPECT_EQ(owner.actor->activeParticleCount(), before - 1);
                EXPECT_FALSE(owner.actor->IsParticleActive(owner.indexInActor));
            }
        }
    });
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(overTable.EmitParticle(0.0f, static_cast<float>(Step)));
        ASSERT_TRUE(overShelf.EmitParticle(0.0f, static_cast<float>(Step)));
        // Three steps between pairs let the earlier drops fall clear of the spouts.
        Engine::RunFrames(3, Step);
    }
    Engine::RunFor(3.0, Step);

    EXPECT_EQ(overTable.activeParticleCount(), 0);
    EXPECT_EQ(overShelf.activeParticleCount(), 10);
    // The shelf's liquid sits 0.03 above the table: near enough to report, too far to kill.
    ASSERT_FALSE(shelfLiquidToTable.empty());
    for (const float distance : shelfLiquidToTable) {
        EXPECT_GT(distance, 0.01f);
    }
    // The last entry comes from liquid that has settled, so it can be held to the worked gap of
    // 0.03. Earlier ones may have been taken in mid-fall.
    EXPECT_NEAR(shelfLiquidToTable.back(), 0.03f, 2e-3f);
}

TEST_F(FluidSolverTest, DampingOfOneFreezesTheLiquidOncePushed) {
    Configure(Gravity, 0.4f);
    Record();
    FluidEmitter& spout = AddEmitter("spout", {0.0f, 2.0f, 0.0f}, 5);
    Pour(spout, 5);
    // Copies the positions out, so a snapshot does not change as the solver steps on.
    const auto positions = [&] {
        std::vector<Vector3> at;
        for (int i = 0; i < 5; ++i) {
            at.push_back(spout.GetParticlePosition(i));
        }
        return at;
    };

    // Only stored for now. The solver goes on with the damping from Configure until PushParameters
    // is called.
    solver->SetDamping(1.0f);
    std::vector<Vector3> before = positions();
    Engine::Step(Step);
    EXPECT_LT(positions()[0].y, before[0].y);  // not pushed yet: still falling

    solver->PushParameters();
    before = positions();
    const int stepsBefore = steps;
    Engine::RunFrames(20, Step);
    const std::vector<Vector3> after = positions();
    for (int i = 0; i < 5; ++i) {
        // A tolerance of 0 asks for no movement at all: full damping must cancel even the speed
        // that gravity adds in the step.
        EXPECT_TRUE(
            Near(after[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)], 0.0f));
        EXPECT_TRUE(Near(spout.GetParticleVelocity(i), Vector3::zero(), 0.0f));
    }
    EXPECT_EQ(steps - stepsBefore, 20);  // contacts still reported every step
}

// Indices are handed out by pool capacity, whether or not particles are alive; none is emitted
// here. The first emitter owns 0 to 2 and the second 3 to 7, so index 7 is 7 - 3 = 4 in the
// second, while 8 and -1 belong to no one.
TEST_F(FluidSolverTest, ActorMapRunsThroughThePoolsInOrder) {
    FluidEmitter& first = AddEmitter("first", {0.0f, 0.0f, 0.0f}, 3);
    FluidEmitter& second = AddEmitter("second", {1.0f, 0.0f, 0.0f}, 5);
    struct Case {
        int index;
        FluidEmitter* actor;
        int indexInActor;
    };
    const Case cases[] = {{0, &first, 0},  {2, &first, 2},   {3, &second, 0},
                          {7, &second, 4}, {8, nullptr, -1}, {-1, nullptr, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const FluidParticleInActor found = solver->ParticleToActor(c.index);
        EXPECT_EQ(found.actor, c.actor);
        EXPECT_EQ(found.indexInActor, c.indexInActor);
    }
    // AddEmitter has already added it, and adding an actor twice is refused.
    EXPECT_FALSE(solver->AddActor(second));

    // A destroyed actor keeps its indices until the next step, so that step's contacts still
    // name the right owners.
    Destroy(&first.gameObject());
    EXPECT_EQ(solver->ParticleToActor(0).actor, nullptr);
    EXPECT_EQ(solver->ParticleToActor(3).actor, &second);
    Engine::Step(Step);
    // The step closes the gap left by the first pool, so the second one's indices move down by 3
    // and start at 0.
    EXPECT_EQ(solver->ParticleToActor(0).actor, &second);
    EXPECT_EQ(solver->ParticleToActor(4).indexInActor, 4);
    EXPECT_EQ(solver->actors().size(), 1u);
}

TEST_F(FluidSolverTest, PairRepulsionKeepsParticlesAboutTwoRadiiApart) {
    Configure(NoGravity, 0.4f);
    FluidEmitter& spout = AddEmitter("spout", {0.0f, 0.0f, 0.0f}, 6);
    // All six are born in the same frame at the one emitter, so they start crowded together and
    // repulsion alone has to part them.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(spout.EmitParticle(0.0f, static_cast<float>(Step)));
    }
    Engine::RunFor(2.0, Step);
    // Starts above any gap possible here: six particles within 0.2 of the origin are at most 0.4
    // apart.
    float closest = 1.0f;
    for (int a = 0; a < 6; ++a) {
        EXPECT_LT(spout.GetParticleVelocity(a).magnitude(), 0.05f);  // settling
        // Nothing flew off: the six stay in a small cluster round where they were born.
        EXPECT_LT(spout.GetParticlePosition(a).magnitude(), 4.0f * Radius);
        for (int b = a + 1; b < 6; ++b) {
            SCOPED_TRACE(std::to_string(a) + "-" + std::to_string(b));
            const float apart =
                Vector3::Distance(spout.GetParticlePosition(a), spout.GetParticlePosition(b));
            // Two radii make 0.1, and the 1% slack lets a pair sit at 0.099 while the solver is
            // still converging.
            EXPECT_GT(apart, 2.0f * Radius * 0.99f);
            closest = std::min(closest, apart);
        }
    }
    EXPECT_NEAR(closest, 2.0f * Radius, 1e-3f);  // neighbours touch, no further apart
}

TEST_F(FluidSolverTest, SolversStepOncePerFixedStep) {
    Record();
    struct Case {
        const char* name;
        float timeScale;
        bool updaterOn;
        bool solverOn;
        int steps;  // after two frames of 0.15 s
    };
    // Two frames make 0.30 s, which is 15 fixed steps of 0.02 s. The first frame uses 0.14 s and
    // carries 0.01 s over, so the second has 0.16 s to spend. The scene has no liquid, yet steps
    // are still reported.
    const Case cases[] = {
        {"running", 1.0f, true, true, 15},
        {"time stopped", 0.0f, true, true, 0},
        {"updater off", 1.0f, false, true, 0},
        {"solver off", 1.0f, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three switches are set in each row, because the scene is shared and the row before
        // left its own values behind.
        Time::SetTimeScale(c.timeScale);
        updater->SetEnabled(c.updaterOn);
        solver->SetEnabled(c.solverOn);
        steps = 0;
        Engine::RunFrames(2, 0.15);  // 7 fixed steps, then 8
        EXPECT_EQ(steps, c.steps);
    }
}

TEST_F(FluidSolverTest, LiquidTravelsWithTheSolverWhileGravityStaysDown) {
    Configure(Gravity, 0.0f);
    FluidEmitter& spout = AddEmitter("spout", {0.0f, 1.0f, 0.0f}, 1);
    ASSERT_TRUE(spout.EmitParticle(0.0f, static_cast<float>(Step)));

    solver->transform().SetPosition({0.0f, 0.0f, 5.0f});
    solver->transform().SetRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    // Reading a position follows the transform at once, without a step. Turning (0, 1, 0) by 90
    // degrees about z gives (-1, 0, 0), and the solver's move adds 5 in z.
    EXPECT_TRUE(Near(spout.GetParticlePosition(0), Vector3{-1.0f, 0.0f, 5.0f}));
    Engine::Step(Step);
    // The velocity is in world space: one step adds (0, -0.14, 0) even though the solver lies on
    // its side.
    EXPECT_TRUE(Near(spout.GetParticleVelocity(0), Gravity * static_cast<float>(Step)));
}

TEST_F(FluidSolverTest, DisabledGroupsDoNoWork) {
    struct Case {
        const char* name;
        FluidConstraint group;
        // Whether the drop is still above the box's top face, at y = 0, after a second.
        bool landsOnBox;
        // Whether the two particles born together end up more than one Radius apart.
        bool pairParts;
    };
    // The friction row is the control: with that group off, both collision and repulsion must
    // still work. The other two rows each lose exactly one effect.
    const Case cases[] = {
        {"friction off", FluidConstraint::Friction, true, true},
        {"no collision", FluidConstraint::Collision, false, true},
        {"no density", FluidConstraint::Density, true, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const Vector3 place{20.0f * static_cast<float>(i), 0.0f, 0.0f};
        // The helpers use the solver made last, so this must come before them. Solvers from
        // earlier rows go on stepping, 20 units or more away.
        NewSolver(c.name, place);
        FluidConstraintParameters off;
        off.enabled = false;
        // Set before Configure, so that the push at its end comes after this change.
        solver->SetConstraintParameters(c.group, off);
        Configure(Gravity, 0.0f);
        AddSolidBox("box", place + Vector3{0.0f, -0.5f, 0.0f}, {1.0f, 1.0f, 1.0f});
        FluidEmitter& drop = AddEmitter("drop", place + Vector3{0.0f, 0.5f, 0.0f}, 1);
        ASSERT_TRUE(drop.EmitParticle(0.0f, static_cast<float>(Step)));
        // Placed 5 to the side, clear of the box. Both particles fall alike, so gravity does not
        // change the distance between them.
        FluidEmitter& pair = AddEmitter("pair", place + Vector3{5.0f, 0.0f, 0.0f}, 2);
        ASSERT_TRUE(pair.EmitParticle(0.0f, static_cast<float>(Step)));
        ASSERT_TRUE(pair.EmitParticle(0.0f, static_cast<float>(Step)));
        // A free fall of 1 s covers about 3.5, so without collision the drop ends near y = -3,
        // well below the top face.
        Engine::RunFor(1.0, Step);
        EXPECT_EQ(drop.GetParticlePosition(0).y > 0.0f, c.landsOnBox);
        const float apart =
            Vector3::Distance(pair.GetParticlePosition(0), pair.GetParticlePosition(1));
        EXPECT_EQ(apart > Radius, c.pairParts);
    }
}

}  // namespace
}  // namespace engine
