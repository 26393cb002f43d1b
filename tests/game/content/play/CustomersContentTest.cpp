/*
 * These tests check the authored customers and passers, first as templates and then moving in the
 * built play scene. The template tests go through the library, the animator parameters and the
 * hand anchors. The visit tests load the scene, switch off the game manager and drive the line or
 * the street themselves, stepping time and reading progress from positions, animation states and
 * callbacks. In the visit tests the order of calls matters: the queue is initialised, then told to
 * move, and only then is its first customer asked to order, react and leave.
 */
#include "content/play/CustomersContent.h"

#include "tests/engine/EngineFixture.h"
#include "tests/game/content/play/PlayContentKit.h"

#include "game/customers/CustomerController.h"
#include "game/customers/CustomersLibrary.h"
#include "game/customers/CustomersQueueController.h"
#include "game/customers/HandedContainersAnchors.h"
#include "game/customers/PassersController.h"
#include "game/customers/PassersLinearWay.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/EnumTraits.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using play_test::PlayContentFixture;
using ParameterType = engine::AnimatorController::ParameterType;

// Adds two lookups to the play fixture: a template's customer by name, and the name of the state a
// customer's animator is in.
class CustomersContentTest : public PlayContentFixture {
protected:
    // The registered template's customer, or null.
    static CustomerController* Template(const std::string& name) {
        // This returns the registered template itself, not a copy, so tests should only read from
        // it.
        engine::GameObject* object = engine::Resources::Load<engine::GameObject>(name);
        return object != nullptr ? object->GetComponent<CustomerController>() : nullptr;
    }

    // Animator state info can be asked about a name but does not give one, so the known names are
    // tried in turn. A state outside the list yields "?", which makes a comparison fail with a
    // readable value; a new state must be added here before a test can expect it.
    static std::string StateOf(const CustomerController& customer) {
        const engine::AnimatorStateInfo info = customer.Animator()->GetCurrentAnimatorStateInfo();
        for (const char* name : {"Idle", "Walk", "Order", "Reaction", "NegativeReaction",
                                 "TakeOrder", "Carry", "CarryWalk"}) {
            if (info.IsName(name)) {
                return name;
            }
        }
        return "?";
    }
};

TEST_F(CustomersContentTest, LibraryHasATemplateOfEveryTypeAndEveryGroupPicksInside) {
    CustomersLibrary* library = CustomersLibrary::Instance();
    ASSERT_NE(library, nullptr);
    {
        // The capture is limited to this block, so only messages from building the cache count
        // against it. The streamed text is evaluated only on failure, when there is a first line
        // to read.
        const engine::LogCapture log;
        library->BuildRuntimeCache();
        EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    }
    // The loop relies on the single types being numbered without gaps from 0 to ZombieGirl. A type
    // added after ZombieGirl is not covered until the bound moves.
    for (int value = 0; value <= static_cast<int>(CustomerType::ZombieGirl); ++value) {
        const auto type = static_cast<CustomerType>(value);
        SCOPED_TRACE(std::string(engine::EnumTraits<CustomerType>::name(type)));
        const CustomerController* customer = library->GetCustomer(type);
        ASSERT_NE(customer, nullptr);
        EXPECT_EQ(customer->CustomerType(), type);
    }

    struct GroupCase {
        CustomerType group;
        std::set<CustomerType> members;
    };
    const GroupCase groups[] = {
        {CustomerType::AnyCommon,
         {CustomerType::Boy, CustomerType::Girl, CustomerType::Man, CustomerType::Woman}},
        {CustomerType::AnyHorrible,
         {CustomerType::WizardBoy, CustomerType::Vampire, CustomerType::Witch,
          CustomerType::ZombieBoy, CustomerType::ZombieGirl}},
        {CustomerType::AnyUndead,
         {CustomerType::Vampire, CustomerType::Witch, CustomerType::ZombieBoy,
          CustomerType::ZombieGirl}},
    };
    for (const GroupCase& c : groups) {
        SCOPED_TRACE(std::string(engine::EnumTraits<CustomerType>::name(c.group)));
        std::set<CustomerType> picked;
        // The library may pick at random, so one pick proves little. With four equally likely
        // types, 40 picks that all agree would have a chance of 4 × (1/4)^40, so the check on
        // variety below does not fail by bad luck in practice.
        for (int pick = 0; pick < 40; ++pick) {
            const CustomerController* customer = library->GetCustomer(c.group);
            ASSERT_NE(customer, nullptr);
            EXPECT_TRUE(c.members.contains(customer->CustomerType()));
            picked.insert(customer->CustomerType());
        }
        // A group of several types never gives one type for ever.
        EXPECT_GT(picked.size(), 1u);
    }
}

