#pragma once

#include "game/ui/Confetti.h"
#include "game/ui/Ui3dGiftView.h"

#include "game/shared/OrdersCategory.h"

#include "framework/ui/UiIntTextValue.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

/// The progress towards the next locked orders category: the category's gift fills with colour,
/// the label shows the percentage, and a full gift plays its completion effects.
class OrdersCategoryGiftControl : public engine::Behaviour {
public:
    static constexpr const char* MissingGiftWarning = "Failed to get gift view of '{0}'";

    // Makes the category's gift view under this control, filling it.
    void SetOrdersCategory(OrdersCategory ordersCategory);

    float Progress() const;
    // Without animation; the label shows the truncated percentage.
    void SetProgress(float value);
    // The fill tweens to the clamped target; a full gift plays its effects before `callback`.
    void SetProgressWithAnimation(float giftProgress, float delay, float duration,
                                  std::function<void()> callback);

    PlexaTools::UI::UiIntTextValue* Text() const { return _giftProgressValue.get(); }
    Ui3dGiftView* Gift() const { return _gift.get(); }
    const std::string& SettingsName() const { return _settingsName; }
    bool IsSpinning() const { return spin_.IsRunning(); }

    void OnDestroy() override;

    // Authored
    void SetGiftProgressValue(PlexaTools::UI::UiIntTextValue* value) { _giftProgressValue = value; }
    void SetSettingText(engine::Text* value) { _settingText = value; }
    void SetConfetti(Confetti* value) { _confetti = value; }
    void SetAngularSpeed(float value) { _angularSpeed = value; }
    void SetDefaultGift(Ui3dGiftView* value) { _defaultGift = value; }
    // Indexed by the orders category's value.
    void SetGifts(const std::vector<Ui3dGiftView*>& value);

private:
    void ShowCompleteFx();
    void ShowGiftBlinkFx(float duration, float delay);
    void PunchGiftSize();
    engine::Routine Spin();

    engine::Ref<PlexaTools::UI::UiIntTextValue> _giftProgressValue;
    engine::Ref<engine::Text> _settingText;
    engine::Ref<Confetti> _confetti;
    float _angularSpeed = 0.0f;  // degrees per second
    engine::Ref<Ui3dGiftView> _defaultGift;
    std::vector<engine::Ref<Ui3dGiftView>> _gifts;

    // Run-time state
    std::string _settingsName;
    engine::Ref<Ui3dGiftView> _gift;
    engine::RoutineHandle spin_;
};
