#include "content/Content.h"

#include "content/scenes/StartScene.h"
#include "engine/scene/Scenes.h"

namespace content {

void RegisterAll() { engine::SceneRegistry::Register(StartScene, &BuildStartScene); }

}  // namespace content
