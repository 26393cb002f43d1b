#pragma once

#include "framework/ui/PlexaButton.h"
#include "framework/ui/UiScreen.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string_view>

namespace Quorvi::MetaGame::V2 {
class MetaGameScreen2;
}  // namespace Quorvi::MetaGame::V2

template <>
struct engine::TypeName<Quorvi::MetaGame::V2::MetaGameScreen2> {
    static constexpr std::string_view Short = "MetaGameScreen2";
    static constexpr std::string_view Full = "Quorvi.MetaGame.V2.MetaGameScreen2";
};

namespace Quorvi::MetaGame::V2 {

/// The meta-game map screen. It draws below the HUD (its canvas order is 0 while it is open),
/// and its schedule decides after which days it opens by itself and when the start screen
/// offers it.
class MetaGameScreen2 : public PlexaTools::UI::UiScreen<MetaGameScreen2, PlexaTools::UI::Nothing,
                                                        PlexaTools::UI::Nothing> {
public:
    using Result = std::optional<PlexaTools::UI::Nothing>;

    // The analytics placement of all money the map spends or earns.
    static constexpr const char* CurrencyPlacement = "metagame";

    // Whether the map is due after the day with this index (0 = the first day).
    static bool IsRequiredToShow(int day);
    // Whether the start screen may offer the map.
    static bool IsAvailableToShow();

    void OnEnable() override;
    void Close(Result result) override;
    void OnBackButtonPressed(PlexaTools::IBackButtonPressedEventArgs& args) override;
    // The close button's path, for callers outside the screen.
    void CloseForce();

    bool IsClosing() const { return _isClosing; }
    bool IsInputActive() const { return _rootGroup && _rootGroup->interactable(); }

    // Authored
    void SetCloseButton(PlexaTools::UI::PlexaButton* value) { _closeButton = value; }
    void SetEditButton(PlexaTools::UI::PlexaButton* value) { _editButton = value; }
    void SetStoreButton(PlexaTools::UI::PlexaButton* value) { _storeButton = value; }

protected:
    void OnLoaded(const PlexaTools::UI::Nothing& input) override;

private:
    void OnCloseButtonClicked();
    void OnStoreButtonClicked();
    void FinishClose(Result result);

    engine::Ref<PlexaTools::UI::PlexaButton> _closeButton;
    engine::Ref<PlexaTools::UI::PlexaButton> _editButton;
    engine::Ref<PlexaTools::UI::PlexaButton> _storeButton;

    // Run-time state
    bool _isClosing = false;
};

}  // namespace Quorvi::MetaGame::V2
