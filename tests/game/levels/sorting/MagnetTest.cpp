// The magnet of the sorting level: what a grab holds, how the cluster moves, shrinks and falls.

#include "game/levels/sorting/Magnet.h"
#include "game/levels/sorting/MagnetDragProcessor.h"

#include "game/shared/Layers.h"
#include "tests/engine/EngineFixture.h"
#include "tests/game/levels/sorting/FoodLevelTestKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace food_level_test {
namespace {

using engine::Vector3;

constexpr Vector3 DragPoint{0.0f, 9.0f, 0.0f};

// The processor is a plain member, so it outlives an engine restart inside a test, while the
// template pointers hold good just until SetUp runs again. A test that restarts the engine has to
// call Deinit first and fetch its items anew afterwards.
class MagnetTest : public FoodLevelFixture {
protected:
    void SetUp() override {
        FoodLevelFixture::SetUp();
        apple_ = &Template("Apple", 1);
        pear_ = &Template("Pear", 2);
    }

    // Deinit runs before the base teardown, so that the processor gives up its grabber first. Some
    // tests have called it already, which makes this a second call.
    void TearDown() override {
        processor_.Deinit();
        FoodLevelFixture::TearDown();
    }

    // Falling items, spread under the magnet's capsule, which reaches from 0.5 above to 4.5
    // below the grabber.
    std::vector<Item*> SpawnUnderMagnet(const Item& kind, int count, float z) {
        std::vector<Item*> items;
        for (int i = 0; i < count; ++i) {
            // The x shift matches the grabber, which stands beside the drag point and not on it.
            // Items go down in steps of 0.1 from 2.0 below: 15 of them end at 3.4 and 20 at 3.9,
            // inside the reach of 4.5. More than 26 would leave the capsule.
            const Vector3 at = DragPoint + Vector3{MagnetDragProcessor::GrabberShiftX,
                                                   -2.0f - 0.1f * static_cast<float>(i), z};
            Item& item = Spawn(kind, at);
            // Gravity has to be on from the start, since the tests tell a caught item by its
            // gravity having been switched off.
            item.Rigidbody()->SetUseGravity(true);
            items.push_back(&item);
        }
        return items;
    }

    // The order matters: Init provides the grabber, Move brings it to the items, and Grab then
    // starts the hold with the first item's kind.
    void StartGrab(Item& first) {
        processor_.Init();
        processor_.Move(DragPoint);
        processor_.Grab(*first.Rigidbody(), DragPoint, first.transform().position());
    }

    // Valid between Init and Deinit; outside that span there is no grabber to dereference.
    Magnet& Grabber() const { return *processor_.Grabber(); }

