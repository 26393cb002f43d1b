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

}  // namespace content
