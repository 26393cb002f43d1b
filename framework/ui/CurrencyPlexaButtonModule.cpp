/*
 * Handles a purchase made by clicking the button. Init stores the currency and cost that a later
 * click checks against the saved balance, and the click subscription lasts from OnEnable to
 * OnDisable. A click ends in a shortfall report, a logged charge failure or a success report, and
 * a repeat click on a one-time purchase does nothing.
 */
#include "framework/ui/CurrencyPlexaButtonModule.h"

#include "framework/core/CurrencyDefinition.h"
#include "framework/core/PlexaSaveData.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/PlexaButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace PlexaTools::UI {

void CurrencyPlexaButtonModule::Init(int currencyIdx, std::int64_t cost) {
    _boundCurrency = currencyIdx;
    _cost = cost;
    // A sprite already on the icon wins, so the HUD is asked only when there is none.
    if (engine::Image* icon = _icon.get(); icon != nullptr && icon->sprite() == nullptr) {
        const HudManager* hud = HudManager::Instance();
        const CurrencyDefinition* definition =
            hud != nullptr ? hud->GetCurrencyDefinition(currencyIdx) : nullptr;
        if (definition != nullptr) {
            icon->SetSprite(definition->Icon());
        } else {
            engine::Log::Warning(std::string(TypeFullName()) + " (" + gameObject().name() +
                                 "): no currency icon for currency " + std::to_string(currencyIdx));
        }
    }
    engine::Text* costText = _costText.get();
    // The cost is stored by now, so a missing text affects the display and not the purchase.
    if (costText == nullptr) {
        engine::Log::Error(std::string(TypeFullName()) + " (" + gameObject().name() +
                           "): no cost text to show the cost in");
        return;
    }
    costText->SetText(std::to_string(cost));
}

void CurrencyPlexaButtonModule::OnEnable() {
    PlexaButtonModule::OnEnable();
    if (PlexaButton* target = Button();
        target != nullptr && clickSubscription_ == engine::SubscriptionId{}) {
        clickSubscription_ = target->onClick.Subscribe(*this, &CurrencyPlexaButtonModule::OnClick);
    }
}

void CurrencyPlexaButtonModule::OnDisable() {
    if (PlexaButton* target = Button()) {
        target->onClick.Unsubscribe(clickSubscription_);
    }
    // Cleared even without a button, so that the next OnEnable subscribes again.
    clickSubscription_ = {};
    PlexaButtonModule::OnDisable();
}

void CurrencyPlexaButtonModule::OnClick() {
    if (_isOneTimePurchase && _bought) {
        return;
    }
    PlexaSaveData& saved = PlexaSaveData::Instance();
    const std::int64_t have = saved.GetCurrency(_boundCurrency);
    // A balance equal to the cost is enough. With 30 saved and a cost of 50, NotEnough carries 20.
    if (have < _cost) {
        NotEnough.Raise(_cost - have);
        return;
    }
    // Without auto charge the balance is checked but not reduced.
    if (_isAutoCharge) {
        if (!saved.SetCurrency(_boundCurrency, have - _cost, _placement)) {
            engine::Log::Error(std::string(TypeFullName()) + " (" + gameObject().name() +
                               "): currency " + std::to_string(_boundCurrency) +
                               " cannot be charged");
            return;
        }
        // Saved before the purchase is reported, so a crash cannot keep the item and the money.
        saved.Save();
    }
    // Set before the event, so handlers already see IsBought as true and a one-time purchase
    // cannot start again from inside them.
    _bought = true;
    SuccessPurchase.Raise();
}

}  // namespace PlexaTools::UI
