#pragma once

#include "framework/ui/PlexaButton.h"

#include "engine/core/Event.h"

#include <limits>

namespace PlexaTools::UI {

/// A tab of a `TabsControl`: a click selects it unless it is locked.
class TabButton : public PlexaButton {
public:
    engine::Event<TabButton&> Selected;
    engine::Event<TabButton&> Deselected;

    int Idx() const { return idx_; }
    void SetIdx(int value) { idx_ = value; }
    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool value) { isLocked_ = value; }
    bool IsSelected() const { return _isSelected; }
    // Only a change raises `Selected` or `Deselected`.
    void SetIsSelected(bool value);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    bool _isSelected = false;
    int idx_ = std::numeric_limits<int>::min();
    bool isLocked_ = false;
    engine::SubscriptionId clickSubscription_;
};

}  // namespace PlexaTools::UI
