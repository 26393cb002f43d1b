// The pourable bottles, their level base and the fluid environment, on the simulated clock.

#include "game/levels/fluids/BottlesTableModule.h"
#include "game/levels/fluids/FluidBottleModule.h"
#include "game/levels/fluids/FluidBottlesLevel.h"
#include "game/levels/fluids/FluidTargetBox.h"
#include "game/levels/fluids/FluidsCameraModule.h"
#include "game/levels/fluids/FluidsEnvironment.h"
#include "game/levels/fluids/LiquidsCollisionsManager.h"
#include "game/levels/fluids/ToppingCanModule.h"

#include "game/flow/GameSaveData.h"
#include "game/items/Item.h"
#include "game/items/ItemsGenerator.h"
#include "tests/game/items/ItemTestKit.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fluid/FluidCollider.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidEmitterBlueprint.h"
#include "engine/fluid/FluidParticleRenderer.h"
#include "engine/fluid/FluidRendererSettings.h"
#include "engine/fluid/ScreenSpaceFluidRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fluids_test {
namespace {

using engine::Vector3;
using vendel::items_test::ItemFixture;

// A stream that keeps its particles still and alive, so counts are exact.
engine::ParticleSystem& StreamTemplate(int maxParticles) {
    // A template rather than a live object: the bottle makes its own stream through
    // CreateEmitterTo, and the tests count particles on that one.
    engine::GameObject& object = *engine::GameObject::CreateTemplate("Stream").get();
    engine::ParticleSystem& stream = object.AddComponent<engine::ParticleSystem>();
    stream.main().playOnAwake = false;
    // The bottle tests run 14 frames at most after the stream is made, so with this lifetime a
    // drop in the count cannot come from ageing.
    stream.main().startLifetime = 100.0f;
    stream.main().startSpeed = 0.0f;
    // This is the capacity at which a plain pour counts as full, so the caller picks how long the
    // pour lasts.
    stream.main().maxParticles = maxParticles;
    // Positions are world coordinates, so a test can emit at a chosen height and compare it
    // directly with a world level.
    stream.main().simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    // With emission off and no play on awake, the stream adds no particles by itself.
    stream.emission().enabled = false;
    return stream;
}

/// Items with the fixture's shape, for the helpers below.
class FluidsFixture : public ItemFixture {
public:
    using ItemFixture::MakeItem;
    using ItemFixture::MakeTemplate;
};

// The source is set before the bottle is returned because the callers go straight on to
// CreateEmitterTo. Capacity and target are separate numbers: with 5 and 3 the target is passed
// while the stream still has room for two more.
template <class Bottle>
Bottle& MakeBottle(const char* id, int maxParticles, int target) {
    Item& item = FluidsFixture::MakeItem("Bottle", id, {0.0f, 5.0f, 0.0f});
    Bottle& bottle = item.gameObject().AddComponent<Bottle>();
    bottle.SetParticleSource(&StreamTemplate(maxParticles));
    bottle.SetTargetParticlesCount(target);
    return bottle;
}

using BottleModuleTest = ItemFixture;

// Follows one pour from refusal to delivery: a start before the take has ended is turned down, the
// same call succeeds afterwards, and the full stream releases the bottle and reports once.
TEST_F(BottleModuleTest, PlainPourStartsAfterItsDelayAndAFullStreamDropsLocksAndDelivers) {
    FluidBottleModule& bottle = MakeBottle<FluidBottleModule>(vendel::items_test::AppleId, 5, 3);
    engine::GameObject& box = *engine::GameObject::Create("Box").get();
    engine::ParticleSystem* stream = bottle.CreateEmitterTo(box.transform());
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(stream->collision().enabled) << "a plain stream lands in its cup";
    ASSERT_NE(bottle.EmitterTransform(), nullptr);
    EXPECT_EQ(bottle.EmitterTransform()->parent(), &stream->transform());
    int reached = 0;
    // Counting the calls, rather than setting a flag, lets the last check tell one delivery from
    // several.
    bottle.TargetReached.Subscribe([&reached](BottleModule&) { ++reached; });
    Frame();

    EXPECT_FALSE(bottle.TryStartEmission()) << "nothing pours before the take has ended";
    // Both the grabbed flag and the end of the take animation are in place before the second
    // attempt, which then has to succeed.
    bottle.IsGrabbed = true;
    bottle.TakeAnimationCallback();
    ASSERT_TRUE(bottle.TryStartEmission());
    // The count after every frame is kept, not just the last one, so a late start, a skipped frame
    // or two particles in one frame would each change the sequence.
    std::vector<int> counts;
    for (int frame = 0; frame < 12; ++frame) {
        Frame();
        counts.push_back(stream->particleCount());
    }
    // 0.15 s of scaled time first, then one particle a frame until the stream is full.
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5}));
    // The upkeep of the next frame finds the stream full.
    Frame();
    // The third particle already met the target of 3, but the pour ran on to the capacity of 5. By
    // now the grab is released, the emission has ended and the event has been raised once in
    // total.
    EXPECT_FALSE(bottle.IsGrabbed);
    EXPECT_FALSE(bottle.IsActiveEmission());
    EXPECT_EQ(reached, 1);
}

