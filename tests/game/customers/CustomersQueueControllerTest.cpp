/*
 * Drives a queue of customers through simulated frames and checks where each one stands, which way
 * it faces and when it goes. The fixture registers a library of templates as a resource and sets
 * up a queue with easily told apart positions and rotations. A line is created one place back,
 * MoveLine walks it up, and freeing the front customer starts a timed departure whose end destroys
 * that customer, calls back and lets a new one join. Since movement happens over time, the tests
 * step the engine in tenths of a second and check on either side of each expected moment.
 */
#include "game/customers/CustomersQueueController.h"

#include "game/customers/CustomersLibrary.h"
#include "tests/game/customers/CustomerTestKit.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using customer_test::MakeTemplate;
using engine::Quaternion;
using engine::Vector3;

// Positions are sums of interpolated floats, so they are compared within a small distance, not for
// equality.
bool NearPlace(Vector3 a, Vector3 b) {
    return Vector3::Distance(a, b) < 1e-4f;
}
// Compares the angle between the two rotations, because different Euler triples can describe the
// same rotation.
bool Facing(const engine::Transform& t, Vector3 euler) {
    return Quaternion::Angle(t.localRotation(), Quaternion::Euler(euler)) < 0.01f;
}

const Vector3 OrderRotation{0.0f, 90.0f, 0.0f};
const Vector3 LineRotation{0.0f, 180.0f, 0.0f};
const Vector3 WalkAwayRotation{0.0f, -90.0f, 0.0f};
const Vector3 NextShift{0.0f, 0.0f, -1.0f};
// The walk away goes along x alone, so a larger x than that of the order position is enough to
// show that a customer has set off.
const Vector3 WalkAwayShift{5.0f, 0.0f, 0.0f};
const Vector3 OrderPosition{1.0f, 0.0f, 0.0f};

class CustomersQueueControllerTest : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The registry takes ownership of the library and the fixture keeps a plain pointer to it.
        // The queue is never handed the library here, so the resource has to be registered before
        // a line is made.
        library_ = &engine::Resources::Register<CustomersLibrary>(
            "CustomersLibrary", std::make_unique<CustomersLibrary>());
        std::vector<TemplateLink<CustomerController>> links;
        // With these four templates AnyCommon can give Boy, Girl or Man. Witch is left out on
        // purpose by the list, and the test of a missing template depends on that.
        for (const CustomerType type :
             {CustomerType::Boy, CustomerType::Girl, CustomerType::Man, CustomerType::Vampire}) {
            links.emplace_back(
                &MakeTemplate(type, std::string(engine::EnumTraits<CustomerType>::name(type))));
        }
        library_->SetCustomers(links);
        library_->BuildRuntimeCache();

        engine::Ref<engine::GameObject> object = engine::GameObject::Create("Queue");
        object->transform().SetPosition({10.0f, 0.0f, 0.0f});  // every place is local
        queue_ = &object->AddComponent<CustomersQueueController>();
        queue_->SetOrderPosition(OrderPosition);
        queue_->SetNextCustomerShift(NextShift);
        queue_->SetCashBoxShift({0.0f, 0.0f, 2.0f});
        queue_->SetWalkAwayShift(WalkAwayShift);
        queue_->SetOrderRotation(OrderRotation);
        queue_->SetLineRotation(LineRotation);
        queue_->SetWalkAwayRotation(WalkAwayRotation);
    }

    // Tenths of a second; a tween made between frames first moves in the next one.
    static void Tenths(int count) { engine::Engine::RunFrames(count, 0.1); }

    // Looks the customer up by its present index, so after the front one is freed the same index
    // means the customer that stood behind it.
    engine::Transform& At(int index) const { return queue_->Customers().at(index)->transform(); }
    // Place 0 is the order position and each further place lies one shift behind it: Place(3) is
    // (1, 0, 0) + 3 x (0, 0, -1) = (1, 0, -3), local to the queue.
    static Vector3 Place(int index) {
        return OrderPosition + NextShift * static_cast<float>(index);
    }

    // A line of three that has walked up and settled.
    void SettledLine() {
        // The staggered walk of three ends by 1.8 s and the turn of the first customer by 2.3 s,
        // so 2.5 s leaves the line at rest.
        queue_->InitEndlessQueue(3, CustomerType::AnyCommon);
        queue_->MoveLine(0.0f);
        Tenths(25);
    }

    CustomersLibrary* library_ = nullptr;
    CustomersQueueController* queue_ = nullptr;
};

