/*
 * Keeps one tab and the page at the same index selected, whether the change starts from a click or
 * from code. Awake gives each tab its index, and OnEnable listens to the tabs' events. A tab that
 * becomes selected reports its index to SetSelectedIdx, which turns off the old pair, turns on the
 * new one and raises SelectionChanged.
 */
#include "framework/ui/TabsControl.h"

#include "framework/ui/TabButton.h"
#include "framework/ui/TabPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/UsageError.h"

#include <string>

namespace PlexaTools::UI {

void TabsControl::SetSelectedIdx(int value) {
    if (value == _selectedIdx) {
        return;
    }
    if (!IsValidIndex(value)) {
        engine::Log::Error("TabsControl (" + gameObject().name() + "): no tab " +
                           std::to_string(value) + " to select");
        return;
    }
    if (_selectedIdx >= 0) {
        if (TabButton* tab = _tabs[_selectedIdx].get()) {
            tab->SetIsSelected(false);
        }
        if (TabPage* page = _pages[_selectedIdx].get()) {
            page->SetIsSelected(false);
        }
    }
    // Must be stored before the new tab is selected: that raises the tab's Selected event, which
    // leads back here with the same index and ends at the first check. When a click moves the
    // selection from 0 to 2, tab 2 is already selected, so its call below does nothing and only
    // page 2 still has to be turned on.
    _selectedIdx = value;
    if (TabButton* tab = _tabs[value].get()) {
        tab->SetIsSelected(true);
    }
    if (TabPage* page = _pages[value].get()) {
        page->SetIsSelected(true);
    }
    SelectionChanged.Raise(value);
}

float TabsControl::alpha() const {
    return Group().alpha();
}

void TabsControl::SetAlpha(float value) {
    Group().SetAlpha(value);
}

void TabsControl::Awake() {
    engine::Behaviour::Awake();
    if (_tabs.size() != _pages.size()) {
        engine::Log::Error("TabsControl (" + gameObject().name() +
                           "): Tabs and Pages don't match!");
        SetEnabled(false);
        return;
    }
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        if (TabButton* tab = _tabs[i].get()) {
            tab->SetIdx(static_cast<int>(i));
        }
        if (TabPage* page = _pages[i].get()) {
            page->SetIdx(static_cast<int>(i));
        }
    }
}

void TabsControl::OnEnable() {
    engine::Behaviour::OnEnable();
    subscriptions_.clear();
    for (const engine::Ref<TabButton>& ref : _tabs) {
        TabButton* tab = ref.get();
        if (tab == nullptr) {
            // An empty pair keeps subscriptions_[i] in step with _tabs[i], which OnDisable relies
            // on.
            subscriptions_.emplace_back();
            continue;
        }
        // Through lambdas, so a subclass's overrides are the ones that run.
        const engine::Ref<TabsControl> self(this);
        subscriptions_.emplace_back(
            tab->Selected.Subscribe([this](TabButton& t) { OnTabSelected(t); }, self),
            tab->Deselected.Subscribe([this](TabButton& t) { OnTabDeselected(t); }, self));
    }
}

void TabsControl::OnDisable() {
    for (std::size_t i = 0; i < subscriptions_.size() && i < _tabs.size(); ++i) {
        if (TabButton* tab = _tabs[i].get()) {
            tab->Selected.Unsubscribe(subscriptions_[i].first);
            tab->Deselected.Unsubscribe(subscriptions_[i].second);
        }
    }
    subscriptions_.clear();
    engine::Behaviour::OnDisable();
}

void TabsControl::OnTabSelected(TabButton& tab) {
    SetSelectedIdx(tab.Idx());
}

// Nothing to do by default, since SetSelectedIdx turns off the old pair itself; subclasses may
// react here.
void TabsControl::OnTabDeselected(TabButton& /*tab*/) {}

engine::CanvasGroup& TabsControl::Group() const {
    engine::CanvasGroup* group = _group.get();
    if (group == nullptr) {
        throw engine::UsageError("TabsControl (" + gameObject().name() + "): no canvas group");
    }
    return *group;
}

bool TabsControl::IsValidIndex(int idx) const {
    // Both lists are checked because SetSelectedIdx reads both with the same index.
    return idx >= 0 && idx < static_cast<int>(_tabs.size()) &&
           idx < static_cast<int>(_pages.size());
}

}  // namespace PlexaTools::UI
