/*
 * Acts on running tweens in bulk by walking the handles of top-level tweens and looking up each
 * node just before use. The stopping calls differ in the test they pass to Stop, while IsTweening
 * walks the handles itself and changes nothing. The remaining calls pass settings to and from the
 * registry.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/detail/TweenNode.h"
#include "engine/tween/detail/TweenRegistry.h"

#include <vector>

namespace engine {
namespace {

using detail::TweenHandle;
using detail::TweenNode;

// Stops every top-level tween that `matches` picks, in creation order. Callbacks run on the way
// may kill tweens further down the list; those are not counted again.
template <class Match>
int Stop(Match matches, bool complete) {
    const detail::TweenBusyScope busy;
    int count = 0;
    for (const TweenHandle handle : detail::TopLevelTweens()) {
        TweenNode* node = detail::FindTween(handle);
        // If A, B and C match and completing A kills B, the lookup for B gives null and the result
        // is 2.
        if (node == nullptr || !matches(*node)) {
            continue;
        }
        if (complete) {
            node->CompleteNow();
        }
        node->Kill();
        ++count;
    }
    return count;
}

}  // namespace

int Tweens::Kill(const TweenId& id, bool complete) {
    return Stop([&id](const TweenNode& node) { return node.settings.id.Matches(id); }, complete);
}

int Tweens::KillTarget(Ref<Object> target, bool complete) {
    const InstanceId targetId = target.instanceId();
    // An untargeted tween carries target id 0, so without this return an empty target would stop
    // all of those.
    if (targetId == 0) {
        return 0;
    }
    return Stop([targetId](const TweenNode& node) { return node.settings.targetId == targetId; },
                complete);
}

int Tweens::Complete(const TweenId& id) {
    return Kill(id, true);
}

bool Tweens::IsTweening(const TweenId& id) {
    for (const TweenHandle handle : detail::TopLevelTweens()) {
        const TweenNode* node = detail::FindTween(handle);
        if (node != nullptr && node->settings.id.Matches(id)) {
            return true;
        }
    }
    return false;
}

void Tweens::Init(bool safeMode) {
    detail::SetSafeMode(safeMode);
    detail::EnsureTweenPhase();
}

Ease Tweens::defaultEase() {
    return detail::DefaultEase();
}

void Tweens::SetDefaultEase(Ease ease) {
    detail::SetDefaultEase(ease);
}

}  // namespace engine
