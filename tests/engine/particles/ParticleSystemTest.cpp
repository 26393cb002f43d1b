/*
 * Runs particle systems frame by frame and checks what their counts, buffers and stop notices then
 * show. A test builds a system through the fixture, which sets it up while its object is still
 * inactive, then emits, plays or writes particles directly, steps the engine and reads the
 * particles back. Emitting, clearing and buffer writes show up in the count at once, while motion,
 * ageing, bursts and collisions need an engine step. Most steps last an eighth of a second, so the
 * expected values can be worked out by hand. The collision tests share a walled tray built before
 * each of them.
 */
#include "engine/particles/ParticleSystem.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/UsageError.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::Near;

// Powers of two keep lifetimes and positions exact over many frames.
constexpr double ParticleFrame = 0.125;

/// Counts the stop notices its object receives.
class StopListener : public Behaviour {
public:
    void OnParticleSystemStopped() override { ++stops; }
    // A count rather than a flag, so that a notice sent twice fails a test just as a missing one
    // does.
    int stops = 0;
};

/// Builds quiet systems and reads their buffers.
class ParticleSystemTest : public test::EngineFixture {
protected:
    // A system that stays still until told: no rate, no play on enable, no shape, no gravity.
    // `configure` runs before the object wakes.
    ParticleSystem& MakeSystem(const std::string& name,
                               const std::function<void(ParticleSystem&)>& configure = {},
                               Transform* parent = nullptr) {
        // The tests go on using the returned reference after this local Ref has gone out of scope,
        // so the object has to outlive it.
        Ref<GameObject> go = GameObject::Create(name);
        // Deactivated before the component is added, so that nothing starts with default settings.
        // Were the object active here, the system could wake and play before playOnAwake is
        // cleared below.
        go->SetActive(false);
        if (parent != nullptr) {
            go->transform().SetParent(parent, false);
        }
        auto& system = go->AddComponent<ParticleSystem>();
        system.main().playOnAwake = false;
        system.main().startSpeed = 0.0f;
        system.emission().rateOverTime = 0.0f;
        system.shape().enabled = false;
        // Runs after the quiet defaults, so a test can override any of them, such as turning the
        // shape back on, and need only name the settings it cares about.
        if (configure) {
            configure(system);
        }
        // The system wakes here, with its final settings and its parent already in place.
        go->SetActive(true);
        return system;
    }

    static std::vector<Particle> Read(const ParticleSystem& system) {
        std::vector<Particle> buffer(static_cast<std::size_t>(system.particleCount()));
        // The buffer is sized from the live count, then cut to the number actually written, so no
        // default-constructed particles trail behind the real ones.
        buffer.resize(static_cast<std::size_t>(system.GetParticles(buffer)));
        return buffer;
    }

    // A short non-looping cycle whose one burst dies after exactly eight frames.
    static void ShortBurst(ParticleSystem& system, ParticleSystemStopAction action) {
        // Half a second is four frames of 0.125 and the lifetime is eight. The burst comes out in
        // frame 1 and first ages in frame 2, so it is still alive after frame 8 and gone in frame
        // 9.
        system.main().duration = 0.5f;
        system.main().loop = false;
        system.main().startLifetime = 1.0f;
        system.main().stopAction = action;
        system.emission().bursts = {{0.0f, 3, 1, 0.01f}};
    }
};

