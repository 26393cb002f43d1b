/*
 * Drives a complete customer rig through walking, ordering, reacting and taking its order away,
 * and checks the animator state, the callbacks and the scene objects after each step. Calls on the
 * customer set animator parameters at once, but the state changes only when a frame runs, so most
 * checks of a state follow a Step. Callbacks wait in the customer until an animation point reports
 * back, and each is used up by its first report. The hand-over tests add the level types, which
 * choose the hand anchor, and the last tests cover rendering, random looks and effects.
 */
#include "game/customers/CustomerController.h"

#include "game/levels/LevelTypes.h"

#include "tests/game/customers/CustomerTestKit.h"

#include "framework/ui/Vfx.h"

#include "engine/core/Assets.h"
#include "engine/core/EnumTraits.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using customer_test::CustomerRig;
using customer_test::StateOf;
using customer_test::Step;
using engine::Vector3;

// Compares by distance with a small tolerance, since positions and scales pass through float
// transforms and tweens.
bool Near(Vector3 a, Vector3 b) {
    return Vector3::Distance(a, b) < 1e-4f;
}

// Gives each test a customer that already stands in Idle. Tests that loop over cases call TearDown
// and SetUp themselves to get a new rig, so references from customer() or animator() must not be
// kept across cases.
class CustomerControllerTest : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        rig_ = customer_test::MakeCustomer(customer_test::CustomerAnimator());
        Step();  // the animator enters Idle and the customer writes its variation counts
    }

    CustomerController& customer() const { return *rig_.customer; }
    engine::Animator& animator() const { return *rig_.animator; }

    CustomerRig rig_;
};

TEST_F(CustomerControllerTest, VariationCountsReachTheAnimatorAndSurviveReactivation) {
    // The rig sets 2, 3, 4 and 5, all different, so two swapped counts would be noticed.
    const auto expectCounts = [this] {
        EXPECT_EQ(animator().GetInteger("IdleVariations"), 2);
        EXPECT_EQ(animator().GetInteger("OrderVariations"), 3);
        EXPECT_EQ(animator().GetInteger("ReactionVariations"), 4);
        EXPECT_EQ(animator().GetInteger("NegativeReactionVariations"), 5);
    };
    expectCounts();
    // Reactivation resets the animator's parameters to the controller's defaults.
    customer().gameObject().SetActive(false);
    customer().gameObject().SetActive(true);
    // The customer writes its counts again during a frame, so they can be checked only after this
    // step.
    Step();
    expectCounts();
}

TEST_F(CustomerControllerTest, WalkAndStaySetWalkAndStayRaisesWalkEnded) {
    int ended = 0;
    // The event belongs to Stay, not to Walk: the count is still 0 after walking starts and 1
    // after it stops.
    customer().OnWalkEnded.Subscribe([&ended] { ++ended; });
    customer().Walk();
    EXPECT_TRUE(animator().GetBool("Walk"));
    EXPECT_EQ(ended, 0);
    customer().Stay();
    EXPECT_FALSE(animator().GetBool("Walk"));
    EXPECT_EQ(ended, 1);
}

TEST_F(CustomerControllerTest, MakeOrderOnAStandingCustomerPlaysAtOnce) {
    customer().MakeOrder();
    Step();
    EXPECT_EQ(StateOf(animator()), "Order");
}

// An order made while walking is held back until Stay releases it. The second half proves that it
// is forgotten afterwards.
TEST_F(CustomerControllerTest, MakeOrderWhileWalkingWaitsForStayAndFiresOnce) {
    customer().Walk();
    customer().MakeOrder();
    // Two frames give a wrongly fired order trigger time to show, as Idle would move on to Order
    // in one.
    Step(2);
    EXPECT_EQ(StateOf(animator()), "Idle");

    customer().Stay();
    Step();
    EXPECT_EQ(StateOf(animator()), "Order");

    customer().ResetToIdle();
    Step();
    ASSERT_EQ(StateOf(animator()), "Idle");
    // A second walk and stop without a new MakeOrder must not bring the old order back.
    customer().Walk();
    customer().Stay();
    Step(2);
    EXPECT_EQ(StateOf(animator()), "Idle") << "the pending order was used up by the first Stay";
}

