#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenRef.h"

#include <memory>
#include <vector>

namespace engine::detail {

class TweenNode;

// The live tween with this handle, or nullptr. A tween whose target has died is killed here,
// silently, so no caller ever reaches a dead object through it.
TweenNode* FindTween(TweenHandle handle);
// A fresh handle for a tween about to be added.
TweenHandle NewTweenHandle();
// Takes a new top-level tween; it first moves in the frame after this one.
TweenNode& AddTween(std::unique_ptr<TweenNode> node);
// Live top-level tweens and sequences in creation order.
std::vector<TweenHandle> TopLevelTweens();

Ease DefaultEase();
void SetDefaultEase(Ease ease);
void SetSafeMode(bool safeMode);
void EnsureTweenPhase();

/// Holds off freeing killed tweens until the outermost tween call returns, so a callback may
/// kill anything, its own tween included.
class TweenBusyScope {
public:
    TweenBusyScope();
    ~TweenBusyScope();
    TweenBusyScope(const TweenBusyScope&) = delete;
    TweenBusyScope& operator=(const TweenBusyScope&) = delete;
};

}  // namespace engine::detail