TEST_F(CustomersQueueControllerTest, ANewLineStartsOnePlaceBehindAndWalksUpStaggered) {
    queue_->InitEndlessQueue(3, CustomerType::AnyCommon);
    ASSERT_EQ(queue_->Customers().size(), 3u);
    std::vector<int> ended(3, 0);
    for (int i = 0; i < 3; ++i) {
        // Each customer is created one place behind its own, so that the first MoveLine has a step
        // to walk.
        EXPECT_TRUE(NearPlace(At(i).localPosition(), Place(i + 1)));
        EXPECT_TRUE(Facing(At(i), LineRotation));
        EXPECT_EQ(At(i).parent(), &queue_->transform());
        EXPECT_TRUE(library_->IsCustomerTypeMatched(queue_->Customers()[i]->CustomerType(),
                                                    CustomerType::AnyCommon));
        queue_->Customers()[i]->OnWalkEnded.Subscribe([&ended, i] { ++ended[i]; });
    }

    queue_->MoveLine(0.0f);
    // Customer i leaves its place 0.3 x i seconds after the call.
    struct Check {
        int tenths;
        bool moved[3];
    };
    // The steps add up to 0.2, 0.5 and 0.7 s, while the starts are due at 0, 0.3 and 0.6 s. So
    // one, then two, then three customers have left their starting places.
    const Check checks[] = {
        {2, {true, false, false}}, {3, {true, true, false}}, {2, {true, true, true}}};
    for (const Check& check : checks) {
        Tenths(check.tenths);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(!NearPlace(At(i).localPosition(), Place(i + 1)), check.moved[i]);
        }
    }
    Tenths(11);  // 1.8 s: everyone has arrived
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(NearPlace(At(i).localPosition(), Place(i)));
        // The event must fire once per walk; a second call would show up here as 2.
        EXPECT_EQ(ended[i], 1);
    }
    // At 2.3 s the front customer has turned to the order rotation, and the two behind it keep
    // facing along the line.
    Tenths(5);  // the first one's turn is over
    EXPECT_TRUE(Facing(At(0), OrderRotation));
    EXPECT_TRUE(Facing(At(1), LineRotation));
    EXPECT_TRUE(Facing(At(2), LineRotation));
    EXPECT_EQ(queue_->CurrentCustomer(), queue_->Customers()[0].get());
}

TEST_F(CustomersQueueControllerTest, MoveLineDelayPostponesEveryStart) {
    queue_->InitEndlessQueue(2, CustomerType::AnyCommon);
    // The delay is added to the stagger: the first customer starts at 1.0 s and the second at 1.3
    // s. The checks at 0.9 s and 1.1 s lie on either side of the first start.
    queue_->MoveLine(1.0f);
    Tenths(9);
    EXPECT_TRUE(NearPlace(At(0).localPosition(), Place(1)));
    Tenths(2);
    EXPECT_FALSE(NearPlace(At(0).localPosition(), Place(1)));
    EXPECT_TRUE(NearPlace(At(1).localPosition(), Place(2)));
}