TEST_F(CustomerControllerTest, ResetToIdleStopsWalkingAndReturnsToIdle) {
    customer().MakeOrder();
    Step();
    ASSERT_EQ(StateOf(animator()), "Order");
    customer().Walk();
    customer().ResetToIdle();
    // The walk flag drops at once, while the return to Idle goes through a trigger and needs the
    // next frame.
    EXPECT_FALSE(animator().GetBool("Walk"));
    Step();
    EXPECT_EQ(StateOf(animator()), "Idle");
}

// Starts each kind of reaction with a counting callback and pins the frames between which it runs.
// The first Step enters the state; the countdown begins with the frame after it.
TEST_F(CustomerControllerTest, ReactionsRunTheirCallbackOnceAtTheAnimationPoint) {
    struct Case {
        const char* name;
        std::function<void(CustomerController&, std::function<void()>)> start;
        const char* state;
        // With quarter-second frames, three of them count 0.75 s, short of the 0.8 s point of the
        // reaction state, and the fourth reaches 1.0 s. The negative reaction reports on leaving
        // its state after a full second, so it gets up to six frames.
        int framesBefore;  // frames after which the callback has not run yet
        int framesUntil;   // frames after which it has run
        bool elixir;
    };
    const Case cases[] = {
        {"happy: 0.2 s before the end",
         [](CustomerController& c, std::function<void()> done) { c.HappyReaction(done); },
         "Reaction", 3, 4, false},
        {"negative: when the state is left",
         [](CustomerController& c, std::function<void()> done) { c.NegativeReaction(done); },
         "Negative", 3, 6, false},
        {"elixir: its own point",
         [](CustomerController& c, std::function<void()> done) {
             c.ElixirReaction(CustomerReactionType::Love, done);
         },
         "Reaction", 3, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        int calls = 0;
        c.start(customer(), [&calls] { ++calls; });
        Step();
        ASSERT_EQ(StateOf(animator()), c.state);
        // Love selects the second of the values 11, 12 and 13 that the test controller gives its
        // reaction selector.
        if (c.elixir) {
            EXPECT_EQ(animator().GetInteger("Reaction"), 12) << "the love variant";
        }
        Step(c.framesBefore);
        EXPECT_EQ(calls, 0);
        Step(c.framesUntil - c.framesBefore);
        EXPECT_EQ(calls, 1);
        // The type goes back to 0 once the elixir callback has run, so a later ordinary reaction
        // picks a plain variant and not the love one again.
        if (c.elixir) {
            EXPECT_EQ(animator().GetInteger("ReactionType"), 0);
        }
        // A second report of the same point finds nothing left to run.
        customer().OnReactionCallback();
        customer().OnElixirCallback();
        animator().GetBehaviour<ReactionCallbackEventSender>()->ForceSend();
        EXPECT_EQ(calls, 1);
    }
}

// There is room for one pending callback. The later reaction overwrites it, so "happy" is dropped
// without being called, and the second report finds nothing.
TEST_F(CustomerControllerTest, ANewReactionReplacesThePendingCallback) {
    std::vector<std::string> calls;
    customer().HappyReaction([&calls] { calls.push_back("happy"); });
    customer().NegativeReaction([&calls] { calls.push_back("negative"); });
    customer().OnReactionCallback();
    customer().OnReactionCallback();
    EXPECT_EQ(calls, std::vector<std::string>{"negative"});
}

// The pending callback has to be taken out before it is called. If it were cleared afterwards, the
// reaction requested inside it would be erased and second would stay 0.
TEST_F(CustomerControllerTest, ACallbackThatAsksForAnotherReactionKeepsTheNewOne) {
    int second = 0;
    customer().HappyReaction(
        [this, &second] { customer().HappyReaction([&second] { ++second; }); });
    customer().OnReactionCallback();
    EXPECT_EQ(second, 0);
    customer().OnReactionCallback();
    EXPECT_EQ(second, 1);
}

// Animation clips report by event name. A name the customer doesn't know is ignored and leaves the
// pending callback in place.
TEST_F(CustomerControllerTest, ClipEventsOnTheCustomersObjectReachTheSamePoints) {
    int calls = 0;
    customer().HappyReaction([&calls] { ++calls; });
    customer().OnAnimationEvent("SomethingElse");
    EXPECT_EQ(calls, 0);
    customer().OnAnimationEvent("OnReactionCallback");
    customer().OnAnimationEvent("OnReactionCallback");
    EXPECT_EQ(calls, 1);
}

TEST_F(CustomerControllerTest, WeakSetsTheParameterAndTheIdleSelectorPicksTheWeakPose) {
    customer().SetIsWeak(true);
    EXPECT_TRUE(customer().IsWeak());
    EXPECT_TRUE(animator().GetBool("Weak"));
    // The idle selector acts on entering Idle, and the rig's any-state transitions can't lead a
    // state back to itself. A detour through Order is therefore needed before the weak pose, 7 in
    // this rig, can be picked.
    customer().MakeOrder();
    Step();
    customer().ResetToIdle();
    Step();
    ASSERT_EQ(StateOf(animator()), "Idle");
    EXPECT_EQ(animator().GetInteger("Idle"), 7);
}

// Adds the level types to the customer rig. The base SetUp has to run first, as it starts the
// engine and builds the customer.
class CustomerHandOverTest : public CustomerControllerTest {
protected:
    // The hand anchor of a setting is its level type's choice.
    void SetUp() override {
        CustomerControllerTest::SetUp();
        RegisterLevelTypes();
    }

    // Places the box away from the customer, turned and at twice the normal size, so that a lost
    // rotation, a reset scale or an unmoved position can be told apart from the right result.
    engine::Transform& MakeContainer() {
        engine::Ref<engine::GameObject> box = engine::GameObject::Create("Container");
        box->transform().SetPosition({5.0f, 0.0f, 5.0f});
        box->transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        box->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
        return box->transform();
    }
};

// TakeOrderAndGo records the setting and GrabContainer reads it, so the calls must come in this
// order. Drinks has no hand place here: the container then hangs on the anchors object itself and
// a warning is logged.
TEST_F(CustomerHandOverTest, TheRecordedSettingPicksTheHandAnchor) {
    struct Case {
        TargetSetting setting;
        const char* anchor;
        bool warns;
    };
    const Case cases[] = {
        {TargetSetting::BaseBoxes, "Box", false}, {TargetSetting::IceCream, "Box", false},
        {TargetSetting::Blender, "Juice", false}, {TargetSetting::Burger, "Burger", false},
        {TargetSetting::Sweets, "Candy", false},  {TargetSetting::Drinks, "Anchors", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumTraits<TargetSetting>::name(c.setting));
        TearDown();
        SetUp();
        engine::Transform& container = MakeContainer();
        // Capturing starts after the rig is built, so the check for an empty log covers only the
        // hand-over.
        engine::LogCapture log;
        customer().TakeOrderAndGo(c.setting, nullptr);
        customer().GrabContainer(container);
        ASSERT_NE(container.parent(), nullptr);
        EXPECT_EQ(container.parent()->gameObject().name(), c.anchor);
        if (c.warns) {
            EXPECT_TRUE(
                log.Contains(engine::LogLevel::Warning, "Failed to get anchor for 'Drinks'"));
        } else {
            EXPECT_TRUE(log.lines().empty());
        }
    }
}

TEST_F(CustomerHandOverTest, ACustomerWithoutARecordedSettingUsesTheBoxAnchor) {
    engine::Transform& container = MakeContainer();
    // Without a preceding TakeOrderAndGo there is no setting to ask about, and the box place is
    // the fallback.
    customer().GrabContainer(container);
    EXPECT_EQ(container.parent(), rig_.box);
}

TEST_F(CustomerHandOverTest, GrabSnapsToTheHandBouncesAndPlaysTheEffect) {
    engine::Ref<engine::GameObject> fxObject = engine::GameObject::Create("GrabFx");
    PlexaTools::Vfx& fx = fxObject->AddComponent<PlexaTools::Vfx>();
    customer().SetGrabContainerFx(&fx);
    engine::Transform& container = MakeContainer();
    // Kept from before the grab, because the container must keep its local rotation under the new
    // parent.
    const engine::Quaternion rotation = container.localRotation();

    customer().TakeOrderAndGo(TargetSetting::Burger, nullptr);
    customer().GrabContainer(container);
    EXPECT_EQ(container.parent(), rig_.burger);
    EXPECT_TRUE(Near(container.localPosition(), Vector3::zero()));
    // Comparing turned vectors avoids comparing quaternion components, where q and -q mean the
    // same rotation.
    EXPECT_TRUE(
        Near(container.localRotation() * Vector3::forward(), rotation * Vector3::forward()));
    // The bounce starts from almost nothing in the same call, before a frame has run.
    EXPECT_TRUE(Near(container.localScale(), {0.001f, 0.001f, 0.001f}));
    EXPECT_TRUE(Near(fx.transform().position(), container.position() + Vector3{0.0f, 0.5f, 0.0f}));

    // The scale grows past its target and settles back: 2.0 * 1.1 = 2.2 after three frames of 0.1
    // s, then 2.0 again by 0.7 s. The target is the container's own scale from before the grab,
    // not 1.
    engine::Engine::RunFrames(3, 0.1);
    EXPECT_TRUE(Near(container.localScale(), {2.2f, 2.2f, 2.2f})) << "1.1 times its scale at 0.3 s";
    engine::Engine::RunFrames(4, 0.1);
    EXPECT_TRUE(Near(container.localScale(), {2.0f, 2.0f, 2.0f}));
}

// Follows a whole hand-over: the container goes into its hand place first, then entering Handover
// moves the anchors, container included, to the hand bone, and Carry reports the end.
TEST_F(CustomerHandOverTest, TheAnimationMovesTheOrderToTheHandThenReportsTheCarryOnce) {
    engine::Transform& container = MakeContainer();
    int carried = 0;
    customer().TakeOrderAndGo(TargetSetting::BaseBoxes, [&carried] { ++carried; });
    customer().GrabContainer(container);
    engine::Transform& anchors = rig_.anchors->transform();
    const Vector3 anchorsAt = anchors.position();

    Step();
    ASSERT_EQ(StateOf(animator()), "Handover");
    EXPECT_EQ(anchors.parent(), rig_.hand);
    EXPECT_TRUE(Near(anchors.position(), anchorsAt)) << "the world pose is kept";
    EXPECT_EQ(container.parent(), rig_.box) << "the order travels inside the anchors";

    // Handover lasts 1 s, four frames, and Carry reports after 0.5 s, two more. The callback must
    // stay silent until then.
    Step(4);
    ASSERT_EQ(StateOf(animator()), "Carry");
    EXPECT_EQ(carried, 0);
    Step(2);
    EXPECT_EQ(carried, 1);
    // A repeated report finds the callback already used up.
    customer().OnCarryFinish();
    EXPECT_EQ(carried, 1);
}

TEST_F(CustomerControllerTest, RenderingSwitchesTheBodyRenderersOnlyOnAChange) {
    std::vector<engine::Ref<engine::Renderer>> skin;
    std::vector<engine::Ref<engine::Renderer>> top;
    for (int i = 0; i < 2; ++i) {
        skin.emplace_back(engine::GameObject::Create("Skin" + std::to_string(i))
                              ->AddComponent<engine::MeshRenderer>());
        top.emplace_back(engine::GameObject::Create("Top" + std::to_string(i))
                             ->AddComponent<engine::MeshRenderer>());
    }
    customer().SetSkins(skin, {});
    customer().SetTopClothes(top, {});

    customer().SetIsRenderingEnabled(false);
    EXPECT_FALSE(customer().IsRenderingEnabled());
    // The braced list copies the two vectors, but the references in them still lead to the same
    // renderers.
    for (const auto& group : {skin, top}) {
        for (const auto& renderer : group) {
            EXPECT_FALSE(renderer->enabled());
        }
    }
    // Setting the current value again leaves a renderer switched by someone else alone.
    skin[0]->SetEnabled(true);
    customer().SetIsRenderingEnabled(false);
    EXPECT_TRUE(skin[0]->enabled());
    customer().SetIsRenderingEnabled(true);
    EXPECT_TRUE(top[1]->enabled());
}

// Looks are random, so the rules are checked over several rounds rather than for one particular
// result.
TEST_F(CustomerControllerTest, RandomizeLookShowsOnePartOfEachKindAndSharesOneTexture) {
    std::vector<engine::Ref<engine::GameObject>> hairs;
    for (int i = 0; i < 3; ++i) {
        hairs.emplace_back(engine::GameObject::Create("Hair" + std::to_string(i)));
    }
    customer().SetHairs(hairs);
    // One material shared by the three renderers stands for an asset that other objects may use
    // too, so writing a texture into it would change them all.
    engine::Material& shared = engine::Assets::Create<engine::Material>(nullptr);
    std::vector<engine::Ref<engine::Renderer>> skin;
    for (int i = 0; i < 3; ++i) {
        auto& renderer = engine::GameObject::Create("Skin" + std::to_string(i))
                             ->AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(&shared);
        skin.emplace_back(renderer);
    }
    std::vector<engine::Ref<engine::Texture>> textures;
    for (int i = 0; i < 3; ++i) {
        textures.emplace_back(engine::Assets::Create<engine::Texture2D>(2, 2));
    }
    customer().SetSkins(skin, textures);

    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        customer().RandomizeLook();
        int shown = 0;
        for (const auto& hair : hairs) {
            shown += hair->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, 1);
        // The skin renderers end up on one material that isn't the asset, so a single texture
        // write covers the whole body and its parts can't differ.
        engine::Material* own = skin[0]->sharedMaterial();
        ASSERT_NE(own, nullptr);
        EXPECT_NE(own, &shared) << "the first renderer's own copy carries the texture";
        EXPECT_EQ(skin[1]->sharedMaterial(), own);
        EXPECT_EQ(skin[2]->sharedMaterial(), own);
        EXPECT_NE(std::find_if(textures.begin(), textures.end(),
                               [own](const auto& t) { return t.get() == own->mainTexture(); }),
                  textures.end());
        EXPECT_EQ(shared.mainTexture(), nullptr) << "the shared asset stays untouched";
    }
}

TEST_F(CustomerControllerTest, TheTransformationEffectPlaysWhereAskedAndClonesUnparented) {
    engine::Transform& fxTransform =
        customer_test::Child(customer().transform(), "Fx", {0.0f, 1.0f, 0.0f});
    PlexaTools::Vfx& fx = fxTransform.gameObject().AddComponent<PlexaTools::Vfx>();
    customer().SetTransformationFx(&fx);
    // The effect keeps its own offset of (0, 1, 0) when it is sent to (1, 0, 0), which puts it at
    // (1, 1, 0).
    customer().PlayTransformationFx({1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Near(fx.transform().position(), {1.0f, 1.0f, 0.0f}));

    PlexaTools::Vfx* copy = customer().CloneTransformationFx();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &fx);
    // Without a parent the copy doesn't follow the customer, yet it must stay at the world
    // position of the effect it was cloned from.
    EXPECT_EQ(copy->transform().parent(), nullptr);
    EXPECT_TRUE(Near(copy->transform().position(), {1.0f, 1.0f, 0.0f}));
}

}  // namespace
