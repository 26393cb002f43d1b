#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace PlexaTools {

/// Slides its object sideways once, from one local x to another, on scaled time.
class Sparkable : public engine::Behaviour {
public:
    void Sparkle(std::function<void()> callback);

    // Editor commands: take the current local x as the start or the end, and a preview.
    void StoreFrom();
    void StoreTo();
    void Preview();

    // Puts it at the start.
    void Awake() override;

    // Authored
    void SetFrom(float localX) { _from = localX; }
    void SetTo(float localX) { _to = localX; }
    void SetDuration(float seconds) { _duration = seconds; }
    void SetEase(engine::Ease value) { _ease = value; }

private:
    void PlaceAtStart();

    float _from = 0.0f;  // local x
    float _to = 0.0f;    // local x
    float _duration = 1.0f;
    engine::Ease _ease = engine::Ease::InOutCubic;
};

}  // namespace PlexaTools
