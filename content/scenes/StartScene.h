#pragma once

namespace engine {
class Scene;
}

namespace content {

// The first scene: for now only the shop's empty room and its camera.
void BuildStartScene(engine::Scene& scene);

}  // namespace content
