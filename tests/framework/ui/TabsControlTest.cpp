/*
 * Checks how a tab control keeps its tabs, its pages and its selected index in step. Make builds
 * the control with three tabs and a chosen number of pages and turns their events into short texts
 * in one shared list, so a test can compare the order across objects as well as the events
 * themselves. Selection is driven both by clicks on a tab and by SetSelectedIdx, and the two ways
 * are held to different rules for locked tabs.
 */
#include "framework/ui/TabsControl.h"

#include "tests/framework/ui/PlexaControlsFixture.h"

#include "framework/ui/TabButton.h"
#include "framework/ui/TabPage.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace PlexaTools::UI {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

class TabsControlTest : public test::PlexaControlsFixture {
protected:
    // Three tabs and `pageCount` pages, each page active as authored; every tab and page event
    // is logged as text.
    TabsControl& Make(int pageCount = 3) {
        AddSoundManager();
        AddTaptic();
        GameObject& go = *GameObject::Create("Tabs");
        // Kept inactive until both lists and the handlers are set, because the control compares
        // the lists and numbers its tabs as it comes alive.
        go.SetActive(false);
        auto& control = go.AddComponent<TabsControl>();
        std::vector<engine::Ref<TabButton>> tabRefs;
        std::vector<engine::Ref<TabPage>> pageRefs;
        for (int i = 0; i < 3; ++i) {
            TabButton& tab =
                GameObject::Create("Tab" + std::to_string(i))->AddComponent<TabButton>();
            // The index is captured by value, as the loop variable is gone by the time the event
            // fires.
            tab.Selected.Subscribe(
                [this, i](TabButton&) { events.push_back("tab+" + std::to_string(i)); });
            tab.Deselected.Subscribe(
                [this, i](TabButton&) { events.push_back("tab-" + std::to_string(i)); });
            tabs.push_back(&tab);
            tabRefs.emplace_back(&tab);
        }
        for (int i = 0; i < pageCount; ++i) {
            TabPage& page = GameObject::Create("Page" + std::to_string(i))->AddComponent<TabPage>();
            page.Selected.Subscribe(
                [this, i](TabPage&) { events.push_back("page+" + std::to_string(i)); });
            page.Deselected.Subscribe(
                [this, i](TabPage&) { events.push_back("page-" + std::to_string(i)); });
            pages.push_back(&page);
            pageRefs.emplace_back(&page);
        }
        control.SetTabs(std::move(tabRefs));
        control.SetPages(std::move(pageRefs));
        control.SelectionChanged.Subscribe(
            [this](int idx) { events.push_back("changed " + std::to_string(idx)); });
        go.SetActive(true);
        return control;
    }

    std::vector<TabButton*> tabs;
    std::vector<TabPage*> pages;
    std::vector<std::string> events;
};

TEST_F(TabsControlTest, ClickOnATabMovesTheSelectionInOrder) {
    TabsControl& control = Make();
    EXPECT_EQ(control.SelectedIdx(), -1);
    EXPECT_EQ(tabs[2]->Idx(), 2);
    EXPECT_EQ(pages[1]->Idx(), 1);
    control.SetSelectedIdx(0);
    // Drops the events of the first selection, leaving only those of the click.
    events.clear();

    Click(tabs[2]->gameObject());
    // The clicked tab selects itself first; the control then deselects the old tab, swaps the
    // pages and announces the new index last, when tabs and pages already agree with it.
    const std::vector<std::string> expected = {"tab+2", "tab-0", "page-0", "page+2", "changed 2"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(control.SelectedIdx(), 2);
    EXPECT_FALSE(pages[0]->gameObject().activeSelf());
    EXPECT_TRUE(pages[2]->gameObject().activeSelf());
    EXPECT_TRUE(tabs[2]->IsSelected());
    EXPECT_FALSE(tabs[0]->IsSelected());
}

TEST_F(TabsControlTest, LockedTabIgnoresClicksButCodeSelectsIt) {
    TabsControl& control = Make();
    tabs[1]->SetIsLocked(true);
    Click(tabs[1]->gameObject());
    // An empty list also shows that building and activating the control raises no event of its
    // own.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(control.SelectedIdx(), -1);
    control.SetSelectedIdx(1);
    EXPECT_EQ(control.SelectedIdx(), 1);
    EXPECT_TRUE(tabs[1]->IsSelected());
}

TEST_F(TabsControlTest, SameIndexAndBadIndicesChangeNothing) {
    TabsControl& control = Make();
    control.SetSelectedIdx(1);
    events.clear();
    control.SetSelectedIdx(1);
    EXPECT_TRUE(events.empty());

    struct Case {
        const char* name;
        int idx;
    };
    // With three tabs the valid indices are 0 to 2, so 3 is the first one too high. Minus one is
    // what SelectedIdx reads before a selection, yet it cannot be set to clear one.
    const Case cases[] = {{"minus one", -1}, {"past the end", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the count of one error belongs to that index alone.
        LogCapture capture;
        control.SetSelectedIdx(c.idx);
        EXPECT_EQ(control.SelectedIdx(), 1);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(capture.CountContaining(LogLevel::Error, "no tab"), 1u);
    }
}

TEST_F(TabsControlTest, MismatchedListsAreLoggedAndTheControlStaysDisabled) {
    LogCapture capture;
    // Three tabs against two pages.
    TabsControl& control = Make(2);
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "TabsControl (Tabs): Tabs and Pages don't match!"));
    EXPECT_FALSE(control.enabled());
    // The tabs were never numbered, so the index still has its initial value, the smallest int.
    EXPECT_EQ(tabs[0]->Idx(), std::numeric_limits<int>::min());
    Click(tabs[0]->gameObject());
    // The tab still selects itself, but the control does not react: no page event and no change of
    // index.
    EXPECT_EQ(events, std::vector<std::string>{"tab+0"});
    EXPECT_EQ(control.SelectedIdx(), -1);
}

TEST_F(TabsControlTest, DisabledControlNoLongerFollowsItsTabs) {
    TabsControl& control = Make();
    control.SetEnabled(false);
    Click(tabs[0]->gameObject());
    EXPECT_EQ(control.SelectedIdx(), -1);
    // Enabling connects the control to its tabs again, and a click on another tab is followed as
    // before.
    control.SetEnabled(true);
    Click(tabs[1]->gameObject());
    EXPECT_EQ(control.SelectedIdx(), 1);
}

}  // namespace
}  // namespace PlexaTools::UI
