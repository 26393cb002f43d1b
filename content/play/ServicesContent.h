#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace content {

// The sound manager with its mixer and sources, and the device haptics, in the play scene.
void BuildServices(engine::Scene& scene);

}  // namespace content
