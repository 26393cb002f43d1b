/*
 * Switches a page's object on or off along with its selected state, and forwards alpha to the
 * page's canvas group.
 */
#include "framework/ui/TabPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/UsageError.h"

namespace PlexaTools::UI {

void TabPage::SetIsSelected(bool value) {
    if (value == _isSelected) {
        return;
    }
    _isSelected = value;
    // Comes before the events, so a Selected handler runs after the page has been switched on.
    gameObject().SetActive(value);
    if (value) {
        Selected.Raise(*this);
    } else {
        Deselected.Raise(*this);
    }
}

float TabPage::alpha() const {
    return Group().alpha();
}

void TabPage::SetAlpha(float value) {
    Group().SetAlpha(value);
}

engine::CanvasGroup& TabPage::Group() const {
    engine::CanvasGroup* group = _group.get();
    if (group == nullptr) {
        throw engine::UsageError("TabPage (" + gameObject().name() + "): no canvas group");
    }
    return *group;
}

}  // namespace PlexaTools::UI
