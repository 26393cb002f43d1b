#pragma once

#include "framework/ui/IPlexaUi.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

#include <vector>

namespace PlexaTools::UI {

class TabButton;
class TabPage;

/// A strip of tabs paired by index with their pages; one tab and its page are selected at a
/// time, none (-1) until a caller picks one.
class TabsControl : public engine::Behaviour, public IPlexaUi {
public:
    // The new index.
    engine::Event<int> SelectionChanged;

    int SelectedIdx() const { return _selectedIdx; }
    // An index outside the lists is logged and ignored; -1 cannot be set back.
    void SetSelectedIdx(int value);

    // The scenes give the control a canvas group: without one these throw.
    float alpha() const override;
    void SetAlpha(float value) override;
    engine::Transform& transform() const override { return Component::transform(); }

    // Numbers tabs and pages, or disables the control when their counts differ.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Authored
    void SetGroup(engine::CanvasGroup* value) { _group = value; }
    void SetTabs(std::vector<engine::Ref<TabButton>> value) { _tabs = std::move(value); }
    void SetPages(std::vector<engine::Ref<TabPage>> value) { _pages = std::move(value); }
    const std::vector<engine::Ref<TabButton>>& Tabs() const { return _tabs; }
    const std::vector<engine::Ref<TabPage>>& Pages() const { return _pages; }

protected:
    virtual void OnTabSelected(TabButton& tab);
    virtual void OnTabDeselected(TabButton& tab);

private:
    engine::CanvasGroup& Group() const;
    bool IsValidIndex(int idx) const;

    engine::Ref<engine::CanvasGroup> _group;
    std::vector<engine::Ref<TabButton>> _tabs;
    std::vector<engine::Ref<TabPage>> _pages;
    int _selectedIdx = -1;

    // Run-time state: per tab, its (selected, deselected) subscriptions while enabled.
    std::vector<std::pair<engine::SubscriptionId, engine::SubscriptionId>> subscriptions_;
};

}  // namespace PlexaTools::UI
