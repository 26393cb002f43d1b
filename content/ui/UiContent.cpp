/*
 * Registers the HUD and screen templates, then ties three scene names to their builder functions,
 * so screens are built through the registry while the HUD goes straight into the caller's scene.
 */
#include "content/ui/UiContent.h"

#include "content/ui/UiParts.h"

#include "engine/scene/Scenes.h"

namespace content {

void RegisterUiContent() {
    ui::RegisterHudTemplates();
    ui::RegisterScreenTemplates();
    engine::SceneRegistry::Register("StartScreen", &ui::BuildStartScreen);
    engine::SceneRegistry::Register("WellDoneScreen", &ui::BuildWellDoneScreen);
    engine::SceneRegistry::Register("UnlockOrdersCategoryScreen",
                                    &ui::BuildUnlockOrdersCategoryScreen);
}

void BuildHud(engine::Scene& scene) {
    ui::BuildHudInto(scene);
}

}  // namespace content
