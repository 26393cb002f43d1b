/*
 * Registers the five screen builders by scene name; each name equals the one its builder gives to
 * Screen, so change both together.
 */
#include "content/screens/ScreensContent.h"

#include "engine/scene/Scenes.h"

namespace content {

void RegisterScreensContent() {
    engine::SceneRegistry::Register("MiniShopScreen", &BuildMiniShopScreen);
    engine::SceneRegistry::Register("OptionsScreen", &BuildOptionsScreen);
    engine::SceneRegistry::Register("RateUsScreen", &BuildRateUsScreen);
    engine::SceneRegistry::Register("ItemsShopScreen", &BuildItemsShopScreen);
    engine::SceneRegistry::Register("MetaGameScreen2", &BuildMetaGameScreen2);
}

}  // namespace content
