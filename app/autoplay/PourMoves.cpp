/*
 * Chooses at most one gesture per call, depending on whether a bottle is grabbed. With empty
 * hands, Act gathers the ids the boxes collect, narrows the loaded bottles down to those and taps
 * the first one a press can reach. With a bottle in hand it queues one long drag instead. No state
 * is kept here: each call reads the situation afresh from the bottles.
 */
#include "app/autoplay/PourMoves.h"

#include "app/ScreenLocator.h"
#include "app/TouchDriver.h"

#include "game/flow/TargetBoxesManager.h"
#include "game/items/Item.h"
#include "game/items/TargetBox.h"
#include "game/levels/fluids/BottleModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/scene/Find.h"

#include <algorithm>

namespace app {

namespace {

constexpr float EdgeMarginPixels = 12.0f;

BottleModule* BottleInHand() {
    for (BottleModule* bottle : engine::FindAll<BottleModule>()) {
        if (bottle->IsGrabbed) {
            return bottle;
        }
    }
    return nullptr;
}

}  // namespace

bool PourMoves::IsHolding() const {
    return BottleInHand() != nullptr;
}

// The result follows find order, not the order of `wanted`, and an id listed by two boxes still
// yields its bottle once.
std::vector<BottleModule*> PourMoves::WantedBottles(const std::vector<engine::Guid>& wanted) {
    std::vector<BottleModule*> bottles;
    for (BottleModule* bottle : engine::FindAll<BottleModule>()) {
        const Item* item = bottle->Item();
        if (item != nullptr && !item->IsCollected() && bottle->IsTarget() &&
            std::ranges::find(wanted, item->Id()) != wanted.end()) {
            bottles.push_back(bottle);
        }
    }
    return bottles;
}

bool PourMoves::Act(const TargetBoxesManager& boxes, const engine::Camera& camera,
                    TouchDriver& touches) {
    if (BottleModule* held = BottleInHand()) {
        if (!held->IsEmissionAllowed()) {
            // True with nothing queued: the turn counts as taken while the bottle is on its way.
            return true;  // still flying to its pour pose
        }
        // The bottle's drag trigger covers the screen: the finger may press anywhere.
        const engine::Vector2 centre{static_cast<float>(engine::Screen::width()) * 0.5f,
                                     static_cast<float>(engine::Screen::height()) * 0.5f};
        // The drag becomes 252 steps: one press, 10 moves of 4 pixels to the right, 240 waits and
        // the release.
        touches.Drag(centre, centre + engine::Vector2{40.0f, 0.0f}, TouchDriver::DefaultMoveSteps,
                     PourFrames);
        return true;
    }
    std::vector<engine::Guid> wanted;
    for (const engine::Ref<TargetBox>& entry : boxes.Boxes()) {
        const TargetBox* box = entry.get();
        if (box != nullptr && box->CollectibleIds()) {
            wanted.insert(wanted.end(), box->CollectibleIds()->begin(),
                          box->CollectibleIds()->end());
        }
    }
    for (BottleModule* bottle : WantedBottles(wanted)) {
        const auto at = ScreenLocator::NearestOnScreen(camera, bottle->transform().position(),
                                                       EdgeMarginPixels);
        // A bottle behind the camera has no point, and a covered one fails the press check; either
        // way the next bottle gets its chance.
        if (at && ScreenLocator::PressReaches(*at, bottle->gameObject())) {
            touches.Tap(*at);
            return true;
        }
    }
    return false;
}

}  // namespace app
