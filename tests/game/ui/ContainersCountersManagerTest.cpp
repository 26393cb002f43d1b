/*
 * Checks the manager that shows customers' wanted items as counters. Init picks the container
 * linked to a UI type and builds counters from the item samples of the boxes; Show and Hide
 * animate them, and collecting into a box moves its counters on. Hide works on a delay: counters
 * leave one after another, then the container is destroyed and the callbacks run. Several tests
 * therefore follow a timeline and check just before and just after a computed moment. The
 * container types differ in how samples become counters and in which counter a collected item
 * credits.
 */
#include "game/ui/ContainersCountersManager.h"

#include "game/ui/CombinedCountersContainer.h"
#include "game/ui/ContainerBackground.h"
#include "game/ui/IconTargetCounter.h"
#include "game/ui/JointedCountersContainer.h"
#include "game/ui/QuantityTargetCounter.h"
#include "game/ui/SingleCountersContainer.h"
#include "game/ui/SingleTargetContainer.h"

#include "tests/game/ui/HudTestKit.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Ref;

class ContainersCountersManagerTest : public hud_test::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        apple = &Template("Apple", 1);
        pear = &Template("Pear", 2);
    }

    // Fetches a counter by position and checks that it has the expected type. The index is
    // bounds-checked by at(), which throws when there are fewer counters than the test assumes.
    template <class TCounter>
    static TCounter& CounterAt(const CountersContainerBase& container, int index) {
        auto* counter = dynamic_cast<TCounter*>(
            container.CountersContainers().at(static_cast<std::size_t>(index)).get());
        EXPECT_NE(counter, nullptr);
        return *counter;
    }

    Item* apple = nullptr;
    Item* pear = nullptr;
};

// Three samples give two counters, because the equal apples are merged into one with a total of 2.
// Each collected item must credit only the counter showing that item.
TEST_F(ContainersCountersManagerTest, CombinedContainerGroupsEqualSamplesAndCreditsEachItsOwn) {
    struct Case {
        const char* name;
        bool showQuantity;
        bool pearQuantityVisible;
    };
    const Case cases[] = {
        {"quantities shown", true, true},
        {"single quantities hidden", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& container =
            ContainerTemplate<CombinedCountersContainer>(CounterTemplate<IconTargetCounter>());
        // Turning quantities off hides only a count of one. The apples, with a total of 2, keep
        // their number in both rows.
        container.SetShowCountersQuantity(c.showQuantity);
        ContainersCountersManager& host = Host({{UIContainerType::Combined, &container}});
        TargetBox& box = BoxWanting({apple, apple, pear});

        host.Init(UIContainerType::Combined, Boxes({&box}));
        host.Show(0.0f, false);
        const CountersContainerBase* active = host.ActiveCountersContainer();
        ASSERT_NE(active, nullptr);
        ASSERT_EQ(active->CountersContainers().size(), 2u);
        auto& apples = CounterAt<IconTargetCounter>(*active, 0);
        auto& pears = CounterAt<IconTargetCounter>(*active, 1);
        EXPECT_EQ(apples.Total(), 2);
        EXPECT_EQ(pears.Total(), 1);
        EXPECT_TRUE(apples.Item()->Equals(apple));
        EXPECT_TRUE(pears.Item()->Equals(pear));
        EXPECT_NE(apples.Item(), apple) << "the counter shows a UI copy, not the catalogue item";
        EXPECT_TRUE(apples.IsQuantityVisible());
        EXPECT_EQ(pears.IsQuantityVisible(), c.pearQuantityVisible);
        EXPECT_EQ(apples.Text()->text(), "2");

        Collect(box, *pear);
        EXPECT_EQ(pears.Current(), 1);
        EXPECT_TRUE(pears.IsComplete());
        EXPECT_EQ(apples.Current(), 0);
        Collect(box, *apple);
        EXPECT_EQ(apples.Current(), 1);
        // The label shows what is left, not what was collected: 2 - 1 = 1.
        EXPECT_EQ(apples.Text()->text(), "1");
        EXPECT_EQ(pears.Current(), 1);
    }
}

// The result is two parallel lists, one of items and one of counts. Pears come first because a
// pear is seen first, and the two later pears raise its count instead of adding entries.
TEST_F(ContainersCountersManagerTest, CombineTargetAllItemsCountsByIdInFirstAppearanceOrder) {
    std::vector<Ref<Item>> items;
    std::vector<int> counts;
    CombinedCountersContainer::CombineTargetAllItems({pear, apple, pear, pear}, items, counts);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].get(), pear);
    EXPECT_EQ(items[1].get(), apple);
    EXPECT_EQ(counts, (std::vector<int>{3, 1}));
}

