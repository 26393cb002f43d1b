#include "content/Content.h"

#include "content/items/ItemsContent.h"
#include "content/play/PlayContent.h"
#include "content/scenes/StartScene.h"
#include "content/screens/ScreensContent.h"
#include "content/ui/UiContent.h"
#include "engine/scene/Scenes.h"

namespace content {

void RegisterAll() {
    engine::SceneRegistry::Register(StartScene, &BuildStartScene);
    RegisterItemsContent();
    RegisterUiContent();
    RegisterScreensContent();
    RegisterPlayContent();
}

}  // namespace content
