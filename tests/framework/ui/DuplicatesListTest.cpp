/*
 * Checks a list that grows by cloning its first item and shrinks by destroying the surplus. Each
 * test builds the list under an inactive root, calls the set-up with a total and a callback, and
 * compares the callback order, the item count and the active states. Destruction is checked only
 * after an engine frame, through references that turn empty when their object dies.
 */
#include "framework/ui/DuplicatesList.h"

#include "tests/framework/FrameworkFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace PlexaTools::UI {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

/// One entry of the list under test.
class Entry : public engine::Behaviour {
public:
    // Starts at -1 so that an entry the callback never reached cannot pass for index 0.
    int shown = -1;
};

/// Opens the protected set-up for the test.
class EntryList : public DuplicatesList<Entry> {
public:
    using DuplicatesList<Entry>::Init;
};

class DuplicatesListTest : public test::FrameworkFixture {
protected:
    EntryList& Make(bool withTemplate = true) {
        GameObject& root = *GameObject::Create("Queue");
        // Kept inactive while the items are assigned, so the list wakes with its template in
        // place.
        root.SetActive(false);
        auto& list = root.AddComponent<EntryList>();
        if (withTemplate) {
            templateItem = &GameObject::Create("Item")->AddComponent<Entry>();
            templateItem->transform().SetParent(&root.transform(), false);
            list.SetItems({engine::Ref<Entry>(templateItem)});
        }
        root.SetActive(true);
        return list;
    }

    // Initialises every item with its index and notes the order of the calls.
    std::function<void(Entry&, int)> Recorder() {
        // Captures the fixture, so one call log collects the order over several set-up calls until
        // a test clears it.
        return [this](Entry& item, int idx) {
            item.shown = idx;
            calls.push_back(idx);
        };
    }

    Entry* templateItem = nullptr;
    std::vector<int> calls;
};

TEST_F(DuplicatesListTest, ClonesUnderTheTemplatesParentAndDestroysTheSurplus) {
    EntryList& list = Make();
    list.Init(3, Recorder(), true);
    // With the last argument true the new clones are initialised before the template, hence 1, 2,
    // 0; the calls below pass false and get plain index order.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 0}));
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(&list[0], templateItem);
    EXPECT_EQ(list[2].transform().parent(), templateItem->transform().parent());
    EXPECT_EQ(list[2].shown, 2);
    // Taken while both clones live, since these references can later tell that the objects are
    // gone, which raw pointers cannot.
    const engine::Ref<Entry> clone1(&list[1]);
    const engine::Ref<Entry> clone2(&list[2]);

    calls.clear();
    list.Init(2, Recorder(), false);
    EXPECT_EQ(calls, (std::vector<int>{0, 1}));
    EXPECT_EQ(&list[1], clone1.get());  // reused, not re-created

    // The previous call, going from 3 to 2, dropped the second clone; this one drops the first.
    list.Init(1, Recorder(), false);
    engine::Engine::Step(1.0 / 60.0);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(clone1);
    EXPECT_FALSE(clone2);
    int visited = 0;
    for (const engine::Ref<Entry>& item : list) {
        EXPECT_EQ(item.get(), templateItem);
        ++visited;
    }
    EXPECT_EQ(visited, 1);
}

TEST_F(DuplicatesListTest, TotalBelowOneKeepsTheTemplateHiddenForLaterCalls) {
    EntryList& list = Make();
    list.Init(2, Recorder(), false);
    list.Init(0, Recorder(), false);
    engine::Engine::Step(1.0 / 60.0);
    // A total of 0 still leaves the template in the list, because later calls have nothing else to
    // clone from.
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(templateItem->gameObject().activeSelf());
    // Both entries stem from the first call; the call with 0 adds none.
    EXPECT_EQ(calls, (std::vector<int>{0, 1}));

    list.Init(2, Recorder(), false);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(templateItem->gameObject().activeSelf());
    EXPECT_TRUE(list[1].gameObject().activeSelf());
}

TEST_F(DuplicatesListTest, ATemplateAuthoredInactiveStaysInactiveWithItsClones) {
    EntryList& list = Make();
    // Done before the first set-up call, so the inactive state counts as the authored one.
    templateItem->gameObject().SetActive(false);
    list.Init(3, Recorder(), false);
    ASSERT_EQ(list.Count(), 3);
    for (int i = 0; i < list.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(list[i].gameObject().activeSelf());
        EXPECT_EQ(list[i].shown, i);
    }
    // Hiding and showing again around a total of 0 keeps the authored state too.
    list.Init(0, Recorder(), false);
    list.Init(2, Recorder(), false);
    EXPECT_FALSE(templateItem->gameObject().activeSelf());
    EXPECT_FALSE(list[1].gameObject().activeSelf());
}

TEST_F(DuplicatesListTest, EmptyListIsLoggedAndInitDoesNothing) {
    // Must exist before the list is built, as the error is logged while it is being set up.
    LogCapture capture;
    EntryList& list = Make(false);
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "Queue: Set at least 1 item for Duplicates List to clone from!"));
    list.Init(3, Recorder(), false);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_THROW(list[0], engine::UsageError);
}

}  // namespace
}  // namespace PlexaTools::UI
