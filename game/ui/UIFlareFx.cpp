/*
 * Runs a looping coroutine that slides a flare across a target while the target swells and
 * settles. PlayFx and StopFx set the wish to run, kept in `_running`, whereas ResumeFx and
 * ReleaseFx start and stop the actual loop; the enable and disable hooks use that split to pause
 * and continue. The tweens carry this object as their id, which is how ReleaseFx finds them.
 */
#include "game/ui/UIFlareFx.h"

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

void UIFlareFx::OnEnable() {
    if (_running) {
        // A resumed flare skips the pre-delay; a first automatic start waits for it.
        ResumeFx(0.0f);
    } else if (_autoplayEnabled) {
        ReleaseFx();
        ResumeFx(_autoplayPredelay);
        _running = true;
    }
}

void UIFlareFx::OnDisable() {
    // `_running` stays, so the flare resumes when enabled again.
    ReleaseFx();
}

// Restarts a flare that is already sweeping. Called while disabled, it only records the wish, and
// OnEnable then starts the loop without the pre-delay.
void UIFlareFx::PlayFx(float preDelay) {
    if (preDelay < 0.0f) {
        preDelay = _autoplayPredelay;
    }
    ReleaseFx();
    ResumeFx(preDelay);
    _running = true;
}

void UIFlareFx::StopFx() {
    ReleaseFx();
    _running = false;
}

void UIFlareFx::ResumeFx(float preDelay) {
    if (_targetTransform.get() == nullptr || !isActiveAndEnabled()) {
        return;
    }
    sweep_ = StartRoutine(Sweep(preDelay));
}

void UIFlareFx::ReleaseFx() {
    if (sweep_.IsRunning()) {
        StopRoutine(sweep_);
    }
    sweep_ = {};
    // Stopping the routine only prevents further passes; tweens already started must be killed
    // separately, and before ResetFx, or they would move the flare again.
    engine::Tweens::Kill(engine::Ref<engine::Object>(this));
    ResetFx();
}

void UIFlareFx::ResetFx() {
    engine::RectTransform* target = _targetTransform.get();
    engine::RectTransform* flare = _flareTransform.get();
    if (target != nullptr && flare != nullptr) {
        const float width = flare->rect().width;
        const engine::Vector2 position = flare->anchoredPosition();
        // Puts the flare's right edge on the target's left edge. With xMin -200, width 100 and
        // pivot 0.5, x becomes -200 - 0.5 * 100 = -250.
        flare->SetAnchoredPosition(
            {target->rect().xMin() - (1.0f - flare->pivot().x) * width, position.y});
    }
    transform().SetLocalScale(engine::Vector3::one());
}

engine::Routine UIFlareFx::Sweep(float preDelay) {
    if (preDelay > 0.0f) {
        co_await engine::Seconds(preDelay);
    }
    const engine::Ref<engine::Object> id(this);
    while (true) {
        ResetFx();
        // Looked up again on every pass, since the target may be gone after the wait.
        engine::RectTransform* target = _targetTransform.get();
        if (target == nullptr) {
            co_return;
        }
        if (engine::RectTransform* flare = _flareTransform.get()) {
            const engine::Vector2 position = flare->anchoredPosition();
            // Mirrors the start position: with xMax 200, width 100 and pivot 0.5 the flare ends at
            // 250, its left edge on the target's right edge.
            const float endX = target->rect().xMax() + flare->pivot().x * flare->rect().width;
            engine::Tween::AnchorPos(*flare, {endX, position.y}, _duration)
                .SetUpdate(engine::Clock::Real)
                .SetId(id);
        }
        target->SetLocalScale(engine::Vector3::one());
        engine::Sequence::Create()
            .Append(engine::Tween::Scale(*target, _maxScale, _duration / 2.0f)
                        .SetEase(engine::Ease::InQuad))
            .Append(engine::Tween::Scale(*target, 1.0f, _duration / 2.0f)
                        .SetEase(engine::Ease::OutBack))
            .SetUpdate(engine::Clock::Real)
            .SetId(id);
        // Covers the sweep as well as the pause: 0.5 + 2.0 gives one pass every 2.5 s by default,
        // and the tweens are due to end before the next reset.
        co_await engine::RealSeconds(_duration + _delay);
    }
}
