#pragma once

#include "framework/ui/IPlexaUi.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

#include <limits>

namespace PlexaTools::UI {

/// A page of a `TabsControl`: its object is active exactly while it is selected.
class TabPage : public engine::Behaviour, public IPlexaUi {
public:
    engine::Event<TabPage&> Selected;
    engine::Event<TabPage&> Deselected;

    int Idx() const { return idx_; }
    void SetIdx(int value) { idx_ = value; }
    bool IsSelected() const { return _isSelected; }
    // Only a change counts: it activates or deactivates the page, then raises.
    void SetIsSelected(bool value);

    // The scenes give every page a canvas group: without one these throw.
    float alpha() const override;
    void SetAlpha(float value) override;
    engine::Transform& transform() const override { return Component::transform(); }

    // Authored
    void SetGroup(engine::CanvasGroup* value) { _group = value; }

private:
    engine::CanvasGroup& Group() const;

    engine::Ref<engine::CanvasGroup> _group;
    bool _isSelected = false;
    int idx_ = std::numeric_limits<int>::min();
};

}  // namespace PlexaTools::UI
