#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace content {

// The screens' scenes and the HUD's templates.
void RegisterUiContent();

// The gameplay HUD, built into the play scene.
void BuildHud(engine::Scene& scene);

}  // namespace content