    Item* apple_ = nullptr;
    Item* pear_ = nullptr;
    MagnetDragProcessor processor_;
};

// The grabbed item comes on top of the setting, so 10 gives 11 held and 0 gives 1. With 15 apples
// in reach, it is the limit and not the supply that stops the count at 11.
TEST_F(MagnetTest, GrabHoldsOneMoreThanTheSettingOfTheGrabbedKindOnly) {
    struct Case {
        const char* name;
        int maxSortingGrab;
        std::size_t held;
    };
    const Case cases[] = {
        {"default setting", 10, 11},
        {"no extra items", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the world that the last pass, or the test's own start, has built. SetUp then makes
        // new templates, so the apples and pears below belong to this case alone.
        engine::Engine::Shutdown();
        SetUp();
        Configure("{\"_maxSortingGrab\": " + std::to_string(c.maxSortingGrab) + "}");
        const std::vector<Item*> apples = SpawnUnderMagnet(*apple_, 15, 0.0f);
        // Pears hang at the heights of the first three apples, a mere 0.05 aside, so their kind is
        // what keeps them out and not their place.
        const std::vector<Item*> pears = SpawnUnderMagnet(*pear_, 3, 0.05f);
        // Right kind, in reach and falling: the collected flag set below is the one thing that
        // speaks against catching it.
        Item& boxed = Spawn(*apple_, DragPoint + Vector3{0.7f, -1.0f, -0.05f});
        boxed.Rigidbody()->SetUseGravity(true);
        boxed.SetIsCollected(true);
        StartGrab(*apples.front());
        Steps(2);

        const std::vector<engine::Ref<Item>>& held = Grabber().AffectedItems();
        EXPECT_EQ(held.size(), c.held);
        EXPECT_EQ(Grabber().AffectedItemId(), apple_->Id());
        for (const engine::Ref<Item>& item : held) {
            EXPECT_EQ(item->Id(), apple_->Id()) << "another kind is never caught";
            EXPECT_NE(item.get(), &boxed) << "a collected item is not caught again";
        }
        // The grabbed item keeps its physics; the caught ones float on the collected layer.
        EXPECT_TRUE(apples.front()->Rigidbody()->useGravity());
        EXPECT_EQ(apples.front()->Layer(), Layers::Default);
        // Starts at 1 because the grabbed item sits at index 0 and follows other rules. With a
        // setting of 0 the loop has nothing to check.
        for (std::size_t i = 1; i < held.size(); ++i) {
            EXPECT_FALSE(held[i]->Rigidbody()->useGravity());
            EXPECT_EQ(held[i]->Layer(), Layers::CollectedItems);
        }
        processor_.Deinit();
    }
}

TEST_F(MagnetTest, ProcessorMovesTheGrabberBesideTheDragPointAndReleasesOnFree) {
    StartGrab(*SpawnUnderMagnet(*apple_, 1, 0.0f).front());
    ASSERT_NE(processor_.Grabber(), nullptr);
    EXPECT_EQ(Grabber().gameObject().name(), MagnetDragProcessor::GrabberName);
    EXPECT_TRUE(Grabber().Collider()->enabled());
    EXPECT_TRUE(Grabber().Collider()->isTrigger());
    processor_.Move({1.0f, 9.0f, 2.0f});
    // Just x is shifted: 1.0 becomes 1.7, while height and depth follow the drag point.
    EXPECT_TRUE(engine::test::Near(Grabber().transform().position(), {1.7f, 9.0f, 2.0f}));

    // Free empties the hold and turns the collider off, but the grabber itself stays for the next
    // grab until Deinit.
    processor_.Free();
    EXPECT_TRUE(Grabber().AffectedItems().empty());
    EXPECT_TRUE(Grabber().AffectedItemId().isEmpty());
    EXPECT_FALSE(Grabber().Collider()->enabled());

    // Replaced by another processor: the grabber goes.
    const engine::Ref<Magnet> grabber(&Grabber());
    processor_.Deinit();
    // The removal shows after a step, and the reference then reads as null.
    Steps(1);
    EXPECT_EQ(grabber.get(), nullptr);
}

TEST_F(MagnetTest, CaughtItemCloseAFifthOfTheWayEachStep) {
    // At 0.5 and 4.0 below the grabber both apples are within the capsule, and the lower one has a
    // long way to travel, so the pull is easy to measure.
    Item& grabbed = Spawn(*apple_, DragPoint + Vector3{0.7f, -0.5f, 0.0f});
    grabbed.Rigidbody()->SetUseGravity(true);
    Item& caught = Spawn(*apple_, DragPoint + Vector3{0.7f, -4.0f, 0.0f});
    caught.Rigidbody()->SetUseGravity(true);
    StartGrab(grabbed);
    Steps(1);
    ASSERT_EQ(Grabber().AffectedItems().size(), 2u);
    // A pull places the body and keeps its velocity: at rest, only the pull moves it.
    caught.Rigidbody()->SetVelocity(Vector3::zero());
    const Vector3 magnet = Grabber().transform().position();
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        // Read anew in each pass, because the pull takes its share of the gap that is left, not of
        // the first one. With a share of 0.2, a gap of 4.0 shrinks to 3.2, then 2.56, then 2.048.
        const Vector3 before = caught.Rigidbody()->position();
        Steps(1);
        EXPECT_TRUE(engine::test::Near(caught.Rigidbody()->position(),
                                       before + (magnet - before) * Magnet::Force, 1e-3f));
    }
}

TEST_F(MagnetTest, LargeClusterShrinksAndRegainsItsSizeWhenFreed) {
    // The limit must exceed the 20 apples, or part of them would stay outside the cluster.
    Configure("{\"_maxSortingGrab\": 30}");
    const std::vector<Item*> apples = SpawnUnderMagnet(*apple_, 20, 0.0f);
    StartGrab(*apples.front());
    Steps(1);
    ASSERT_EQ(Grabber().AffectedItems().size(), 20u);
    Item& caught = *apples.back();
    // Twenty held: the cluster shrinks towards 0.6 of the size the magnet first met.
    Steps(30);
    EXPECT_NEAR(caught.transform().localScale().x, Magnet::MinGrabScale, 1e-3f);

    processor_.Free();
    for (Item* item : apples) {
        EXPECT_TRUE(item->Rigidbody()->useGravity());
        EXPECT_EQ(item->Layer(), Layers::Default);
    }
    // The cast cuts off a fraction of a step, and the 2 added make up for it with one to spare: a
    // quotient of 12.5 gives 12, then 14 steps.
    Steps(static_cast<int>(Magnet::ReleaseScaleTime / Dt) + 2);
    EXPECT_NEAR(caught.transform().localScale().x, 1.0f, 1e-4f) << "back to full size";
}

}  // namespace
}  // namespace food_level_test
