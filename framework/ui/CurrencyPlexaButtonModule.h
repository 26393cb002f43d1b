#pragma once

#include "framework/ui/PlexaButtonModule.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace PlexaTools::UI {

/// Buys something with a saved currency on the button's click: charges the cost (saving the
/// record at once) and reports success, or reports the missing amount.
class CurrencyPlexaButtonModule : public PlexaButtonModule {
public:
    engine::Event<> SuccessPurchase;
    // The amount still missing.
    engine::Event<std::int64_t> NotEnough;

    // Shows the cost and, when the icon has no sprite, the HUD's icon of that currency.
    void Init(int currencyIdx, std::int64_t cost);

    void OnEnable() override;
    void OnDisable() override;

    bool IsBought() const { return _bought; }

    // Authored
    bool IsAutoCharge() const { return _isAutoCharge; }
    void SetIsAutoCharge(bool value) { _isAutoCharge = value; }
    bool IsOneTimePurchase() const { return _isOneTimePurchase; }
    void SetIsOneTimePurchase(bool value) { _isOneTimePurchase = value; }
    void SetIcon(engine::Image* value) { _icon = value; }
    void SetCostText(engine::Text* value) { _costText = value; }
    const std::string& Placement() const { return _placement; }
    void SetPlacement(std::string value) { _placement = std::move(value); }

protected:
    std::string_view TypeFullName() const override {
        return "PlexaTools.UI.CurrencyPlexaButtonModule";
    }

private:
    void OnClick();

    bool _isAutoCharge = true;
    bool _isOneTimePurchase = true;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _costText;
    std::string _placement;

    // Run-time state
    int _boundCurrency = 0;
    std::int64_t _cost = 0;
    bool _bought = false;
    engine::SubscriptionId clickSubscription_;
};

}  // namespace PlexaTools::UI