TEST_F(CustomersContentTest, EveryCustomerCarriesTheAnimatorParametersAndHandAnchors) {
    // The names and types must match exactly, since animator parameters are addressed by name.
    // Further parameters on a controller are allowed, because each listed one is searched for
    // individually.
    const std::vector<std::pair<std::string, ParameterType>> parameters = {
        {"Idle", ParameterType::Int},
        {"IdleVariations", ParameterType::Int},
        {"Reaction", ParameterType::Int},
        {"ReactionVariations", ParameterType::Int},
        {"ReactionType", ParameterType::Int},
        {"NegativeReaction", ParameterType::Int},
        {"NegativeReactionVariations", ParameterType::Int},
        {"Order", ParameterType::Int},
        {"OrderVariations", ParameterType::Int},
        {"Weak", ParameterType::Bool},
        {"Walk", ParameterType::Bool},
        {"OrderTrigger", ParameterType::Trigger},
        {"IdleTrigger", ParameterType::Trigger},
        {"CompleteTrigger", ParameterType::Trigger},
        {"ReactionTrigger", ParameterType::Trigger},
        {"NegativeReactionTrigger", ParameterType::Trigger},
    };
    // Customers of the line and passers are checked together, so both groups must offer the full
    // parameter set. The anchors below are required of the line's customers alone.
    std::vector<std::string> all = content::CustomerTemplateNames();
    all.insert(all.end(), content::PasserTemplateNames().begin(),
               content::PasserTemplateNames().end());
    for (const std::string& name : all) {
        SCOPED_TRACE(name);
        const CustomerController* customer = Template(name);
        ASSERT_NE(customer, nullptr);
        ASSERT_NE(customer->Animator(), nullptr);
        ASSERT_NE(customer->Animator()->controller(), nullptr);
        const auto& authored = customer->Animator()->controller()->parameters();
        for (const auto& [parameter, type] : parameters) {
            const auto found = std::find_if(authored.begin(), authored.end(),
                                            [&](const auto& p) { return p.name == parameter; });
            ASSERT_NE(found, authored.end()) << parameter;
            EXPECT_EQ(found->type, type) << parameter;
        }
    }

    // The line's customers hold the handed order by its kind of container.
    for (const std::string& name : content::CustomerTemplateNames()) {
        SCOPED_TRACE(name);
        const CustomerController* customer = Template(name);
        ASSERT_NE(customer, nullptr);
        const HandedContainersAnchors* anchors =
            customer->gameObject().GetComponentInChildren<HandedContainersAnchors>(true);
        ASSERT_NE(anchors, nullptr);
        // The capture starts before the first anchor lookup, so a warning from any of the lookups
        // below, including the one for IceCream, fails the test.
        const engine::LogCapture log;
        std::set<const engine::Transform*> places;
        for (const TargetSetting setting : {TargetSetting::BaseBoxes, TargetSetting::Blender,
                                            TargetSetting::Burger, TargetSetting::Sweets}) {
            const engine::Transform& anchor = anchors->GetAnchor(setting);
            // The anchor must be a separate transform and not the component's own, so falling back
            // to the root would be noticed.
            EXPECT_NE(&anchor, &anchors->transform());
            places.insert(&anchor);
        }
        // Four settings must give four different places; a shared anchor would shrink the set.
        EXPECT_EQ(places.size(), 4u);
        // IceCream has no place of its own and must resolve to the box anchor, without logging
        // anything.
        EXPECT_EQ(&anchors->GetAnchor(TargetSetting::IceCream),
                  &anchors->GetAnchor(TargetSetting::BaseBoxes));
        EXPECT_TRUE(log.lines().empty());
    }
}

/// The line of the play scene, driven as the controller drives it; the controller itself is
/// kept asleep so that only the test moves the line.
class CustomerVisitTest : public CustomersContentTest {
protected:
    void SetUp() override {
        CustomersContentTest::SetUp();
        scene = LoadGameScene([](engine::Scene& built) {
            Named(built, content::PlayNames::GameManager)->SetActive(false);
        });
        ASSERT_NE(scene, nullptr);
        // The queue is taken from the loaded scene, so the tests use its authored positions and
        // not ones set up here.
        queue =
            Named(*scene, content::PlayNames::Customers)->GetComponent<CustomersQueueController>();
        ASSERT_NE(queue, nullptr);
        ASSERT_NE(CustomersLibrary::Instance(), nullptr);
        // The cache has to be ready before a test initialises the queue or asks the library to
        // match types.
        CustomersLibrary::Instance()->BuildRuntimeCache();
    }