TEST_F(ParticleSystemTest, EmitNeverExceedsMaxParticles) {
    struct Case {
        const char* name;
        int maxParticles;
        int already;
        int emit;
        int expected;
    };
    // In the topping-up case 4 live particles plus 3 requested would make 7, so only 1 of the 3 is
    // let in. A request that does not fit is cut down, not refused as a whole.
    const Case cases[] = {
        {"below the cap", 5, 0, 3, 3}, {"past the cap", 5, 0, 8, 5}, {"topping up", 5, 4, 3, 5},
        {"already full", 5, 5, 2, 5},  {"cap of zero", 0, 0, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem& system =
            MakeSystem(c.name, [&](ParticleSystem& s) { s.main().maxParticles = c.maxParticles; });
        // Fills the system to its starting level. This may be zero, so emitting nothing has to
        // work as well.
        system.Emit(c.already);
        system.Emit(c.emit);
        EXPECT_EQ(system.particleCount(), c.expected);
    }
}

TEST_F(ParticleSystemTest, RateAndBurstsStopAtMaxParticles) {
    ParticleSystem& system = MakeSystem("capped", [](ParticleSystem& s) {
        s.main().maxParticles = 12;
        s.emission().rateOverTime = 40.0f;
        s.emission().bursts = {{0.0f, 10, 1, 0.01f}};
    });
    system.Play();
    // The burst's 10 and the rate's 40 * 0.125 = 5 would make 15, so the cap of 12 cuts off 3
    // whichever source goes first.
    Engine::Step(ParticleFrame);  // the burst and 5 from the rate
    EXPECT_EQ(system.particleCount(), 12);
    // Each of these frames would add another 5 particles, so the cap must hold on every update and
    // not just on the first.
    Engine::RunFrames(4, ParticleFrame);
    EXPECT_EQ(system.particleCount(), 12);
}

TEST_F(ParticleSystemTest, BufferRoundTripReplacesTheStateAtOnce) {
    ParticleSystem& system = MakeSystem("buffer");
    system.Emit(4);
    std::vector<Particle> particles = Read(system);
    ASSERT_EQ(particles.size(), 4u);
    // Gives each particle its own x, so the check after the write can tell which ones survived and
    // in what order.
    for (std::size_t i = 0; i < particles.size(); ++i) {
        particles[i].position = Vector3{static_cast<float>(i), 2.0f, 0.0f};
        particles[i].velocity = Vector3{0.0f, 0.0f, 1.0f};
    }
    particles[1].remainingLifetime = 0.0f;  // killed by the writer
    system.SetParticles(particles);

    // No frame runs between the write and this read. The dead entry is dropped straight away and
    // the survivors close up in order, so x reads 0, 2, 3.
    const std::vector<Particle> back = Read(system);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_TRUE(Near(back[0].position, {0.0f, 2.0f, 0.0f}));
    EXPECT_TRUE(Near(back[1].position, {2.0f, 2.0f, 0.0f}));
    EXPECT_TRUE(Near(back[2].position, {3.0f, 2.0f, 0.0f}));

    // A short buffer gets what fits; the written velocity carries on in the next update.
    std::array<Particle, 2> shortBuffer{};
    EXPECT_EQ(system.GetParticles(shortBuffer), 2);
    // One unit per second along +Z for 0.125 seconds moves the first particle to z = 0.125, while
    // its x and y stay as written.
    Engine::Step(ParticleFrame);
    EXPECT_TRUE(Near(Read(system)[0].position, {0.0f, 2.0f, 0.125f}));

    // Writing only the first entries keeps those.
    system.SetParticles(back, 1);
    EXPECT_EQ(system.particleCount(), 1);
    // The buffer holds 3 particles, so a count of 4 would read past its end and must throw instead
    // of being clamped.
    EXPECT_THROW(system.SetParticles(back, 4), UsageError);
}

TEST_F(ParticleSystemTest, ParticlesMoveAndAgeOnScaledTime) {
    ParticleSystem& system = MakeSystem("falling", [](ParticleSystem& s) {
        s.main().gravityModifier = 0.5f;
        s.main().startLifetime = 2.0f;
        s.main().startSpeed = 2.0f;  // along +Z without a shape
    });
    system.Emit(1);
    Engine::Step(ParticleFrame);
    const Particle p = Read(system).at(0);
    // Velocity first, then position, both from this frame's scaled delta.
    const float fall = Physics::gravity().y * 0.5f * static_cast<float>(ParticleFrame);
    EXPECT_TRUE(Near(p.velocity, {0.0f, fall, 2.0f}));
    // Using the already updated velocity gives a drop of fall * 0.125 in the very first frame.
    // Moving before accelerating would leave y at 0 and fail here. Along z, 2 * 0.125 = 0.25.
    EXPECT_TRUE(Near(p.position, {0.0f, fall * static_cast<float>(ParticleFrame), 0.25f}));
    EXPECT_FLOAT_EQ(p.remainingLifetime, 1.875f);

    // With the scale at zero a frame still runs but its scaled delta is zero, so the particle must
    // neither move nor age.
    Time::SetTimeScale(0.0f);
    Engine::Step(ParticleFrame);
    const Particle held = Read(system).at(0);
    EXPECT_TRUE(Near(held.position, p.position));
    EXPECT_FLOAT_EQ(held.remainingLifetime, 1.875f);
}

TEST_F(ParticleSystemTest, StopNoticeArrivesOnceAfterTheLastParticleDies) {
    ParticleSystem& system = MakeSystem(
        "effect", [](ParticleSystem& s) { ShortBurst(s, ParticleSystemStopAction::Callback); });
    // Sits on the same object as the system, since the notice is delivered to that object's
    // behaviours.
    auto& listener = system.gameObject().AddComponent<StopListener>();
    system.Play();
    Engine::RunFrames(8, ParticleFrame);  // burst in frame 1, emission over after frame 4
    // Emission ended after frame 4, yet three particles are still alive. The notice must wait for
    // them, so the end of emission alone does not count as stopped.
    EXPECT_FALSE(system.isEmitting());
    EXPECT_EQ(system.particleCount(), 3);
    EXPECT_EQ(listener.stops, 0);

    Engine::Step(ParticleFrame);  // the particles reach the end of their second
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isStopped());
    EXPECT_EQ(listener.stops, 1);
    // A notice sent on every frame spent stopped would bring the count to 4 here.
    Engine::RunFrames(3, ParticleFrame);
    EXPECT_EQ(listener.stops, 1);
}

