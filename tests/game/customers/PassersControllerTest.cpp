/*
 * Walks passers along ways in stepped engine time and checks how they are pooled, timed, scaled
 * and put away. The fixture places a controller in the scene; a test gives it templates and ways
 * and calls Play, or skips the cycle and calls GetCustomer or a way's Move directly. Time moves on
 * only when a test steps the engine, here in frames of 0.25 s, so waits are counted in frames: 4
 * frames make one second.
 */
#include "game/customers/PassersController.h"

#include "game/customers/PassersLinearWay.h"
#include "tests/game/customers/CustomerTestKit.h"

#include "engine/core/Instantiate.h"
#include "engine/scene/Find.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using customer_test::MakeTemplate;
using engine::Vector3;

bool Near(Vector3 a, Vector3 b) {
    // Positions are built up from many frame steps, so they are compared within 0.0001 units and
    // not for equality.
    return Vector3::Distance(a, b) < 1e-4f;
}

class PassersControllerTest : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        passers_ = &engine::GameObject::Create("Passers")->AddComponent<PassersController>();
    }

    // A way from (-half, 0, 0) to (half, 0, 0) in its own space.
    PassersLinearWay& MakeWay(const std::string& name, float half = 4.0f) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create(name);
        // Set off the origin on purpose: a passer placed in world space instead of the way's own
        // space would miss the expected local positions by 10 units.
        object->transform().SetPosition({0.0f, 0.0f, 10.0f});
        PassersLinearWay& way = object->AddComponent<PassersLinearWay>();
        way.SetLeftPoint(&customer_test::Child(object->transform(), "Left", {-half, 0.0f, 0.0f}));
        way.SetRigthPoint(&customer_test::Child(object->transform(), "Right", {half, 0.0f, 0.0f}));
        return way;
    }

    // A passer released to the pool is inactive, so the default count leaves it out and
    // includeInactive counts it too.
    static int LiveCustomers(bool includeInactive = false) {
        return static_cast<int>(engine::FindAll<CustomerController>(includeInactive).size());
    }

    PassersController* passers_ = nullptr;
};

TEST_F(PassersControllerTest, TwoWaysShareTheTemplatesPooledPair) {
    passers_->SetCustomers({&MakeTemplate(CustomerType::Boy, "Passer")});
    passers_->SetWays({&MakeWay("Way0"), &MakeWay("Way1")});
    passers_->Play();
    int most = 0;
    for (int frame = 0; frame < 240; ++frame) {  // a minute of quarter-second frames
        engine::Engine::Step(0.25);
        // Keeps the peak and not the last count, so a third passer that came and went within the
        // minute would still be noticed. Inactive ones count because pooled passers rest in that
        // state.
        most = std::max(most, LiveCustomers(true));
    }
    EXPECT_EQ(most, 2) << "no third instance";
    ASSERT_EQ(passers_->Pool().size(), 2u);
    EXPECT_TRUE(passers_->Pool()[0].customer);
    EXPECT_TRUE(passers_->Pool()[1].customer);
}

TEST_F(PassersControllerTest, PoolSlotsAreReusedAndExtraPassersDestroyed) {
    passers_->SetCustomers(
        {&MakeTemplate(CustomerType::Boy, "A"), &MakeTemplate(CustomerType::Girl, "B")});
    // Each template has two neighbouring slots, so template 1 uses slots 2 and 3 while slots 0 and
    // 1 of template 0 stay empty.
    CustomerController* first = passers_->GetCustomer(1);
    CustomerController* second = passers_->GetCustomer(1);
    // Both slots of template 1 are taken by now, so this passer is made outside the pool and the
    // pool's size does not grow.
    CustomerController* extra = passers_->GetCustomer(1);
    ASSERT_EQ(passers_->Pool().size(), 4u) << "two slots per template, made on first use";
    EXPECT_EQ(passers_->Pool()[2].customer.get(), first);
    EXPECT_EQ(passers_->Pool()[3].customer.get(), second);
    EXPECT_FALSE(passers_->Pool()[0].customer);
    EXPECT_EQ(extra->CustomerType(), CustomerType::Girl);

    // The reference turns false once its object is destroyed, whereas the raw pointer would dangle
    // and could not be tested.
    const engine::Ref<CustomerController> extraRef(extra);
    passers_->ReleaseCustomer(*extra);
    passers_->ReleaseCustomer(*first);
    engine::Engine::Step(0.25);
    EXPECT_FALSE(extraRef);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_FALSE(passers_->Pool()[2].inUse);

    EXPECT_EQ(passers_->GetCustomer(1), first) << "the free slot is reused";
    EXPECT_TRUE(first->gameObject().activeSelf());
    // There are only templates 0 and 1, so an index past them yields null.
    EXPECT_EQ(passers_->GetCustomer(5), nullptr);
}

