#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

/// The running tweens as a whole. The by-id and by-target calls reach top-level tweens and
/// sequences only; a tween inside a sequence goes with its sequence.
class Tweens {
public:
    // Each returns how many tweens it stopped. `complete` first jumps each to its end with its
    // completion callbacks.
    static int Kill(const TweenId& id, bool complete = false);
    static int KillTarget(Ref<Object> target, bool complete = false);
    static int Complete(const TweenId& id);
    // True while a tween with this id lives, paused or not.
    static bool IsTweening(const TweenId& id);

    // Tweens of destroyed targets are dropped whatever the flag says; it is kept for callers.
    static void Init(bool safeMode);

    // The ease of tweens made from now on (sequences stay Linear). OutQuad until changed, and
    // again after an engine restart.
    static Ease defaultEase();
    static void SetDefaultEase(Ease ease);
};

}  // namespace engine