TEST_F(ParticleSystemTest, StopNoticeFollowsTheStopAction) {
    struct Case {
        const char* name;
        ParticleSystemStopAction action;
        ParticleSystemStopBehavior stop;
        int stops;
    };
    // The first two cases differ only in the action and the first and last only in the stop
    // behaviour, so each pair isolates one condition: a notice needs both the callback action and
    // no particles left.
    const Case cases[] = {
        {"callback, cleared", ParticleSystemStopAction::Callback,
         ParticleSystemStopBehavior::StopEmittingAndClear, 1},
        {"no action", ParticleSystemStopAction::None,
         ParticleSystemStopBehavior::StopEmittingAndClear, 0},
        {"callback, particles live on", ParticleSystemStopAction::Callback,
         ParticleSystemStopBehavior::StopEmitting, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem& system = MakeSystem(c.name, [&](ParticleSystem& s) {
            // Far longer than the two frames run here, so no particle can die of age and only the
            // chosen stop behaviour can empty the system.
            s.main().startLifetime = 10.0f;
            s.main().stopAction = c.action;
            s.emission().rateOverTime = 16.0f;
        });
        auto& listener = system.gameObject().AddComponent<StopListener>();
        system.Play();
        Engine::Step(ParticleFrame);
        // 16 per second over 0.125 seconds gives 2. Without live particles the last case would
        // prove nothing, hence the hard assertion.
        ASSERT_EQ(system.particleCount(), 2);
        system.Stop(true, c.stop);
        // Gives a notice that is sent during the update, and not inside Stop, a frame in which to
        // arrive before it is counted.
        Engine::Step(ParticleFrame);
        EXPECT_EQ(listener.stops, c.stops);
    }
}

TEST_F(ParticleSystemTest, DestroyStopActionRemovesTheClonedEffect) {
    Ref<GameObject> effectTemplate = GameObject::CreateTemplate("Splash");
    // Set up by hand because MakeSystem creates ordinary objects, not templates. Play on awake is
    // left alone here, since the clone is expected to start by itself.
    auto& source = effectTemplate->AddComponent<ParticleSystem>();
    source.shape().enabled = false;
    source.emission().rateOverTime = 0.0f;
    ShortBurst(source, ParticleSystemStopAction::Destroy);

    Ref<GameObject> effect = Instantiate(*effectTemplate);
    ParticleSystem* system = effect->GetComponent<ParticleSystem>();
    EXPECT_TRUE(system->isPlaying());  // played on waking
    Engine::RunFrames(8, ParticleFrame);
    // The raw system pointer belongs to the effect's object, so this must hold before the next
    // line reads through it. After the final step the pointer must not be used again.
    ASSERT_TRUE(effect);
    EXPECT_EQ(system->particleCount(), 3);
    Engine::Step(ParticleFrame);
    // A Ref tests false once its object is destroyed. The template has to survive, because the
    // stop action applies to the clone alone.
    EXPECT_FALSE(effect);
    EXPECT_TRUE(effectTemplate);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystemsOnRequest) {
    struct Case {
        const char* name;
        bool withChildren;
        bool childPlays;
    };
    const Case cases[] = {{"with children", true, true}, {"alone", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem& parent = MakeSystem("parent");
        ParticleSystem& child = MakeSystem("child", {}, &parent.transform());
        // Two levels deep, to show that the call goes down the whole hierarchy and not just to
        // direct children.
        ParticleSystem& grandchild = MakeSystem("grandchild", {}, &child.transform());
        ParticleSystem& hidden = MakeSystem("hidden", {}, &parent.transform());
        // An inactive child is skipped even when children are included, so the expectation for it
        // is the same in both cases.
        hidden.gameObject().SetActive(false);

        parent.Play(c.withChildren);
        EXPECT_TRUE(parent.isPlaying());
        EXPECT_EQ(child.isPlaying(), c.childPlays);
        EXPECT_EQ(grandchild.isPlaying(), c.childPlays);
        EXPECT_FALSE(hidden.isPlaying());

        // Gets the child playing in both cases. Without this it would not be emitting in the
        // second case anyway, and the check after Stop could not tell a spared child from one that
        // never started.
        child.Play(false);
        parent.Stop(c.withChildren);
        EXPECT_FALSE(parent.isEmitting());
        EXPECT_EQ(child.isEmitting(), !c.withChildren);
    }
}

TEST_F(ParticleSystemTest, LocalSpaceParticlesFollowTheirParent) {
    Ref<GameObject> carrier = GameObject::Create("carrier");
    ParticleSystem& local = MakeSystem("local", {}, &carrier->transform());
    ParticleSystem& world = MakeSystem(
        "world",
        [](ParticleSystem& s) { s.main().simulationSpace = ParticleSystemSimulationSpace::World; },
        &carrier->transform());
    // The one-unit offset makes the carrier's rotation count. With the systems at the carrier's
    // own origin, turning it would not move them.
    local.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    world.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    local.Emit(1);
    world.Emit(1);

    carrier->transform().SetPosition({0.0f, 0.0f, 5.0f});
    carrier->transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    Engine::Step(ParticleFrame);
    // The local particle sits at the system's origin wherever the carrier goes.
    EXPECT_TRUE(
        Near(local.transform().TransformPoint(Read(local).at(0).position), {0.0f, 0.0f, 4.0f}));
    // World-space particles are stored in world coordinates, so this one stays where it was
    // emitted, at the system's old position.
    EXPECT_TRUE(Near(Read(world).at(0).position, {1.0f, 0.0f, 0.0f}));
}

TEST_F(ParticleSystemTest, BurstLeavesTheGlobalSequenceUntouched) {
    Random::Seed(99);
    std::vector<float> expected;
    for (int i = 0; i < 6; ++i) {
        expected.push_back(Random::value());
    }
    // Restarts the sequence before the system is created, so creating, playing and emitting are
    // all covered. A single global draw by any of them would shift the values compared at the end.
    Random::Seed(99);
    ParticleSystem& system = MakeSystem("burst", [](ParticleSystem& s) {
        s.shape().enabled = true;
        s.shape().type = ParticleSystemShapeType::Sphere;
        // Ranges instead of constants, so each particle needs random values of its own. Together
        // with the sphere this gives the system plenty of chances to draw from the global
        // generator.
        s.main().startLifetime = ParticleMinMax(1.0f, 3.0f);
        s.main().startSize = ParticleMinMax(0.5f, 2.0f);
        s.emission().bursts = {{0.0f, 50, 1, 0.01f}};
    });
    system.Play();
    Engine::RunFrames(3, ParticleFrame);
    system.Emit(20);
    // 50 from the burst and 20 by hand. The shortest lifetime is 1 second and three frames last
    // 0.375, so none has died yet.
    ASSERT_EQ(system.particleCount(), 70);
    for (const float value : expected) {
        EXPECT_EQ(Random::value(), value);
    }
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticles) {
    const auto configure = [](ParticleSystem& s) {
        s.shape().enabled = true;
        s.shape().type = ParticleSystemShapeType::Cone;
        s.main().startSpeed = ParticleMinMax(1.0f, 4.0f);
    };
    ParticleSystem& first = MakeSystem("first", configure);
    ParticleSystem& second = MakeSystem("second", configure);
    ParticleSystem& other = MakeSystem("other", configure);
    // Seeded before anything is emitted, because the seed has to govern the first draw. The third
    // system keeps the seed it came with.
    first.SetRandomSeed(5);
    second.SetRandomSeed(5);
    first.Emit(8);
    second.Emit(8);
    other.Emit(8);
    const std::vector<Particle> a = Read(first);
    const std::vector<Particle> b = Read(second);
    const std::vector<Particle> c = Read(other);
    for (std::size_t i = 0; i < a.size(); ++i) {
        // A tolerance of zero asks for identical values, as equal seeds must lead to the same
        // draws in the same order.
        EXPECT_TRUE(Near(a[i].position, b[i].position, 0.0f));
        EXPECT_TRUE(Near(a[i].velocity, b[i].velocity, 0.0f));
    }
    EXPECT_FALSE(Near(a[0].velocity, c[0].velocity));
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimTheirParticles) {
    struct Case {
        const char* name;
        ParticleSystemShapeType type;
        Vector3 rotation;
        // Every particle within `radius` of `centre` and heading within 90 degrees of `aim`.
        Vector3 aim;
        bool radial;  // heading straight out from the shape's centre instead
    };
    // The 90 degree rotation about x turns the cone's axis from +Z to straight down. The box has
    // no rotation and keeps +Z. The radial shapes leave their aim empty, since it is not read for
    // them.
    const Case cases[] = {
        {"cone pointing down",
         ParticleSystemShapeType::Cone,
         {90.0f, 0.0f, 0.0f},
         {0, -1, 0},
         false},
        {"box", ParticleSystemShapeType::Box, {}, {0, 0, 1}, false},
        {"sphere", ParticleSystemShapeType::Sphere, {}, {}, true},
        {"circle", ParticleSystemShapeType::Circle, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem& system = MakeSystem(c.name, [&](ParticleSystem& s) {
            s.shape().enabled = true;
            s.shape().type = c.type;
            s.shape().radius = 0.5f;
            s.shape().angle = 30.0f;
            s.shape().rotation = c.rotation;
            // Moves the shape off the system's origin. Distances and directions are measured from
            // this point below, so a shape that ignored its position would fail.
            s.shape().position = {0.0f, 1.0f, 0.0f};
            s.main().startSpeed = 1.0f;
        });
        system.Emit(40);
        for (const Particle& p : Read(system)) {
            const Vector3 offset = p.position - Vector3{0.0f, 1.0f, 0.0f};
            // For a box with sides of 1 the half diagonal is sqrt(3) / 2, about 0.866. The sphere
            // and circle of radius 0.5 stay well inside that.
            EXPECT_LE(offset.magnitude(), 0.87f);  // the box's half diagonal at most
            EXPECT_NEAR(p.velocity.magnitude(), 1.0f, 1e-4f);
            if (c.radial) {
                EXPECT_TRUE(Near(p.velocity, offset.normalized(), 1e-3f));
            } else {
                // Speed is 1, so the dot product is the cosine of the angle to the aim. The cone's
                // edge at 30 degrees gives 0.866 and passes; anything beyond about 37 degrees
                // fails.
                EXPECT_GT(Vector3::Dot(p.velocity, c.aim), 0.8f);
            }
        }
    }
}

/// A floor at y = 0 with walls: a tray two units wide.
class ParticleSystemCollisionTest : public ParticleSystemTest {
protected:
    void SetUp() override {
        ParticleSystemTest::SetUp();
        // Centred at -0.1 and 0.2 thick, so its top lies exactly at y = 0. The walls are centred
        // 1.1 out and also 0.2 thick, which puts their inner faces at 1.0 and their tops at y =
        // 0.6.
        AddBox("floor", {0.0f, -0.1f, 0.0f}, {2.4f, 0.2f, 2.4f});
        AddBox("wall +x", {1.1f, 0.3f, 0.0f}, {0.2f, 0.6f, 2.4f});
        AddBox("wall -x", {-1.1f, 0.3f, 0.0f}, {0.2f, 0.6f, 2.4f});
        AddBox("wall +z", {0.0f, 0.3f, 1.1f}, {2.4f, 0.6f, 0.2f});
        AddBox("wall -z", {0.0f, 0.3f, -1.1f}, {2.4f, 0.6f, 0.2f});
    }

    static void AddBox(const std::string& name, Vector3 position, Vector3 size, int layer = 0) {
        Ref<GameObject> go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform().SetPosition(position);
        go->AddComponent<BoxCollider>(Vector3::zero(), size);
    }

    // One particle falling straight at the floor from half a unit up.
    ParticleSystem& Dropped(const ParticleSystem::CollisionModule& collision, Vector3 velocity) {
        ParticleSystem& system = MakeSystem("drop", [&](ParticleSystem& s) {
            // World space lets the positions and velocities written here be compared directly with
            // the tray's coordinates.
            s.main().simulationSpace = ParticleSystemSimulationSpace::World;
            s.collision() = collision;
        });
        Particle p;
        p.position = {0.0f, 0.5f, 0.0f};
        p.velocity = velocity;
        p.remainingLifetime = 4.0f;
        // Set along with the remaining lifetime, so the particle starts with its whole life ahead
        // and a lifetime loss of 0.25 costs one second.
        p.startLifetime = 4.0f;
        system.SetParticles(std::span<const Particle>(&p, 1));
        return system;
    }
};

TEST_F(ParticleSystemCollisionTest, HitStopsAtTheSurfaceWithBounceDampenAndLifetimeLoss) {
    struct Case {
        const char* name;
        float bounce;
        float dampen;
        float lifetimeLoss;
        Vector3 velocity;
        Vector3 expectedVelocity;
        float expectedLifetime;
    };
    // Bounce scales the speed along the surface normal, then dampen takes its share of the whole
    // velocity. In the slanted case y goes from 8 to 4 to 2, while x only loses the dampened half,
    // from 2 to 1. In the dead stop, 4 - 0.125 for the frame - 1 for the loss leaves 2.875.
    const Case cases[] = {
        {"elastic", 1.0f, 0.0f, 0.0f, {0, -8, 0}, {0, 8, 0}, 3.875f},
        {"half bounce, half dampen", 0.5f, 0.5f, 0.0f, {0, -8, 0}, {0, 2, 0}, 3.875f},
        {"dead stop", 0.0f, 0.0f, 0.25f, {0, -8, 0}, {0, 0, 0}, 2.875f},
        {"slanted", 0.5f, 0.5f, 0.0f, {2, -8, 0}, {1, 2, 0}, 3.875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem::CollisionModule collision;
        collision.enabled = true;
        collision.bounce = c.bounce;
        collision.dampen = c.dampen;
        collision.lifetimeLoss = c.lifetimeLoss;
        ParticleSystem& system = Dropped(collision, c.velocity);
        Engine::Step(ParticleFrame);  // a unit of travel, half of it below the floor's top
        const Particle p = Read(system).at(0);
        // The particle ends the frame at the surface even when it bounces. The half unit of travel
        // left after the hit is not spent on moving back up, so the new velocity first shows in
        // the next frame.
        EXPECT_NEAR(p.position.y, 0.0f, 0.01f);
        EXPECT_TRUE(Near(p.velocity, c.expectedVelocity, 1e-3f));
        EXPECT_FLOAT_EQ(p.remainingLifetime, c.expectedLifetime);
        Destroy(&system.gameObject());
    }
}

TEST_F(ParticleSystemCollisionTest, LayersOutsideCollidesWithAreMissed) {
    // Spans y = 0.2 to 0.3 directly under the particle. With no bounce, a hit would leave it
    // resting near 0.3 instead of on the floor.
    AddBox("ghost shelf", {0.0f, 0.25f, 0.0f}, {0.5f, 0.1f, 0.5f}, 5);
    ParticleSystem::CollisionModule collision;
    collision.enabled = true;
    collision.bounce = 0.0f;
    // Every layer bit except 5. The tray is on layer 0 and so still collides.
    collision.collidesWith = ~(1 << 5);
    ParticleSystem& system = Dropped(collision, {0.0f, -4.0f, 0.0f});
    // At 4 units per second the first frame covers 0.5, just reaching the floor. The second would
    // carry the particle below it, so the floor has to hold it there.
    Engine::RunFrames(2, ParticleFrame);
    EXPECT_NEAR(Read(system).at(0).position.y, 0.0f, 0.01f);  // on the floor, through the shelf
}

TEST_F(ParticleSystemCollisionTest, PouredStreamComesToRestInTheTray) {
    ParticleSystem& stream = MakeSystem("pour", [](ParticleSystem& s) {
        s.main().simulationSpace = ParticleSystemSimulationSpace::World;
        // One non-looping second at 64 per second gives 64 particles in total. Their 30 second
        // lifetime outlasts the run, so the final count also shows that none was lost.
        s.main().duration = 1.0f;
        s.main().loop = false;
        s.main().startLifetime = 30.0f;
        s.main().startSpeed = 1.0f;
        s.main().gravityModifier = 1.0f;
        s.emission().rateOverTime = 64.0f;
        s.shape().enabled = true;
        s.shape().type = ParticleSystemShapeType::Cone;
        s.shape().radius = 0.1f;
        s.shape().angle = 10.0f;
        s.shape().rotation = {90.0f, 0.0f, 0.0f};  // pouring down
        s.collision().enabled = true;
        s.collision().bounce = 0.2f;
        s.collision().dampen = 0.3f;
    });
    stream.transform().SetPosition({0.0f, 3.0f, 0.0f});
    stream.Play();
    // Frames of 1/64 second are still a power of two and emit one particle each. Four seconds
    // leave three after the last emission for the stream to fall and settle.
    Engine::RunFor(4.0, 1.0 / 64.0);

    EXPECT_EQ(stream.particleCount(), 64);
    for (const Particle& p : Read(stream)) {
        // The walls' inner faces are at 1.0, so a particle beyond that has passed through a wall
        // or over it.
        EXPECT_LT(std::abs(p.position.x), 1.0f);
        EXPECT_LT(std::abs(p.position.z), 1.0f);
        // No tolerance below zero: a resting particle may hover slightly above the floor but must
        // never sink into it, however many frames gravity pushes it down.
        EXPECT_GE(p.position.y, 0.0f);
        EXPECT_LT(p.position.y, 0.01f);
        // Resting particles still pick up one frame of gravity before the floor stops them. At
        // 9.81 that is 9.81 / 64, about 0.153, so the speed is small but not zero.
        EXPECT_LT(p.velocity.magnitude(), 0.2f);  // gravity's frame of speed at most
    }
}

}  // namespace
}  // namespace engine