// Covers the two ways the bottle acts on live particles: removing those under the destroy level
// and stopping those that move when frozen.
TEST_F(BottleModuleTest, ParticlesBelowTheDestroyLevelDieAndFrozenOnesStop) {
    FluidBottleModule& bottle = MakeBottle<FluidBottleModule>(vendel::items_test::AppleId, 10, 3);
    bottle.SetDestroyYLevel(-1.0f);
    engine::GameObject& box = *engine::GameObject::Create("Box").get();
    engine::ParticleSystem* stream = bottle.CreateEmitterTo(box.transform());
    ASSERT_NE(stream, nullptr);
    // With the level at -1, the particle at height 2 stays and the one at -3 goes in the next
    // frame.
    stream->Emit(1, {0.0f, 2.0f, 0.0f}, false);
    stream->Emit(1, {0.0f, -3.0f, 0.0f}, false);
    Frame();
    EXPECT_EQ(stream->particleCount(), 1) << "the one that fell off the table died";
    EXPECT_FALSE(bottle.IsTargetReached());
    // One survivor against a target of 3 gives a progress of a third, so the dead particle no
    // longer counts.
    EXPECT_FLOAT_EQ(bottle.TargetProgress(), 1.0f / 3.0f);

    // The buffer has room for the stream's whole capacity of 10, but with one particle alive only
    // the first entry holds meaningful data.
    std::vector<engine::Particle> particles(10);
    stream->GetParticles(particles);
    // The template's start speed is zero, so the particle is given a downward velocity first;
    // otherwise the check after Freeze would pass without anything having been stopped.
    particles[0].velocity = {0.0f, -0.5f, 0.0f};
    // Only the one live entry is written back, so the unused rest of the buffer does not turn into
    // particles.
    stream->SetParticles(std::span<const engine::Particle>(particles.data(), 1), 1);
    bottle.Freeze();
    Frame();
    stream->GetParticles(particles);
    EXPECT_EQ(particles[0].velocity, Vector3::zero());
}

// The capacity of 1000 is far above what a few bursts of 2 can fill, so the counts are never cut
// off by a full stream.
TEST_F(BottleModuleTest, ToppingCanWithoutABurstDelayShakesOncePerFrame) {
    ToppingCanModule& can = MakeBottle<ToppingCanModule>(vendel::items_test::AppleId, 1000, 10);
    // A zero delay is the edge case: a loop that keeps emitting until the delay has used up the
    // elapsed time would never finish. The exact counts below hold the can to one burst a frame.
    can.SetDelayBetweenBursts(0.0f);
    can.SetBurstCount(2);
    engine::GameObject& box = *engine::GameObject::Create("Box").get();
    engine::ParticleSystem* stream = can.CreateEmitterTo(box.transform());
    ASSERT_NE(stream, nullptr);
    Frame();
    can.IsGrabbed = true;
    can.TakeAnimationCallback();
    ASSERT_TRUE(can.TryStartEmission());
    // Past the first delay; from then on one burst a frame, never a frame that spins.
    for (int frame = 0; frame < 10; ++frame) {
        Frame();
    }
    // The count is taken as a base once pouring is under way, so the test does not depend on how
    // long the first delay is. The next three frames must then add 2, 4 and 6 in total.
    const int before = stream->particleCount();
    EXPECT_GT(before, 0);
    for (int frame = 1; frame <= 3; ++frame) {
        Frame();
        EXPECT_EQ(stream->particleCount(), before + 2 * frame);
    }
}

