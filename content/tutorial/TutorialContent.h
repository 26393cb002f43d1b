#pragma once

#include "engine/core/Ref.h"

class TutorialController;

namespace engine {
class Scene;
}  // namespace engine

namespace content {

// The tutorial overlay (shade, click and slide hands), built into the play scene.
engine::Ref<TutorialController> BuildTutorialOverlay(engine::Scene& scene);

}  // namespace content