TEST_F(CustomersQueueControllerTest, AServedCustomerWalksAwayAndANewOneJoinsAtTheBack) {
    SettledLine();
    // A Ref turns false once its object is destroyed, which the checks below rely on; a plain
    // pointer could not show that.
    const engine::Ref<CustomerController> served(queue_->CurrentCustomer());
    const engine::Ref<CustomerController> second(queue_->Customers()[1].get());
    int called = 0;
    // The customer leaves the list at once, but the callback and the newcomer wait for the end of
    // the walk.
    queue_->FreeCurrentCustomer([&called] { ++called; });
    EXPECT_EQ(queue_->Customers().size(), 2u);
    EXPECT_EQ(queue_->CurrentCustomer(), second.get());
    EXPECT_TRUE(NearPlace(At(0).localPosition(), Place(1)))
        << "the others wait for the next MoveLine";

    Tenths(5);
    ASSERT_TRUE(served);
    EXPECT_GT(served->transform().localPosition().x, OrderPosition.x);
    EXPECT_EQ(called, 0);
    // This makes 1.1 s in all, just past the end of the walk; at 0.5 s the customer was still on
    // its way and the callback had not run.
    Tenths(6);
    EXPECT_FALSE(served) << "destroyed at the end of its walk";
    EXPECT_EQ(called, 1);
    ASSERT_EQ(queue_->Customers().size(), 3u);
    // The newcomer has index 2 and stands at Place(3), one place behind its own, just as the
    // customers of a new line do. It too needs a MoveLine to step up.
    EXPECT_TRUE(NearPlace(At(2).localPosition(), Place(3)));
    EXPECT_TRUE(Facing(At(2), LineRotation));
}

TEST_F(CustomersQueueControllerTest, ARefusedCustomerTurnsFirstThenWalksAway) {
    SettledLine();
    const engine::Ref<CustomerController> refused(queue_->CurrentCustomer());
    int called = 0;
    queue_->FreeCurrentCustomerWithoutOrder([&called] { ++called; });
    EXPECT_EQ(queue_->Customers().size(), 2u);

    // The turn takes 0.4 s and the walk 1 s after it. At 0.3 s the customer has not moved yet, at
    // 0.5 s it has turned and set off, at 1.3 s it still exists and at 1.5 s it is gone.
    Tenths(3);
    EXPECT_TRUE(NearPlace(refused->transform().localPosition(), OrderPosition)) << "still turning";
    EXPECT_FALSE(Facing(refused->transform(), OrderRotation));
    Tenths(2);
    EXPECT_TRUE(Facing(refused->transform(), WalkAwayRotation));
    EXPECT_GT(refused->transform().localPosition().x, OrderPosition.x);
    Tenths(8);  // 1.3 s of the 0.4 s turn and the 1 s walk
    EXPECT_TRUE(refused);
    EXPECT_EQ(called, 0);
    Tenths(2);
    EXPECT_FALSE(refused);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(queue_->Customers().size(), 3u);
}

TEST_F(CustomersQueueControllerTest, EnsureNextCustomerKeepsAMatchAndReplacesTheRest) {
    struct Case {
        const char* name;
        CustomerType first;
        CustomerType wanted;
        bool kept;
    };
    const Case cases[] = {
        {"a vampire is horrible", CustomerType::Vampire, CustomerType::AnyHorrible, true},
        {"a boy is not", CustomerType::Boy, CustomerType::AnyHorrible, false},
        {"the exact type", CustomerType::Girl, CustomerType::Girl, true},
        {"another common type", CustomerType::Girl, CustomerType::Man, false},
    };
    // The cases share one queue, since InitEndlessQueue clears the line left by the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        queue_->InitEndlessQueue(2, c.first);
        queue_->MoveLine(0.0f);
        // After 0.2 s the front customer is in the middle of its walk, so a replacement has to
        // deal with a running movement as well as with the object.
        Tenths(2);
        const engine::Ref<CustomerController> before(queue_->CurrentCustomer());
        const engine::Ref<CustomerController> behind(queue_->Customers()[1].get());
        queue_->EnsureNextCustomer(c.wanted);
        Tenths(1);
        ASSERT_EQ(queue_->Customers().size(), 2u);
        // The customer behind must be the same object in each case, whether the front one was kept
        // or replaced.
        EXPECT_EQ(queue_->Customers()[1], behind);
        CustomerController* now = queue_->CurrentCustomer();
        ASSERT_NE(now, nullptr);
        EXPECT_TRUE(library_->IsCustomerTypeMatched(now->CustomerType(), c.wanted));
        if (c.kept) {
            EXPECT_EQ(now, before.get());
        } else {
            EXPECT_FALSE(before) << "the old customer and its walk are gone";
            // A replacement appears directly at the front place, not one place behind it, but it
            // still faces along the line and not in the order direction.
            EXPECT_TRUE(NearPlace(now->transform().localPosition(), Place(0)));
            EXPECT_TRUE(Facing(now->transform(), LineRotation));
        }
    }
}