/// The base level with its options set by the test.
class TestBottlesLevel : public FluidBottlesLevel {
public:
    // The cases below pair -1 with filling every slot and a positive value with a fixed number of
    // bottles. It is read on each call, so a test may set it after construction.
    int options = -1;
    int FluidBottleOptions() const override { return options; }

protected:
    std::string TrackingName() const override { return "test_bottles"; }
};

constexpr const char* Ids[] = {
    "a0000000-0000-4000-8000-000000000001", "a0000000-0000-4000-8000-000000000002",
    "a0000000-0000-4000-8000-000000000003", "a0000000-0000-4000-8000-000000000004"};

using FluidBottlesLevelTest = ItemFixture;

// Offers different numbers of templates and slots and checks the size of the choice, the absence
// of repeats and the presence of the target bottle.
TEST_F(FluidBottlesLevelTest, TargetsComeFirstAndOthersFillTheCapacityWithoutRepeats) {
    std::vector<FluidBottleModule*> sources;
    for (const char* id : Ids) {
        Item& item = MakeTemplate("Sauce", id);
        sources.push_back(&item.gameObject().AddComponent<FluidBottleModule>());
    }
    struct Case {
        const char* name;
        int options;
        std::size_t sourceCount;
        int placements;
        std::size_t expected;
    };
    // The expected size is the smallest limit that applies: 4 templates for 3 slots give 3, 2
    // templates for 3 slots give 2, and an own count of 2 wins over 4 templates and 4 slots.
    const Case cases[] = {
        {"as many as fit", -1, 4, 3, 3},
        {"fewer templates than slots", 0, 2, 3, 2},
        {"the level's own count", 2, 4, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBottlesLevel level;
        level.options = c.options;
        const std::span<FluidBottleModule* const> offered(sources.data(), c.sourceCount);
        // The second template is within the offered range in every case, since the smallest range
        // holds two, so the target can always be chosen.
        FluidBottleModule* const target[] = {sources[1]};
        const FluidBottlesLevel::BottleList chosen =
            level.SelectBottlesForLevel(offered, c.placements, target);
        ASSERT_EQ(chosen.size(), c.expected);
        // A set drops duplicates, so equal sizes mean that no bottle was picked twice.
        std::set<FluidBottleModule*> distinct(chosen.begin(), chosen.end());
        EXPECT_EQ(distinct.size(), chosen.size());
        EXPECT_TRUE(distinct.contains(sources[1]));
    }
}

// Offers four bottles to a table with two slots: two are made, and the shortage is logged once
// rather than once for each bottle left out.
TEST_F(FluidBottlesLevelTest, BottlesBeyondTheSlotsAreLeftOutWithOneLine) {
    std::vector<FluidBottleModule*> sources;
    for (const char* id : Ids) {
        Item& item = MakeTemplate("Sauce", id);
        sources.push_back(&item.gameObject().AddComponent<FluidBottleModule>());
        sources.back()->SetParticleSource(&StreamTemplate(10));
    }
    engine::GameObject& table = *engine::GameObject::Create("Table").get();
    BottlesTableModule& slots = table.AddComponent<BottlesTableModule>();
    BottlesTableModule::Placements placements;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& slot = *engine::GameObject::Create("Slot").get();
        slot.transform().SetParent(&table.transform(), false);
        placements.emplace_back(&slot.transform());
    }
    slots.SetBottlePlacements(placements);
    engine::GameObject& boxObject = *engine::GameObject::Create("Box").get();
    FluidTargetBox& box = boxObject.AddComponent<FluidTargetBox>();
    TestBottlesLevel level;
    // The capture has to exist before the environment is created, because the warning is logged
    // during that call.
    const engine::LogCapture capture;
    level.CreateFluidEnvironment(sources, box, nullptr, slots);
    EXPECT_EQ(level.FluidBottles().size(), 2u);
    EXPECT_EQ(capture.CountContaining(engine::LogLevel::Warning, "slots"), 1u);
    EXPECT_EQ(level.Environment(), nullptr) << "plain liquids make no simulation";
    level.DestroyBottles();
    Frame();
    EXPECT_TRUE(level.FluidBottles().empty());
}

