/*
 * Adds a moving liquid level to the basic tap: opening drains the tank towards zero, closing
 * refills it after a short delay. Each change replaces the running routine and starts from the
 * mesh's present progress, so a half-drained tank turns round where it stands.
 */
#include "game/levels/drinks/LiquidTankSource.h"

#include "game/levels/drinks/LiquidSourceMesh.h"

#include "engine/time/Time.h"

LiquidSourceMesh* LiquidTankSource::LiquidMesh() const {
    return _liquidMesh.get();
}

void LiquidTankSource::Awake() {
    LiquidSource::Awake();
    // Remembered as the refill target, so the mesh and its starting progress must be set before
    // this runs.
    _maxProgress = _liquidMesh ? _liquidMesh->Progress() : 1.0f;
}

void LiquidTankSource::InternalOpen() {
    LiquidSource::InternalOpen();
    // A tank at progress 1 takes 5 seconds to empty at speed 0.2.
    ChangeLiquidLevel(0.0f, DrainSpeed, 0.0f);
}

void LiquidTankSource::InternalClose() {
    LiquidSource::InternalClose();
    ChangeLiquidLevel(_maxProgress, RefillSpeed, RefillDelay);
}

void LiquidTankSource::ChangeLiquidLevel(float value, float speed, float delay) {
    if (!levelChange_.IsEmpty()) {
        StopRoutine(levelChange_);
    }
    levelChange_ = StartRoutine(LevelRoutine(value, speed, delay));
}

engine::Routine LiquidTankSource::LevelRoutine(float value, float speed, float delay) {
    LiquidSourceMesh* mesh = _liquidMesh.get();
    if (mesh == nullptr) {
        co_return;
    }
    float progress = mesh->Progress();
    // An equal value counts as upward, so the loop below ends on its first pass.
    const float direction = value >= progress ? 1.0f : -1.0f;
    if (delay > 0.0f) {
        co_await engine::Seconds(delay);
    }
    while (true) {
        // Fetched again after each wait, because the mesh may have been destroyed meanwhile.
        mesh = _liquidMesh.get();
        if (mesh == nullptr) {
            co_return;
        }
        progress += speed * engine::Time::deltaTime() * direction;
        if ((direction > 0.0f && progress >= value) || (direction < 0.0f && progress <= value)) {
            // Sets the exact target, since the last step can overshoot it.
            mesh->SetProgress(value);
            co_return;
        }
        mesh->SetProgress(progress);
        co_await engine::NextFrame();
    }
}