// Here equal samples are not merged: two apples make two counters of one each. Both match a
// collected apple, so only the first still open may take it, or one apple would complete the whole
// order.
TEST_F(ContainersCountersManagerTest, SingleContainerCreditsOnlyTheFirstOpenCounter) {
    auto& container =
        ContainerTemplate<SingleCountersContainer>(CounterTemplate<SingleTargetContainer>());
    ContainersCountersManager& host = Host({{UIContainerType::Single, &container}});
    TargetBox& box = BoxWanting({apple, apple});
    host.Init(UIContainerType::Single, Boxes({&box}));
    host.Show(0.0f, false);
    const CountersContainerBase& active = *host.ActiveCountersContainer();
    ASSERT_EQ(active.CountersContainers().size(), 2u);
    auto& first = CounterAt<SingleTargetContainer>(active, 0);
    auto& second = CounterAt<SingleTargetContainer>(active, 1);
    EXPECT_FALSE(first.IsQuantityVisible());
    EXPECT_FALSE(second.IsQuantityVisible());

    Collect(box, *apple);
    EXPECT_TRUE(first.IsComplete());
    EXPECT_FALSE(second.IsComplete());
    Collect(box, *apple);
    EXPECT_TRUE(second.IsComplete());
}

TEST_F(ContainersCountersManagerTest, JointedCounterSitsOverItsBoxAndStartsAtWhatTheBoxHolds) {
    auto& container =
        ContainerTemplate<JointedCountersContainer>(CounterTemplate<IconTargetCounter>());
    ContainersCountersManager& host = Host({{UIContainerType::Jointed, &container}});
    // The counter's place is the box position plus its offset: (3, 1, 0) + (0, 2, 0.5) = (3, 3,
    // 0.5), of which z is then dropped.
    TargetBox& box = BoxWanting({apple, apple, apple}, {3.0f, 1.0f, 0.0f});
    box.SetCounterOffset({0.0f, 2.0f, 0.5f});
    // Collected before Init, so no counter is there to hear it. The counter has to read the box's
    // current contents, which gives 1 of 3 and a label of 2.
    Collect(box, *apple);

    host.Init(UIContainerType::Jointed, Boxes({&box}));
    auto& counter = CounterAt<IconTargetCounter>(*host.ActiveCountersContainer(), 0);
    // No cameras in this scene: the world point is used as it is, flattened to z 0.
    const engine::Vector3 position = counter.transform().localPosition();
    EXPECT_FLOAT_EQ(position.x, 3.0f);
    EXPECT_FLOAT_EQ(position.y, 3.0f);
    EXPECT_FLOAT_EQ(position.z, 0.0f);
    EXPECT_EQ(counter.Total(), 3);
    EXPECT_EQ(counter.Current(), 1);
    EXPECT_EQ(counter.Text()->text(), "2");

    Collect(box, *pear);
    EXPECT_EQ(counter.Current(), 1) << "a pear is not the counter's item";
    Collect(box, *apple);
    EXPECT_EQ(counter.Current(), 2);
    EXPECT_EQ(counter.Text()->text(), "1");
}

TEST_F(ContainersCountersManagerTest, QuantityCounterPastItsTotalCompletesOnce) {
    auto& counterTemplate = CounterTemplate<QuantityTargetCounter>();
    QuantityTargetCounter& counter = *engine::Instantiate(counterTemplate);
    TargetBox& box = BoxWanting({apple, pear});
    // The box form listens; the item form sets the total, as the icon counters chain them.
    counter.InitWith(box, apple, 1, 0);
    counter.InitWith(apple, 1, 0);
    // Counts how often the counter reports itself hidden. A second item past the total must not
    // start the hide again.
    int hid = 0;
    counter.Hid.Subscribe([&hid](TargetCounterBase*) { ++hid; });
    EXPECT_EQ(counter.Text()->text(), "1");

    // A plain quantity counter counts every item of its box, wanted or not.
    Collect(box, *pear);
    Collect(box, *pear);
    EXPECT_EQ(counter.Current(), 2);
    EXPECT_TRUE(counter.IsComplete());
    EXPECT_EQ(counter.Text()->text(), "1") << "at zero the label keeps its last number";
    Advance(1.0f);
    EXPECT_EQ(hid, 1);
}

