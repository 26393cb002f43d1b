#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace content {

// The play scene and the customers' templates.
void RegisterPlayContent();

// The play scene's name: the program opens it first.
inline constexpr const char* GameScene = "Game";

void BuildGameScene(engine::Scene& scene);

/// Object names of the play scene that tests and tools look up.
namespace PlayNames {
inline constexpr const char* GameManager = "GameManager";
inline constexpr const char* SplashCanvas = "SplashCanvas";
inline constexpr const char* Splash = "Splash";
inline constexpr const char* MainCamera = "Main Camera";
inline constexpr const char* CustomerCamera = "CustomerCamera";
inline constexpr const char* ResultCamera = "ResultCamera";
inline constexpr const char* Room = "Room";
inline constexpr const char* Tables = "Tables";
inline constexpr const char* TargetBoxes = "TargetBoxes";
inline constexpr const char* Customers = "Customers";
inline constexpr const char* Passers = "Passers";
inline constexpr const char* CashBoxPlacement = "CashBoxPlacement";
inline constexpr const char* EventSystem = "EventSystem";
inline constexpr const char* DragInput = "DragInput";
}  // namespace PlayNames

}  // namespace content