    // Place 0 is the counter, and each index lies one shift further back: Place(1) is (1.4, 0,
    // 4.2) and Place(3) is (4.2, 0, 8.2).
    static engine::Vector3 Place(int index) {
        return OrderPosition + NextCustomerShift * static_cast<float>(index);
    }

    // These two vectors repeat what the scene's queue uses, and the position checks compare
    // against them. If the layout of the line changes, they must change with it.
    static inline const engine::Vector3 OrderPosition{0.0f, 0.0f, 2.2f};
    static inline const engine::Vector3 NextCustomerShift{1.4f, 0.0f, 2.0f};

    engine::Scene* scene = nullptr;
    CustomersQueueController* queue = nullptr;
};

TEST_F(CustomerVisitTest, LineFillsWithCommonCustomersOneStepBehindTheirPlaces) {
    queue->InitEndlessQueue(3, CustomerType::AnyCommon);

    ASSERT_EQ(queue->Customers().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const CustomerController* customer = queue->Customers()[i].get();
        ASSERT_NE(customer, nullptr);
        EXPECT_TRUE(CustomersLibrary::Instance()->IsCustomerTypeMatched(customer->CustomerType(),
                                                                        CustomerType::AnyCommon));
        // Before the first move each customer stands one place back, so the first is at Place(1)
        // and the third at Place(3). MoveLine then brings each of them to its own index.
        EXPECT_TRUE(engine::test::Near(customer->transform().localPosition(), Place(i + 1)));
    }

    queue->MoveLine(0.0f);
    Run(0.5);
    EXPECT_EQ(StateOf(*queue->Customers()[0].get()), "Walk");
    // Together with the 0.5 s above this makes 2.5 s, by which time the whole line must have
    // arrived and gone idle.
    Run(2.0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const CustomerController& customer = *queue->Customers()[i].get();
        EXPECT_TRUE(engine::test::Near(customer.transform().localPosition(), Place(i), 1e-3f));
        EXPECT_EQ(StateOf(customer), "Idle");
    }
    // Only the first faces the counter.
    EXPECT_NEAR(queue->CurrentCustomer()->transform().localEulerAngles().y, 180.0f, 0.01f);
}

TEST_F(CustomerVisitTest, CustomerOrdersReactsAndCarriesTheBoxAwayOnItsAnimationEvents) {
    queue->InitEndlessQueue(3, CustomerType::AnyCommon);
    queue->MoveLine(0.0f);
    CustomerController& customer = *queue->CurrentCustomer();
    // The reference and this Ref have different uses. The reference serves while the customer
    // lives; the Ref reads as null once the customer is destroyed, which is how the end of the
    // visit is checked.
    const engine::Ref<CustomerController> served(customer);
    // Asked while still walking: the pose waits for the arrival.
    customer.MakeOrder();
    Run(0.5);
    EXPECT_EQ(StateOf(customer), "Walk");
    // RunUntil stops at the condition or at the time limit, so the expectation after it is what
    // reports a timeout.
    RunUntil([&] { return StateOf(customer) == "Order"; }, 2.0);
    EXPECT_EQ(StateOf(customer), "Order");
    EXPECT_TRUE(engine::test::Near(customer.transform().localPosition(), Place(0), 1e-3f));

    int reactions = 0;
    customer.HappyReaction([&] { ++reactions; });
    Run(0.5);
    EXPECT_EQ(StateOf(customer), "Reaction");
    // Half a second in, the reaction is playing but its callback must not have come yet; it
    // belongs to the end of the animation.
    EXPECT_EQ(reactions, 0);
    RunUntil([&] { return reactions > 0; }, 2.0);
    // The extra second gives a wrongly repeated callback time to show, so the count of exactly 1
    // means something.
    Run(1.0);
    EXPECT_EQ(reactions, 1);
    EXPECT_EQ(StateOf(customer), "Idle");

    engine::GameObject& box = *engine::GameObject::Create("OrderBox");
    const engine::Ref<engine::GameObject> boxRef(box);
    const HandedContainersAnchors& anchors =
        *customer.gameObject().GetComponentInChildren<HandedContainersAnchors>();
    bool carried = false;
    bool left = false;
    // The callbacks are nested: when the carry ends, the customer is released from the line, and
    // that release reports back once the walk away is over. Both lambdas capture locals by
    // reference, so those must outlive the runs below.
    customer.TakeOrderAndGo(TargetSetting::BaseBoxes, [&] {
        carried = true;
        queue->FreeCurrentCustomer([&] { left = true; });
    });
    // The container is grabbed after TakeOrderAndGo, which supplies the setting that decides the
    // anchor.
    customer.GrabContainer(box.transform());
    EXPECT_EQ(box.transform().parent(), &anchors.GetAnchor(TargetSetting::BaseBoxes));

    // The order moves into the left hand, then the carry ends and the line walks it away.
    RunUntil([&] { return anchors.transform().parent()->gameObject().name() == "LeftHand"; }, 2.0);
    EXPECT_EQ(anchors.transform().parent()->gameObject().name(), "LeftHand");
    EXPECT_FALSE(carried);
    RunUntil([&] { return carried; }, 2.0);
    ASSERT_TRUE(carried);
    // Releasing takes the customer off the line at once, leaving two, although it is still walking
    // away. The replacement is only expected after `left` is set.
    EXPECT_EQ(queue->Customers().size(), 2u);
    Run(0.5);
    EXPECT_EQ(StateOf(customer), "CarryWalk");
    EXPECT_FALSE(left);
    RunUntil([&] { return left; }, 2.0);
    ASSERT_TRUE(left);

    // From here on `customer` is dangling and must not be used. The box hung under the customer's
    // anchor, so it is gone as well.
    EXPECT_EQ(served.get(), nullptr);
    EXPECT_EQ(boxRef.get(), nullptr);
    // A new customer joins at the back of the line.
    ASSERT_EQ(queue->Customers().size(), 3u);
    // The newcomer has index 2 but stands at Place(3), one step behind its own place, just as
    // after the initial fill.
    EXPECT_TRUE(engine::test::Near(queue->Customers()[2]->transform().localPosition(), Place(3)));
}

