#pragma once

#include "framework/ui/PlexaButton.h"
#include "framework/ui/PlexaToggle.h"
#include "framework/ui/UiScreen.h"

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <functional>
#include <optional>
#include <string_view>

/// What the HUD hands the pause dialog (`OptionsScreen::Input`): the saved options and where
/// each change goes.
struct OptionsScreenInput {
    bool IsBgmEnabled = false;
    bool IsSfxEnabled = false;
    bool IsHapticEnabled = false;
    bool IsRealisticLiquidsEnabled = false;
    bool IsShowRestart = false;  // a level is in progress: restart shown, liquids hidden
    bool IsShowGdprButton = false;
    // Each is called with the new value on every change of its switch.
    std::function<void(bool)> BGMProcessor;
    std::function<void(bool)> SFXProcessor;
    std::function<void(bool)> HapticProcessor;
    std::function<void(bool)> RealisticLiquidsProcessor;
};

/// The pause dialog's answer (`OptionsScreen::Output`).
struct OptionsScreenOutput {
    bool IsRestart = false;  // the restart button closed the screen
};

class OptionsScreen;

template <>
struct engine::TypeName<OptionsScreen> {
    static constexpr std::string_view Short = "OptionsScreen";
    static constexpr std::string_view Full = "OptionsScreen";
};

/// The pause dialog: music, sound, vibration and liquids switches applied at each change, a
/// restart button during a level, the privacy-consent button, the build version and a close
/// button.
class OptionsScreen
    : public PlexaTools::UI::UiScreen<OptionsScreen, OptionsScreenInput, OptionsScreenOutput> {
public:
    using Input = OptionsScreenInput;
    using Output = OptionsScreenOutput;
    using Result = std::optional<Output>;

    static constexpr const char* VibrationKey = "vibration";
    static constexpr float FadeDuration = 0.55f;
    static constexpr float ItemDuration = 0.55f;
    static constexpr float DropScale = 1.2f;
    static constexpr float ItemStep = 0.07f;  // seconds between two entries
    static constexpr float CloseDuration = 0.4f;

    void Close(Result result) override;
    void OnBackButtonPressed(PlexaTools::IBackButtonPressedEventArgs& args) override;
    void OnDestroy() override;

    bool IsInputActive() const { return _rootGroup && _rootGroup->interactable(); }

    // Authored
    void SetShade(engine::Image* value) { _shade = value; }
    void SetBack(engine::Image* value) { _back = value; }
    void SetTitle(engine::Text* value) { _title = value; }
    void SetCloseButton(PlexaTools::UI::PlexaButton* value) { _closeButton = value; }
    void SetRestartButton(PlexaTools::UI::PlexaButton* value) { _restartButton = value; }
    void SetGdprButton(PlexaTools::UI::PlexaButton* value) { _gdprButton = value; }
    void SetBgmToggle(PlexaTools::UI::PlexaToggle* value) { _bgmToggle = value; }
    void SetSfxToggle(PlexaTools::UI::PlexaToggle* value) { _sfxToggle = value; }
    void SetHapticToggle(PlexaTools::UI::PlexaToggle* value) { _hapticToggle = value; }
    void SetLiquidsToggle(PlexaTools::UI::PlexaToggle* value) { _liquidsToggle = value; }
    void SetContentGroup(engine::VerticalLayoutGroup* value) { _contentGroup = value; }
    void SetContentFitter(engine::ContentSizeFitter* value) { _contentFitter = value; }
    void SetButtonsGroup(engine::HorizontalLayoutGroup* value) { _buttonsGroup = value; }
    void SetVersion(engine::Text* value) { _version = value; }

protected:
    void OnLoaded(const Input& input) override;

private:
    void AnimateIn();
    void FreezeLayout();
    void OnRestartButtonClick();
    void OnCloseButtonClicked();
    void OnGdprButtonClicked();
    void KillScreenTweens();

    engine::Ref<engine::Image> _shade;
    engine::Ref<engine::Image> _back;
    engine::Ref<engine::Text> _title;
    engine::Ref<PlexaTools::UI::PlexaButton> _closeButton;
    engine::Ref<PlexaTools::UI::PlexaButton> _restartButton;
    engine::Ref<PlexaTools::UI::PlexaButton> _gdprButton;
    engine::Ref<PlexaTools::UI::PlexaToggle> _bgmToggle;
    engine::Ref<PlexaTools::UI::PlexaToggle> _sfxToggle;
    engine::Ref<PlexaTools::UI::PlexaToggle> _hapticToggle;
    engine::Ref<PlexaTools::UI::PlexaToggle> _liquidsToggle;
    engine::Ref<engine::VerticalLayoutGroup> _contentGroup;
    engine::Ref<engine::ContentSizeFitter> _contentFitter;
    engine::Ref<engine::HorizontalLayoutGroup> _buttonsGroup;
    engine::Ref<engine::Text> _version;
};