TEST_F(ContainersCountersManagerTest, IconCounterThatStaysShowsItsCheckMark) {
    auto& counterTemplate = CounterTemplate<IconTargetCounter>();
    // Set on the counter template before the container is built from it, so the counter made by
    // Init carries the setting.
    counterTemplate.SetHideOnComplete(false);
    auto& container = ContainerTemplate<CombinedCountersContainer>(counterTemplate);
    ContainersCountersManager& host = Host({{UIContainerType::Combined, &container}});
    TargetBox& box = BoxWanting({apple});
    host.Init(UIContainerType::Combined, Boxes({&box}));
    host.Show(0.0f, false);
    // Lets the show animation finish, so the alpha and scale checked later come from completing
    // the counter.
    Advance(1.0f);
    auto& counter = CounterAt<IconTargetCounter>(*host.ActiveCountersContainer(), 0);
    int hid = 0;
    counter.Hid.Subscribe([&hid](TargetCounterBase*) { ++hid; });
    EXPECT_FLOAT_EQ(counter.CheckMark()->color().a, 0.0f);

    // A completed counter that stays swaps its number for the check mark: the text group fades out
    // and goes inactive, while the counter's own object stays active and Hid is not raised.
    Collect(box, *apple);
    Advance(1.0f);
    EXPECT_EQ(hid, 0);
    EXPECT_TRUE(counter.gameObject().activeSelf());
    EXPECT_FALSE(counter.TextGroup()->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(counter.TextGroup()->alpha(), 0.0f);
    // The fade ends within float error of 1.
    EXPECT_NEAR(counter.CheckMark()->color().a, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(counter.CheckMark()->transform().localScale().x, 1.0f);
}

// The two rows differ in the flag given to Show and Hide. With it set, the backdrop must stay as
// it is for the next stage; without it, the backdrop takes one more 0.1 s place in the stagger
// after the last counter, which moves the removal from 1.2 to 1.3.
TEST_F(ContainersCountersManagerTest, HideStaggersCountersThenBackgroundAndCallsBackAfterDestroy) {
    struct Case {
        const char* name;
        bool reinit;
        bool backgroundHides;
    };
    const Case cases[] = {
        {"end of part", false, true},
        {"stage change keeps the backdrop", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& container =
            ContainerTemplate<JointedCountersContainer>(CounterTemplate<IconTargetCounter>(), true);
        ContainersCountersManager& host = Host({{UIContainerType::Jointed, &container}});
        TargetBox& a = BoxWanting({apple}, {}, 901);
        TargetBox& b = BoxWanting({pear}, {}, 902);
        TargetBox& d = BoxWanting({apple}, {}, 903);
        host.Init(UIContainerType::Jointed, Boxes({&a, &b, &d}));
        host.Show(0.0f, c.reinit);
        Advance(1.0f);
        // Held across the removal so the test can see it happen: the reference reads as null once
        // the container is destroyed.
        const Ref<CountersContainerBase> active(host.ActiveCountersContainer());
        auto* withBackground = dynamic_cast<CountersContainerWithBackground*>(active.get());
        ASSERT_NE(withBackground, nullptr);
        ContainerBackground* background = withBackground->Background();
        ASSERT_NE(background, nullptr);
        // Taken after the show animation has ended, as the level the backdrop must either keep or
        // fall below.
        const float backgroundAlpha = background->Group()->alpha();
        std::vector<int> hidOrder;
        for (int i = 0; i < 3; ++i) {
            // The position i is captured by value, so each handler records its own number and
            // hidOrder shows the order in which the counters finished.
            CounterAt<TargetCounterBase>(*active, i)
                .Hid.Subscribe([&hidOrder, i](TargetCounterBase*) { hidOrder.push_back(i); });
        }
        int calls = 0;

        host.Hide(0.5f, c.reinit, [&calls] { ++calls; });
        // Counters start hiding at 0.6, 0.7 and 0.8 and each takes 0.4; the container goes 0.4
        // after the last hide began: at 1.3 with the backdrop (0.9), at 1.2 without.
        const float destroyAt = c.backgroundHides ? 1.3f : 1.2f;
        float elapsed = 0.0f;
        // Moves to an absolute time after the hide, so the checkpoints below can be read straight
        // against the schedule above.
        auto until = [&elapsed](float t) {
            Advance(t - elapsed);
            elapsed = t;
        };
        // The first counter starts at 0.6 and ends at 1.0, the second ends at 1.1. Checking 0.04 s
        // after each end keeps clear of step rounding.
        until(1.04f);
        EXPECT_EQ(hidOrder, (std::vector<int>{0}));
        until(1.14f);
        EXPECT_EQ(hidOrder, (std::vector<int>{0, 1}));
        // Just before the removal no callback may have run. The third counter ends at 1.2, so it
        // has finished at 1.26 in the first row but not yet at 1.16 in the second, which is why
        // its place is checked only with the backdrop hiding.
        until(destroyAt - 0.04f);
        EXPECT_EQ(calls, 0);
        EXPECT_NE(active.get(), nullptr);
        if (c.backgroundHides) {
            EXPECT_EQ(hidOrder, (std::vector<int>{0, 1, 2}));
            EXPECT_LT(background->Group()->alpha(), backgroundAlpha);
        } else {
            EXPECT_FLOAT_EQ(background->Group()->alpha(), backgroundAlpha);
        }
        until(destroyAt + 0.04f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(active.get(), nullptr);
        EXPECT_EQ(host.ActiveCountersContainer(), nullptr);
    }
}

// The second request neither restarts the delay nor gets a removal of its own. Its callback joins
// the first one and both run at 1.0 s, in the order they were added.
TEST_F(ContainersCountersManagerTest, SecondHideOfTheSameContainerCallsBackWithTheFirst) {
    auto& container =
        ContainerTemplate<JointedCountersContainer>(CounterTemplate<IconTargetCounter>());
    ContainersCountersManager& host = Host({{UIContainerType::Jointed, &container}});
    TargetBox& box = BoxWanting({apple});
    host.Init(UIContainerType::Jointed, Boxes({&box}));
    host.Show(0.0f, false);
    std::vector<std::string> calls;
    host.Hide(0.5f, false, [&calls] { calls.push_back("part ended"); });
    Advance(0.2f);
    host.Hide(0.5f, false, [&calls] { calls.push_back("map opened"); });
    // One counter: removed 0.5 + 0.1 + 0.4 after the first hide.
    Advance(0.76f);
    EXPECT_TRUE(calls.empty());
    Advance(0.08f);
    EXPECT_EQ(calls, (std::vector<std::string>{"part ended", "map opened"}));
    EXPECT_EQ(host.ActiveCountersContainer(), nullptr);
}

// Two containers await removal at the same time, the old one at 1.0 s and the new one at 1.4. Each
// removal may run only its own callbacks, and removing the old container must not clear the
// manager's active one, which by then is the new one.
TEST_F(ContainersCountersManagerTest, OldContainerRemovalKeepsTheNewOneActiveAndItsCallbacks) {
    auto& container =
        ContainerTemplate<JointedCountersContainer>(CounterTemplate<IconTargetCounter>());
    ContainersCountersManager& host = Host({{UIContainerType::Jointed, &container}});
    TargetBox& box = BoxWanting({apple});
    host.Init(UIContainerType::Jointed, Boxes({&box}));
    // Kept because the manager's active container changes with the second Init, after which the
    // old one can no longer be reached through it.
    const Ref<CountersContainerBase> old(host.ActiveCountersContainer());
    std::vector<std::string> calls;
    // One counter: the old container goes 0.5 + 0.1 + 0.4 after this hide.
    host.Hide(0.5f, true, [&calls] { calls.push_back("old gone"); });
    Advance(0.2f);
    // A stage change builds the next container before the old one is removed; it starts
    // hiding too, later, so both removals are pending at once.
    host.Init(UIContainerType::Jointed, Boxes({&box}));
    host.Show(0.0f, true);
    const Ref<CountersContainerBase> next(host.ActiveCountersContainer());
    ASSERT_NE(next.get(), nullptr);
    ASSERT_NE(next.get(), old.get());
    Advance(0.2f);
    // Called at 0.4 s, so the new container goes at 0.4 + 0.5 + 0.1 + 0.4 = 1.4.
    host.Hide(0.5f, false, [&calls] { calls.push_back("new gone"); });

    Advance(0.64f);  // 1.04 s: the old container's removal has run
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"old gone"}));
    EXPECT_EQ(host.ActiveCountersContainer(), next.get());
    ASSERT_NE(next.get(), nullptr);

    Advance(0.4f);  // 1.44 s: the new one goes at 1.4
    EXPECT_EQ(calls, (std::vector<std::string>{"old gone", "new gone"}));
    EXPECT_EQ(next.get(), nullptr);
    EXPECT_EQ(host.ActiveCountersContainer(), nullptr);
}

// A box without samples is skipped with one log line and does not stop the others. Counter
// positions then no longer match box positions: the only counter, at 0, belongs to the second box.
TEST_F(ContainersCountersManagerTest, JointedBoxWithoutSamplesLogsAndGetsNoCounter) {
    auto& container =
        ContainerTemplate<JointedCountersContainer>(CounterTemplate<IconTargetCounter>());
    ContainersCountersManager& host = Host({{UIContainerType::Jointed, &container}});
    TargetBox& empty = BoxWanting({}, {}, 901);
    TargetBox& full = BoxWanting({pear}, {}, 902);
    const engine::LogCapture log;

    host.Init(UIContainerType::Jointed, Boxes({&empty, &full}));
    const CountersContainerBase* active = host.ActiveCountersContainer();
    ASSERT_NE(active, nullptr);
    ASSERT_EQ(active->CountersContainers().size(), 1u);
    auto& counter = CounterAt<IconTargetCounter>(*active, 0);
    ASSERT_NE(counter.Item(), nullptr);
    EXPECT_TRUE(counter.Item()->Equals(pear));
    EXPECT_EQ(counter.Total(), 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("has no item samples"), std::string::npos);

    // Showing, collecting into the empty box and hiding all go on without it.
    host.Show(0.0f, false);
    // The item is a pear, just what the remaining counter shows, but it goes into the other box.
    // The count must stay at 0, because a counter follows its own box and not just the item.
    Collect(empty, *pear);
    EXPECT_EQ(counter.Current(), 0);
    int calls = 0;
    host.Hide(0.0f, false, [&calls] { ++calls; });
    // With no delay, the single counter's container goes after 0.1 + 0.4 = 0.5 s, so one second is
    // enough.
    Advance(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(host.ActiveCountersContainer(), nullptr);
}

TEST_F(ContainersCountersManagerTest, DeinitedCountersStopListening) {
    auto& container =
        ContainerTemplate<SingleCountersContainer>(CounterTemplate<SingleTargetContainer>());
    ContainersCountersManager& host = Host({{UIContainerType::Single, &container}});
    TargetBox& box = BoxWanting({apple, apple});
    host.Init(UIContainerType::Single, Boxes({&box}));
    auto& first = CounterAt<SingleTargetContainer>(*host.ActiveCountersContainer(), 0);

    // Deinit only cuts the counters off from their boxes. The container stays alive and active, so
    // removing it still takes a Hide.
    host.Deinit();
    Collect(box, *apple);
    EXPECT_EQ(first.Current(), 0);
    EXPECT_NE(host.ActiveCountersContainer(), nullptr) << "deinit destroys nothing";
}

// Only Jointed is linked, so asking for Drinks logs one line and leaves no active container.
TEST_F(ContainersCountersManagerTest, TypeWithoutLinkBuildsNothingAndHideCallsBackAtOnce) {
    auto& container =
        ContainerTemplate<JointedCountersContainer>(CounterTemplate<IconTargetCounter>());
    ContainersCountersManager& host = Host({{UIContainerType::Jointed, &container}});
    TargetBox& box = BoxWanting({apple});
    const engine::LogCapture log;

    host.Init(UIContainerType::Drinks, Boxes({&box}));
    EXPECT_EQ(host.ActiveCountersContainer(), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("no counters container for Drinks"), std::string::npos);
    int calls = 0;
    // There is nothing to animate, so the callback runs inside the call despite the 0.5 s delay.
    // The check follows without advancing time, and a caller waiting for the callback is not left
    // hanging.
    host.Hide(0.5f, false, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
}

}  // namespace
