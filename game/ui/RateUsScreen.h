#pragma once

#include "framework/ui/PlexaButton.h"
#include "framework/ui/UiScreen.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The rate-us screen's answer (`RateUsScreen::Output`).
struct RateUsScreenOutput {
    bool IsCallRate = false;  // the rate button closed the screen
};

class RateUsScreen;

template <>
struct engine::TypeName<RateUsScreen> {
    static constexpr std::string_view Short = "RateUsScreen";
    static constexpr std::string_view Full = "RateUsScreen";
};

/// The once-in-a-career store rating request: logo, stars, text and a rate button; the close
/// button fades in only after a while.
class RateUsScreen
    : public PlexaTools::UI::UiScreen<RateUsScreen, PlexaTools::UI::Nothing, RateUsScreenOutput> {
public:
    using Output = RateUsScreenOutput;
    using Result = std::optional<Output>;
    using OutputCallback = std::function<void(const Output&)>;
    using ShownCallback = std::function<void(RateUsScreen&)>;
    // Opens the store page of the app with the given identifier; the game never waits for it.
    using StoreOpener = std::function<void(const std::string& applicationId)>;

    static constexpr engine::Vector3 ShiftUp{0.0f, 150.0f, 0.0f};
    static constexpr engine::Vector3 ShiftDown{0.0f, -150.0f, 0.0f};
    static constexpr float Duration = 0.55f;
    static constexpr float CloseButtonWait = 3.0f;  // seconds before the close button fades in
    static constexpr float BackFadeOutDuration = 0.85f;

    // Opens the screen without parameters or transit shade (the caller decides whether it is
    // due). Once it has closed: the store page when the player chose to rate, then `callback`.
    static void ShowIfRequired(OutputCallback callback, ShownCallback shownCallback = {});
    // Opens the app's own page in the platform store.
    static void OpenGooglePlay();
    // The platform seam; null restores the default, which only logs the request.
    static void SetStoreOpener(StoreOpener opener);

    void Close(Result result) override;
    void OnBackButtonPressed(PlexaTools::IBackButtonPressedEventArgs& args) override;
    void OnDestroy() override;

    // Authored
    void SetBack(engine::CanvasGroup* value) { _back = value; }
    void SetStarGroup(engine::CanvasGroup* value) { _starGroup = value; }
    void SetLogo(engine::Image* value) { _logo = value; }
    void SetText(engine::Text* value) { _text = value; }
    void SetRateButton(PlexaTools::UI::PlexaButton* value) { _rateButton = value; }
    void SetCloseButton(PlexaTools::UI::PlexaButton* value) { _closeButton = value; }

protected:
    void OnLoaded(const PlexaTools::UI::Nothing& input) override;

private:
    void AnimateIn();
    void OnRateButtonClicked();
    void OnCloseButtonClicked();
    void KillScreenTweens();

    engine::Ref<engine::CanvasGroup> _back;
    engine::Ref<engine::CanvasGroup> _starGroup;
    engine::Ref<engine::Image> _logo;
    engine::Ref<engine::Text> _text;
    engine::Ref<PlexaTools::UI::PlexaButton> _rateButton;
    engine::Ref<PlexaTools::UI::PlexaButton> _closeButton;
};
