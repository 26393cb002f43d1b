/*
 * Shows and hides a bubble by tweening the scale of its canvas group, with the game object's
 * active flag as the only record of whether it is shown. Show activates the object before its
 * bounce, while Hide deactivates it after its shrink, and both then run the caller's callback. The
 * tweens are found through an id made from the group's transform, which lets a new animation or
 * the destruction of the bubble end a running one.
 */
#include "game/customers/SpeechBubble.h"

#include "framework/tween/TweenPresets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <utility>

using PlexaTools::Extensions::TweenPresets;

namespace {

// Callbacks are optional, and calling an empty std::function throws.
void Run(const SpeechBubble::Callback& callback) {
    if (callback) {
        callback();
    }
}

}  // namespace

void SpeechBubble::SetParts(engine::CanvasGroup* group, engine::Image* background,
                            engine::Image* pointer) {
    _group = group;
    _background = background;
    _pointer = pointer;
}

engine::Color SpeechBubble::BackgroundColor() const {
    const engine::Image* background = _background.get();
    // White stands in when no background is wired.
    return background != nullptr ? background->color() : engine::Color::white();
}

void SpeechBubble::SetBackgroundColor(engine::Color color) {
    if (engine::Image* background = _background.get()) {
        background->SetColor(color);
    }
    if (engine::Image* pointer = _pointer.get()) {
        pointer->SetColor(color);
    }
}

void SpeechBubble::Show(float delay, Callback callback) {
    if (gameObject().activeSelf()) {
        Run(callback);
        return;
    }
    engine::CanvasGroup* group = _group.get();
    // Without a group there is nothing to scale, so the bubble appears at once, ignoring the
    // delay, and the callback still runs to keep a chain of calls going.
    if (group == nullptr) {
        engine::Log::Warning("The speech bubble has no canvas group to show");
        gameObject().SetActive(true);
        Run(callback);
        return;
    }
    KillAllTweens();
    engine::Transform& root = group->transform();
    // An earlier Hide leaves the group at scale 0.1.
    root.SetLocalScale(engine::Vector3::one());
    gameObject().SetActive(true);
    TweenPresets::TweenBounce(root, BounceMinScale, BounceMaxScale, _showDuration, 0.5f, delay)
        .OnComplete([callback = std::move(callback)] { Run(callback); });
}

void SpeechBubble::Hide(float delay, Callback callback) {
    if (!gameObject().activeSelf()) {
        Run(callback);
        return;
    }
    engine::CanvasGroup* group = _group.get();
    if (group == nullptr) {
        engine::Log::Warning("The speech bubble has no canvas group to hide");
        gameObject().SetActive(false);
        Run(callback);
        return;
    }
    KillAllTweens();
    engine::Transform& root = group->transform();
    // The tween holds a reference to the object rather than this bubble, so its completion can
    // tell when the object is gone.
    const engine::Ref<engine::GameObject> bubble(&gameObject());
    // InBack swells the bubble slightly before it shrinks. The id must match the one KillAllTweens
    // builds, or the shrink could not be stopped.
    engine::Tween::Scale(root, HiddenScale, _hideDuration)
        .SetEase(engine::Ease::InBack)
        .SetDelay(delay)
        .SetId(engine::TweenId(engine::Ref<engine::Transform>(&root)))
        .OnComplete([bubble, callback = std::move(callback)] {
            // Deactivation comes before the callback, so a Show called from it finds the bubble
            // inactive and plays its bounce instead of returning early.
            if (engine::GameObject* object = bubble.get()) {
                object->SetActive(false);
            }
            Run(callback);
        });
}

void SpeechBubble::KillAllTweens() {
    if (engine::CanvasGroup* group = _group.get()) {
        engine::Tweens::Kill(engine::TweenId(engine::Ref<engine::Transform>(&group->transform())));
    }
}

void SpeechBubble::OnDestroy() {
    KillAllTweens();
}
