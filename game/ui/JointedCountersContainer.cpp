/*
 * Makes a counter for a box and puts it where the box appears on screen. Init has the base class
 * create and register the counter, and CalculateCounterPosition carries the point from the game
 * camera's view into the container's space.
 */
#include "game/ui/JointedCountersContainer.h"

#include "game/ui/TargetCounterBase.h"

#include "game/flow/GameCamera.h"
#include "game/items/TargetBox.h"

#include "framework/ui/UiCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void JointedCountersContainer::Init(TargetBox& box, int order) {
    // The counter shows the box's first sample; without one there is nothing to count.
    if (box.TargetItems().empty()) {
        engine::Log::Warning(gameObject().name() + ": box " + box.gameObject().name() +
                             " has no item samples, no counter for it");
        return;
    }
    TargetCounterBase* counter = CreateCounter(box, order);
    if (counter == nullptr) {
        return;
    }
    // Positioned before it is added, so AddCounter receives a counter already in its place.
    counter->transform().SetLocalPosition(
        CalculateCounterPosition(box.transform().position(), box.CounterOffset()));
    AddCounter(counter);
}

engine::Vector3 JointedCountersContainer::CalculateCounterPosition(engine::Vector3 boxPosition,
                                                                   engine::Vector3 offset) const {
    // A box at (2, 0, 5) with offset (0, 1, 0) gives the point (2, 1, 5).
    engine::Vector3 world = boxPosition + offset;
    const engine::Camera* gameCamera = _gameCamera.get();
    // A camera set on the container wins over the shared one.
    if (gameCamera == nullptr) {
        if (const GameCamera* game = GameCamera::Instance()) {
            gameCamera = game->Camera();
        }
    }
    const PlexaTools::UiCamera* uiCameraOwner = PlexaTools::UiCamera::Instance();
    const engine::Camera* uiCamera = uiCameraOwner != nullptr ? uiCameraOwner->Camera() : nullptr;
    // Without both cameras (a bare test scene) the world point itself is used.
    if (gameCamera != nullptr && uiCamera != nullptr) {
        world = uiCamera->ScreenToWorldPoint(gameCamera->WorldToScreenPoint(world));
    }
    engine::Vector3 local = transform().InverseTransformPoint(world);
    // Flattens the result so that counters of near and far boxes lie in one plane.
    local.z = 0.0f;
    return local;
}
