/*
 * Turns clicks into a selected state and raises an event on each change. The lock stops clicks
 * only; SetIsSelected still works on a locked tab.
 */
#include "framework/ui/TabButton.h"

namespace PlexaTools::UI {

void TabButton::SetIsSelected(bool value) {
    if (value == _isSelected) {
        return;
    }
    // Stored before raising, so handlers read the new state and a repeated call from one returns
    // early.
    _isSelected = value;
    if (value) {
        Selected.Raise(*this);
    } else {
        Deselected.Raise(*this);
    }
}

void TabButton::OnEnable() {
    PlexaButton::OnEnable();
    if (clickSubscription_ == engine::SubscriptionId{}) {
        clickSubscription_ = onClick.Subscribe(*this, &TabButton::OnClick);
    }
}

void TabButton::OnDisable() {
    onClick.Unsubscribe(clickSubscription_);
    clickSubscription_ = {};
    PlexaButton::OnDisable();
}

void TabButton::OnClick() {
    if (!isLocked_) {
        SetIsSelected(true);
    }
}

}  // namespace PlexaTools::UI