TEST_F(CustomerVisitTest, PassersWalkBothStreetWaysAndReturnToTheirPool) {
    engine::GameObject& street = *Named(*scene, content::PlayNames::Passers);
    PassersController& passers = *street.GetComponent<PassersController>();
    const std::vector<PassersLinearWay*> ways = street.GetComponentsInChildren<PassersLinearWay>();
    ASSERT_EQ(ways.size(), 2u);
    // Counts the ways that have a walker at this moment; it is evaluated again on every poll of
    // RunUntil.
    const auto walking = [&] {
        int count = 0;
        for (const PassersLinearWay* way : ways) {
            count += way->IsPlaying() ? 1 : 0;
        }
        return count;
    };

    passers.Play();
    // Both ways must be busy at the same time, not merely one after the other, within 8 s.
    RunUntil([&] { return walking() == 2; }, 8.0);
    ASSERT_EQ(walking(), 2);
    // Two slots per passer template, and the walkers come from them.
    ASSERT_EQ(passers.Pool().size(), 2 * content::PasserTemplateNames().size());
    int pooledInUse = 0;
    for (const PassersController::PoolSlot& slot : passers.Pool()) {
        if (slot.inUse) {
            ++pooledInUse;
            // A slot in use must have its customer hanging directly under one of the ways, which
            // ties the pool's bookkeeping to the scene.
            EXPECT_NE(slot.customer->transform().parent()->GetComponent<PassersLinearWay>(),
                      nullptr);
        }
    }
    EXPECT_EQ(pooledInUse, 2);
    // After 1.5 s more the walkers should be well into their walk, so their state is read here and
    // not at the moment they start.
    Run(1.5);
    for (const PassersController::PoolSlot& slot : passers.Pool()) {
        if (slot.inUse) {
            EXPECT_EQ(StateOf(*slot.customer.get()), "Walk");
        }
    }

    // Stopped, the street empties once the walkers reach the end of their way.
    passers.Stop();
    // Stop does not remove those already walking, so up to 20 s are allowed for them to finish.
    RunUntil([&] { return walking() == 0; }, 20.0);
    EXPECT_EQ(walking(), 0);
    for (const PassersController::PoolSlot& slot : passers.Pool()) {
        EXPECT_FALSE(slot.inUse);
        // A slot may hold no customer, so the pointer is tested first. Any customer it does hold
        // must be switched off once back in the pool.
        if (const CustomerController* passer = slot.customer.get()) {
            EXPECT_FALSE(passer->gameObject().activeSelf());
        }
    }
}

}  // namespace
