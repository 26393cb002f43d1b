#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace content {

// The screens' scenes and the HUD's templates.
void RegisterUiContent();

// The gameplay HUD, built into the play scene.
void BuildHud(engine::Scene& scene);

/// Object names of the authored UI that the autoplayer and the tests look up.
namespace UiNames {
// HUD
inline constexpr const char* Hud = "Hud";
inline constexpr const char* UiCamera = "UiCamera";
inline constexpr const char* PauseButton = "PauseButton";
inline constexpr const char* MenuBoard = "MenuBoard";
// Followed by the button's index, from 0.
inline constexpr const char* MenuItemPrefix = "MenuItem";
inline constexpr int MenuItemCount = 6;
// Start screen
inline constexpr const char* StartButton = "StartButton";
inline constexpr const char* VipAdButton = "VipAdButton";
inline constexpr const char* DeclineButton = "DeclineButton";
inline constexpr const char* StoreButton = "StoreButton";
inline constexpr const char* MapButton = "MapButton";
// Well-done screen
inline constexpr const char* ContinueButton = "ContinueButton";
// The reward panel of the well-done and unlock screens
inline constexpr const char* NextButton = "NextButton";
inline constexpr const char* MultiplyButton = "MultiplyButton";
inline constexpr const char* NoThanksButton = "NoThanksButton";
}  // namespace UiNames

}  // namespace content