// The way is 8 units long and the speed is 1, so the walk ends 1 + 8 = 9 s after Move, which is 36
// frames. The checks fall at frames 4, 20, 35 and 37, close on either side of the arrival.
TEST_F(PassersControllerTest, AWayOfEightUnitsTakesEightSecondsAfterItsPause) {
    PassersLinearWay& way = MakeWay("Way");
    CustomerController* passer = engine::Instantiate(MakeTemplate(CustomerType::Man, "Passer"));
    passer->transform().SetParent(&way.transform(), false);
    int arrived = 0;
    way.Move(*passer, 1.0f, [&arrived, passer](CustomerController& back) {
        EXPECT_EQ(&back, passer);
        ++arrived;
    });
    EXPECT_TRUE(way.IsPlaying());
    const Vector3 start = passer->transform().localPosition();
    // Either end may be the start, so both are accepted. The rest of the test builds on this
    // position, hence the assertion that stops it.
    ASSERT_TRUE(Near(start, {-4.0f, 0.0f, 0.0f}) || Near(start, {4.0f, 0.0f, 0.0f}));
    // The ends mirror each other about the way's origin, so negating one gives the other.
    const Vector3 end = -start;
    // It looks along the way.
    EXPECT_TRUE(
        Near(passer->transform().forward(), end.x > 0.0f ? Vector3::right() : Vector3::left()));

    // A second passer on the busy way comes straight back.
    int bounced = 0;
    CustomerController* other = engine::Instantiate(MakeTemplate(CustomerType::Girl, "Other"));
    way.Move(*other, 1.0f, [&bounced](CustomerController&) { ++bounced; });
    EXPECT_EQ(bounced, 1);

    engine::Engine::RunFrames(4, 0.25);  // the 1 s pause
    EXPECT_TRUE(Near(passer->transform().localPosition(), start));
    engine::Engine::RunFrames(16, 0.25);
    EXPECT_TRUE(Near(passer->transform().localPosition(), {0.0f, 0.0f, 0.0f})) << "halfway at 5 s";
    // Frame 35 is 8.75 s, a quarter second short of the end.
    engine::Engine::RunFrames(15, 0.25);
    EXPECT_EQ(arrived, 0);
    engine::Engine::RunFrames(2, 0.25);
    EXPECT_TRUE(Near(passer->transform().localPosition(), end));
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(way.IsPlaying());
}

TEST_F(PassersControllerTest, AWayThatCannotWalkHandsThePasserBackAtOnce) {
    struct Case {
        const char* name;
        bool active;
        bool points;
    };
    // Each case breaks one condition and keeps the other, so neither check can hide behind the
    // other.
    const Case cases[] = {{"inactive way", false, true}, {"way without end points", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PassersLinearWay& way = MakeWay(c.name);
        if (!c.points) {
            // Losing one of the two end points is enough to make the way unusable.
            way.SetLeftPoint(nullptr);
        }
        way.gameObject().SetActive(c.active);
        CustomerController* passer = engine::Instantiate(MakeTemplate(CustomerType::Man, "Passer"));
        int back = 0;
        way.Move(*passer, 1.0f, [&back](CustomerController&) { ++back; });
        // No frame is stepped after Move, so the callback must have run inside the call.
        EXPECT_EQ(back, 1);
        EXPECT_FALSE(way.IsPlaying());
    }
}

TEST_F(PassersControllerTest, PassersAreScaledAndWalkFasterWithTheirScale) {
    passers_->SetCustomers({&MakeTemplate(CustomerType::Boy, "Passer")});
    PassersLinearWay& way = MakeWay("Way");
    passers_->SetWays({&way});
    // The speed of 2 is multiplied by the scale of 2, so the passer covers the 8 units at speed 4
    // in 2 s.
    passers_->SetCustomersSpeed(2.0f);
    passers_->SetCustomersScale(2.0f);
    passers_->Play();  // the first way is served inside the call
    ASSERT_TRUE(way.IsPlaying());
    CustomerController* passer = passers_->Pool()[0].customer.get();
    ASSERT_NE(passer, nullptr);
    EXPECT_EQ(passer->transform().parent(), &way.transform());
    EXPECT_TRUE(Near(passer->transform().localScale(), {2.0f, 2.0f, 2.0f}));
    // Without this the running cycle could send a new passer down the freed way and IsPlaying
    // would be true again below.
    passers_->Stop();
    // Speed 4: 1 s pause, 2 s walk, then the check in the next frame.
    engine::Engine::RunFrames(13, 0.25);
    EXPECT_FALSE(way.IsPlaying());
    EXPECT_FALSE(passer->gameObject().activeSelf()) << "released to the pool";
}

TEST_F(PassersControllerTest, StopEndsTheCycleAtItsNextTickAndPlayKeepsOne) {
    passers_->SetCustomers({&MakeTemplate(CustomerType::Boy, "Passer")});
    PassersLinearWay& way = MakeWay("Way");
    passers_->SetWays({&way});
    passers_->Play();
    EXPECT_TRUE(passers_->IsCycleRunning());
    // Stop takes effect only at the cycle's next tick. No frame passes before the second Play, so
    // the old cycle carries on and no second one is started beside it.
    passers_->Stop();
    passers_->Play();
    EXPECT_TRUE(passers_->IsCycleRunning());
    EXPECT_EQ(LiveCustomers(), 1) << "Play on a running cycle served no way";

    passers_->Stop();
    engine::Engine::RunFrames(13, 0.25);  // longer than the longest wait
    EXPECT_FALSE(passers_->IsCycleRunning());
    EXPECT_TRUE(way.IsPlaying()) << "stopping does not cut the walk short";
    // With the 13 frames before, this makes 37 frames or 9.25 s, by which time the walk must be
    // over.
    engine::Engine::RunFrames(24, 0.25);
    EXPECT_FALSE(way.IsPlaying());
    EXPECT_EQ(LiveCustomers(), 0) << "the pooled passer was put away";
    passers_->Play();
    EXPECT_TRUE(passers_->IsCycleRunning());
}

// The first Play has neither ways nor templates, the second has a way but still no template. Each
// of them must leave the cycle unstarted.
TEST_F(PassersControllerTest, NoWaysOrNoTemplatesDoNothing) {
    passers_->Play();
    EXPECT_FALSE(passers_->IsCycleRunning());
    passers_->SetWays({&MakeWay("Way")});
    passers_->Play();
    EXPECT_FALSE(passers_->IsCycleRunning());
    EXPECT_EQ(passers_->GetRandomCustomer(), nullptr);
    engine::Engine::RunFrames(4, 0.25);
    EXPECT_EQ(LiveCustomers(), 0);
}

}  // namespace