TEST_F(CustomersQueueControllerTest, AMissingTemplateIsAnErrorAndMakesNobody) {
    engine::LogCapture log;
    queue_->InitEndlessQueue(2, CustomerType::Witch);
    // One error for each of the two customers asked for; the failure of the first does not stop
    // the attempt at the second.
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error,
                                  "Failed to find a prefab of customer with type 'Witch'"),
              2u);
    EXPECT_TRUE(queue_->Customers().empty());
    EXPECT_EQ(queue_->CurrentCustomer(), nullptr);

    // A replacement that cannot be made keeps the customer in place.
    queue_->InitEndlessQueue(1, CustomerType::Boy);
    CustomerController* boy = queue_->CurrentCustomer();
    // The new customer has to be made before the old one is removed, or a missing template would
    // leave a gap at the front.
    EXPECT_EQ(queue_->ReplaceCustomer(0, CustomerType::Witch), nullptr);
    EXPECT_EQ(queue_->CurrentCustomer(), boy);
}

TEST_F(CustomersQueueControllerTest, AnEmptyLineToleratesEveryCall) {
    int called = 0;
    queue_->MoveLine(0.0f);
    queue_->TeleportCurrentCustomerToCashBox();
    queue_->FreeCurrentCustomer([&called] { ++called; });
    queue_->FreeCurrentCustomerWithoutOrder([&called] { ++called; });
    // No frame has run since the calls, so with nobody to walk away the callbacks must have been
    // called at once.
    EXPECT_EQ(called, 2);
    EXPECT_TRUE(queue_->Customers().empty()) << "no line length was set, so nobody joins";

    // A line of length 0 stays empty as well; a replacement just past the end appends.
    queue_->InitEndlessQueue(0, CustomerType::AnyCommon);
    queue_->FreeCurrentCustomer([&called] { ++called; });
    EXPECT_TRUE(queue_->Customers().empty());
    // With an empty line, index 0 is just past the end, so the wanted customer is appended
    // although the line length is 0.
    queue_->EnsureNextCustomer(CustomerType::Man);
    ASSERT_NE(queue_->CurrentCustomer(), nullptr);
    EXPECT_EQ(queue_->CurrentCustomer()->CustomerType(), CustomerType::Man);

    engine::LogCapture log;
    // The line holds one customer, so index 1 would append, but index 3 would leave a gap. It is
    // refused with one error and a null result.
    EXPECT_EQ(queue_->ReplaceCustomer(3, CustomerType::Man), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(CustomersQueueControllerTest, TeleportAndForceClear) {
    SettledLine();
    // The shift counts from the order position: (1, 0, 0) + (0, 0, 2) gives (1, 0, 2).
    queue_->TeleportCurrentCustomerToCashBox();
    EXPECT_TRUE(NearPlace(At(0).localPosition(), OrderPosition + Vector3{0.0f, 0.0f, 2.0f}));

    // Starts movements again, so that the clear happens while some are pending.
    queue_->MoveLine(0.0f);
    // A copy of the handles, because the queue's own list is empty after the clear.
    std::vector<engine::Ref<CustomerController>> all = queue_->Customers();
    queue_->ForceClear();
    EXPECT_TRUE(queue_->Customers().empty());
    Tenths(1);
    for (const auto& customer : all) {
        EXPECT_FALSE(customer);
    }
}

TEST_F(CustomersQueueControllerTest, InitEndlessQueueReplacesAnEarlierLine) {
    queue_->InitEndlessQueue(3, CustomerType::AnyCommon);
    std::vector<engine::Ref<CustomerController>> earlier = queue_->Customers();
    queue_->InitEndlessQueue(2, CustomerType::AnyCommon);
    Tenths(1);
    EXPECT_EQ(queue_->Customers().size(), 2u);
    for (const auto& customer : earlier) {
        EXPECT_FALSE(customer);
    }
}

}  // namespace
