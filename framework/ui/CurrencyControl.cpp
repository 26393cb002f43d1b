/*
 * Shows a currency's icon and amount through separately assigned parts. Init sets the icon and
 * then passes the amount to SetValueTo, which either writes it at once or starts a count on the
 * label. Each part is checked where it is used, so a missing one is noticed at that call.
 */
#include "framework/ui/CurrencyControl.h"

#include "framework/ui/UiIntTextValue.h"

#include "framework/core/ICurrency.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace PlexaTools::UI {

void CurrencyControl::Awake() {
    _rectTransform = gameObject().GetComponent<engine::RectTransform>();
}

void CurrencyControl::Init(const ICurrency& currency, std::int64_t value) {
    if (engine::Image* const icon = _icon.get()) {
        icon->SetSprite(currency.Icon());
    } else {
        // A missing icon is only logged; the amount below is still shown.
        engine::Log::Error(gameObject().name() + ": CurrencyControl has no icon for '" +
                           currency.Name() + "'");
    }
    // A zero duration takes the immediate branch of SetValueTo, so a fresh control does not count
    // up.
    SetValueTo(value, 0.0f);
}

void CurrencyControl::SetValueTo(std::int64_t value, float duration) {
    UiIntTextValue* const label = _value.get();
    VENDEL_FAIL_COND(label == nullptr, gameObject().name() + ": CurrencyControl has no value");
    // Written as a negation so that a NaN duration also shows the value at once.
    if (!(duration >= engine::Mathf::Epsilon)) {
        label->SetValue(value);
        return;
    }
    label->AnimateTo(value, duration);
}

void CurrencyControl::SetOnTop(bool onTop) {
    engine::Canvas* const canvas = _childCanvas.get();
    VENDEL_FAIL_COND(canvas == nullptr, gameObject().name() + ": CurrencyControl has no canvas");
    // With the initial settings this switches between sorting orders 100 and 50.
    canvas->SetSortingOrder(onTop ? _onTopSorting : _defaultSorting);
}

}  // namespace PlexaTools::UI