using FluidsEnvironmentTest = ItemFixture;

// The same solver pointer is read before and after Freeze, so freezing must change the parameters
// of the running solver, here damping from 0.4 to 1, and not replace it.
TEST_F(FluidsEnvironmentTest, SolverIsSetUpAndFreezingStopsTheLiquid) {
    engine::GameObject& box = *engine::GameObject::Create("Box").get();
    FluidsEnvironment& environment = box.AddComponent<FluidsEnvironment>();
    environment.Create();
    const engine::FluidSolver* solver = environment.Solver();
    ASSERT_NE(solver, nullptr);
    EXPECT_EQ(solver->pushedParameters().gravity, (Vector3{0.0f, -7.0f, 0.0f}));
    EXPECT_FLOAT_EQ(solver->pushedParameters().damping, 0.4f);
    EXPECT_TRUE(solver->constraintParameters(engine::FluidConstraint::Density).enabled);
    EXPECT_FALSE(solver->constraintParameters(engine::FluidConstraint::Distance).enabled);
    environment.Freeze();
    EXPECT_FLOAT_EQ(solver->pushedParameters().damping, 1.0f);
}

// The floor, the drop and the number of frames are the same in both cases; only the way the floor
// is made known to the liquid differs, so that alone decides whether the drop lives.
TEST_F(FluidsEnvironmentTest, LiquidTouchingAKillColliderDiesAndOtherLiquidStays) {
    struct Case {
        const char* name;
        bool isKill;
        int alive;
    };
    const Case cases[] = {{"on the table surface", true, 0}, {"in a cup", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& box = *engine::GameObject::Create("Box").get();
        FluidsEnvironment& environment = box.AddComponent<FluidsEnvironment>();
        environment.Create();
        engine::GameObject& floor = *engine::GameObject::Create("Floor").get();
        // The box is 0.2 high around the origin, so its top is at 0.1 and the drop released at 0.5
        // starts clear of it.
        engine::BoxCollider& collider =
            floor.AddComponent<engine::BoxCollider>(Vector3::zero(), Vector3{4.0f, 0.2f, 4.0f});
        if (c.isKill) {
            // Only the plain collider is handed over here; unlike the other branch, the test adds
            // no fluid collider itself.
            engine::Collider* const kill[] = {&collider};
            environment.AppendKillColliders(kill);
        } else {
            floor.AddComponent<engine::FluidCollider>().SetSource(&collider);
        }
        engine::GameObject& spout = *engine::GameObject::Create("Spout").get();
        spout.transform().SetPosition({0.0f, 0.5f, 0.0f});
        engine::FluidEmitter& emitter = spout.AddComponent<engine::FluidEmitter>();
        emitter.SetBlueprint(&engine::Assets::Create<engine::FluidEmitterBlueprint>(10, 0.05f));
        emitter.SetSpeed(0.0f);
        // The lifespan is long enough that a drop missing after 100 frames died by contact and not
        // of age.
        emitter.SetLifespan(1000.0f);
        environment.AddEmitter(emitter, nullptr);
        Frame();
        // A single particle makes the final count a plain yes or no: 0 when killed, 1 when it
        // stays.
        ASSERT_TRUE(emitter.EmitParticle(0.0f, 0.02f));
        for (int frame = 0; frame < 100; ++frame) {
            Frame();
        }
        EXPECT_EQ(emitter.activeParticleCount(), c.alive);
        // The next case puts its floor in exactly the same place, so the objects of this one are
        // removed and a frame is run before it begins.
        engine::Destroy(&box);
        engine::Destroy(&floor);
        engine::Destroy(&spout);
        Frame();
    }
}

using FluidsCameraModuleTest = ItemFixture;

// Two particle renderers with equal settings end up in one screen renderer, while new settings or
// an explicit request for a new one add another.
TEST_F(FluidsCameraModuleTest, AppendedRenderersShareBySettingsAndClearRemovesThem) {
    engine::GameObject& view = *engine::GameObject::Create("View").get();
    engine::Camera& camera = view.AddComponent<engine::Camera>();
    engine::FluidRendererSettings& sauce = engine::Assets::Create<engine::FluidRendererSettings>();
    engine::FluidRendererSettings& syrup = engine::Assets::Create<engine::FluidRendererSettings>();
    engine::GameObject& drops = *engine::GameObject::Create("Drops").get();
    engine::FluidParticleRenderer& a = drops.AddComponent<engine::FluidParticleRenderer>();
    engine::GameObject& more = *engine::GameObject::Create("More").get();
    engine::FluidParticleRenderer& b = more.AddComponent<engine::FluidParticleRenderer>();
    FluidsCameraModule module(camera);
    module.AppendRenderer(a, sauce);
    module.AppendRenderer(b, sauce);
    ASSERT_EQ(module.Renderers().size(), 1u);
    EXPECT_EQ(module.Renderers()[0]->particleRenderers().size(), 2u);
    // The renderer is already drawn with the first settings, but other settings need a screen
    // renderer of their own, which makes two.
    module.AppendRenderer(a, syrup);
    // AddNewRenderer skips the sharing: one for these settings exists already, and the total still
    // rises to three.
    module.AddNewRenderer(b, sauce);
    EXPECT_EQ(module.Renderers().size(), 3u);
    module.SetActive(false);
    EXPECT_FALSE(module.Renderers()[0]->enabled());
    module.Clear();
    Frame();
    EXPECT_TRUE(module.Renderers().empty());
    // The list being empty is not enough; the component must also be gone from the camera's
    // object.
    EXPECT_EQ(view.GetComponent<engine::ScreenSpaceFluidRenderer>(), nullptr);
}

using LiquidsCollisionsManagerTest = ItemFixture;

// Repeated collecting must not pile up fluid colliders, and with plain liquids the item must get
// none.
TEST_F(LiquidsCollisionsManagerTest, CollectedItemsGetOneColliderOnlyWithRealisticLiquids) {
    for (const bool realistic : {true, false}) {
        SCOPED_TRACE(realistic ? "realistic" : "plain");
        // The setting is chosen before the manager is created, so it holds from the manager's
        // first moment.
        GameSaveData::Instance().SetIsRealisticLiquids(realistic);
        engine::GameObject& spawner = *engine::GameObject::Create("Generator").get();
        spawner.AddComponent<ItemsGenerator>();
        spawner.AddComponent<LiquidsCollisionsManager>();
        Item& item = MakeItem("Patty");
        // The item was made by the test and not by the generator, so its creation is announced by
        // hand.
        spawner.GetComponent<ItemsGenerator>()->InvokeItemGenerated(item);
        // Collected, thrown out and collected again.
        item.SetIsCollected(true);
        item.SetIsCollected(false);
        item.SetIsCollected(true);
        // All fluid colliders are counted, since asking for a single component would not reveal a
        // second one.
        EXPECT_EQ(item.gameObject().GetComponents<engine::FluidCollider>().size(),
                  realistic ? 1u : 0u);
    }
}

}  // namespace
}  // namespace fluids_test
