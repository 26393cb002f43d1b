#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenOptions.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>

namespace engine {

namespace detail {
// Never reused, so a handle kept past its tween never reaches a newer one.
using TweenHandle = std::uint64_t;
}  // namespace detail

/// A small handle to a tween or sequence by id. Once the tween is gone (finished, killed, target
/// destroyed) every method does nothing and every query reads as inactive.
class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(detail::TweenHandle handle) : handle_(handle) {}

    // Setup; each returns this handle for chaining. Timing changes (delay, loops) are refused
    // with a UsageError once the tween sits inside a sequence.
    TweenRef SetDelay(float seconds) const;
    TweenRef SetEase(Ease ease) const;
    TweenRef SetEase(const AnimationCurve& curve) const;
    TweenRef SetId(TweenId id) const;
    TweenRef SetTarget(Ref<Object> target) const;
    TweenRef SetUpdate(Clock clock) const;
    // -1 loops forever; 0 counts as 1.
    TweenRef SetLoops(int loops, LoopType type = LoopType::Restart) const;

    // Callbacks, one of each kind (a later call replaces the earlier one).
    TweenRef OnStart(std::function<void()> callback) const;
    TweenRef OnUpdate(std::function<void()> callback) const;
    TweenRef OnStepComplete(std::function<void()> callback) const;
    TweenRef OnComplete(std::function<void()> callback) const;

    // Control of top-level tweens and sequences; a tween inside a sequence is driven by its
    // sequence, so these throw UsageError on it.
    void Pause() const;
    void Play() const;
    // Stops where it is, with no more writes and no callbacks; with `complete` it first jumps to
    // the end and runs the completion callbacks.
    void Kill(bool complete = false) const;
    // Jumps to the end (every remaining loop) with callbacks, then the tween is gone.
    void Complete() const;

    // State
    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds of one loop, or of every loop (infinity when looping forever); never the delay.
    float Duration(bool includeLoops = false) const;
    float Delay() const;
    // Seconds on the tween's clock since it was made, delay included; for a tween inside a
    // sequence, its place on its own timeline.
    float Elapsed() const;

    detail::TweenHandle handle() const { return handle_; }
    friend bool operator==(const TweenRef& a, const TweenRef& b) = default;

private:
    detail::TweenHandle handle_ = 0;
};

}  // namespace engine
