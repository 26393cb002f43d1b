#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

/// A customer's speech bubble on the HUD: pops in with a bounce and shrinks away. Showing a
/// shown bubble or hiding a hidden one only calls back, so callers can chain a hide and a show
/// whatever the current state.
class SpeechBubble : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    static constexpr float DefaultShowDuration = 0.6f;
    static constexpr float DefaultHideDuration = 0.25f;
    static constexpr float BounceMinScale = 0.01f;
    static constexpr float BounceMaxScale = 1.3f;
    static constexpr float HiddenScale = 0.1f;

    // Scene wiring.
    void SetParts(engine::CanvasGroup* group, engine::Image* background, engine::Image* pointer);

    float ShowDuration() const { return _showDuration; }
    void SetShowDuration(float seconds) { _showDuration = seconds; }
    float HideDuration() const { return _hideDuration; }
    void SetHideDuration(float seconds) { _hideDuration = seconds; }

    // The background's colour; setting tints the pointer too.
    engine::Color BackgroundColor() const;
    void SetBackgroundColor(engine::Color color);

    // Inactive: activated at scale 0.01, bounces in after the delay, then calls back.
    // Active: calls back at once.
    void Show(float delay, Callback callback = {});
    // Active: shrinks after the delay, is deactivated, then calls back. Inactive: calls back at
    // once.
    void Hide(float delay, Callback callback = {});
    // The tweens of the group's transform.
    void KillAllTweens();

    void OnDestroy() override;

private:
    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _pointer;
    float _showDuration = DefaultShowDuration;
    float _hideDuration = DefaultHideDuration;
};
