/*
 * Installs the makers through which the game camera and the well-done screen obtain fluid modules
 * without naming the concrete class; each call builds a separate module for the camera given.
 */
#include "game/levels/fluids/FluidsLevelTypes.h"

#include "game/levels/fluids/FluidsCameraModule.h"

#include "game/flow/GameCamera.h"
#include "game/ui/WellDoneScreen.h"

#include <memory>

void RegisterFluidsLevelTypes() {
    GameCamera::SetFluidsModuleMaker([](engine::Camera& camera) {
        return std::unique_ptr<IFluidsCameraModule>(std::make_unique<FluidsCameraModule>(camera));
    });
    WellDoneScreen::SetFluidsModuleMaker([](engine::Camera& camera) {
        return std::unique_ptr<IScreenFluidsModule>(std::make_unique<FluidsCameraModule>(camera));
    });
}
