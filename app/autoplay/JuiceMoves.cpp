// The built-in player's moves on the juice table: the fruit goes in like any wanted item; then
// the blender's button is held until the juice is past the winning mark.

#include "app/Autoplayer.h"

#include "app/ScreenLocator.h"

#include "game/flow/TargetBoxesManager.h"
#include "game/items/Item.h"
#include "game/levels/juice/BlenderBox.h"
#include "game/ui/controller/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace app {
namespace {

// Released a little past the winning mark, so the spin-down ends above it.
constexpr float ReleaseAt = BlenderBox::WinZone + 0.1f;
// The simulated clock's frame rate, a margin for the spin-up and the longest single press.
constexpr float FramesPerSecond = 60.0f;
constexpr int SpinUpFrames = 15;
constexpr int LongestHoldFrames = 1200;
// After a release the blender spins down before a new press is judged.
constexpr double SpinDownSeconds = 0.5;

BlenderBox* BlenderToRun() {
    const GameManager* game = GameManager::Instance();
    if (game == nullptr || game->TargetBoxes() == nullptr) {
        return nullptr;
    }
    for (const engine::Ref<TargetBox>& entry : game->TargetBoxes()->Boxes()) {
        auto* blender = dynamic_cast<BlenderBox*>(entry.get());
        if (blender != nullptr && blender->IsItemsCollected() && !blender->IsCompleted()) {
            return blender;
        }
    }
    return nullptr;
}

}  // namespace

bool Autoplayer::ActOnBlender(const engine::Camera& camera) {
    BlenderBox* blender = BlenderToRun();
    if (blender == nullptr) {
        return false;
    }
    Item* button = blender->Button();
    if (button == nullptr || blender->NormalizedSpeed() > 0.0f) {
        return true;  // still spinning down from the last press
    }
    const auto at = ScreenLocator::NearestOnScreen(camera, button->transform().position(), 0.0f);
    if (!at || !ScreenLocator::PressReaches(*at, button->gameObject())) {
        return true;  // the camera is still on its way
    }
    const float perSecond = std::max(blender->JuiceMakingSpeed(), 1e-4f);
    const float seconds = (ReleaseAt - blender->JuiceMakingProgress()) / perSecond;
    const int frames = std::clamp(
        engine::Mathf::CeilToInt(seconds * FramesPerSecond) + SpinUpFrames, 1, LongestHoldFrames);
    // A press that does not move: the button hears its down and up, no drag begins.
    touches_.Drag(*at, *at, 1, frames);
    nextActionTime_ = engine::Time::unscaledTimeAsDouble() + SpinDownSeconds;
    return true;
}

}  // namespace app
