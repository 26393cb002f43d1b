/*
 * Turns a moment on a tween's local clock into a loop number and a fraction, and hands both to the
 * subtype's Render. Goto is the centre: the first time past the delay captures the start, later
 * forward moves close each passed loop in turn before showing the current one, and an earlier time
 * takes GoBack, which runs no callbacks. Game code may kill or finish the tween from inside a
 * callback, so both flags are checked again after each one that is followed by more work.
 */
#include "engine/tween/detail/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

// A delay of 1 s and three loops of 2 s span 7 s.
double TweenNode::Span() const {
    if (settings.loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return settings.delay + duration_ * settings.loops;
}

bool TweenNode::IsTargetDead() const {
    // A target id of 0 means no target was set, so it never counts as dead.
    if (settings.targetId != 0 && LookupLive(settings.targetId) == nullptr) {
        return true;
    }
    return settings.id.IsObject() && LookupLive(settings.id.objectId()) == nullptr;
}

void TweenNode::Goto(double time) {
    if (killed_) {
        return;
    }
    const double local = time - settings.delay;
    if (!started_) {
        // Stored even while the delay runs, because Advance adds the next delta to it.
        position_ = time;
        if (local < -TweenSlack) {
            return;
        }
        // The start is read only now, so a start state set at the call (even with a delay)
        // becomes the start value.
        started_ = true;
        CaptureStart();
        if (killed_ || !Notify(callbacks.onStart, "tween OnStart")) {
            return;
        }
    } else if (time < position_) {
        position_ = time;
        GoBack(local);
        return;
    }
    position_ = time;
    if (complete_) {
        return;
    }
    const LoopPoint point = Locate(local);
    // With 1 s loops, a jump from local 0.5 to 2.25 shows loops 0 and 1 at 1.0, each with its
    // callbacks, then loop 2 at 0.25.
    while (completedLoops_ < point.loop) {
        Render(completedLoops_, 1.0);
        ++completedLoops_;
        if (killed_ || !Notify(callbacks.onUpdate, "tween OnUpdate") ||
            !Notify(callbacks.onStepComplete, "tween OnStepComplete")) {
            return;
        }
        if (settings.loops >= 0 && completedLoops_ >= settings.loops) {
            // Set before the callback, so a CompleteNow from inside onComplete returns at once.
            complete_ = true;
            Call(callbacks.onComplete, "tween OnComplete");
            return;
        }
        OnLoopWrap();
        if (killed_) {
            return;
        }
    }
    Render(point.loop, point.fraction);
    if (!killed_) {
        Notify(callbacks.onUpdate, "tween OnUpdate");
    }
}

void TweenNode::CompleteNow() {
    if (killed_ || complete_) {
        return;
    }
    if (settings.loops >= 0) {
        Goto(std::max(position_, Span()));
        return;
    }
    // An endless tween has no end time to go to, so it is started first and then its current loop
    // is closed by hand.
    if (!started_) {
        Goto(settings.delay);
        if (killed_ || complete_) {
            return;
        }
    }
    Render(completedLoops_, 1.0);
    ++completedLoops_;
    if (killed_ || !Notify(callbacks.onUpdate, "tween OnUpdate") ||
        !Notify(callbacks.onStepComplete, "tween OnStepComplete")) {
        return;
    }
    complete_ = true;
    Call(callbacks.onComplete, "tween OnComplete");
}

void TweenNode::Kill() {
    if (killed_) {
        return;
    }
    // Set before OnKilled, so a nested Kill returns at once.
    killed_ = true;
    OnKilled();
}

double TweenNode::DirectedAt(int loop, double fraction) const {
    // Odd loops run backwards: loop 1 at 0.25 gives 0.75.
    const bool backwards = settings.loopType == LoopType::Yoyo && loop % 2 == 1;
    return backwards ? 1.0 - fraction : fraction;
}

float TweenNode::EasedAt(int loop, double fraction) const {
    const float t = static_cast<float>(DirectedAt(loop, fraction));
    if (settings.curve) {
        return settings.curve->Evaluate(t);
    }
    return EvaluateEase(settings.ease, t);
}

bool TweenNode::Notify(const std::function<void()>& callback, std::string_view what) {
    Call(callback, what);
    return !killed_ && !complete_;
}

TweenNode::LoopPoint TweenNode::Locate(double local) const {
    const int loops = settings.loops;
    if (duration_ <= 0.0) {
        // A loop of no length ends as soon as it is reached; looping forever, one per update.
        return {loops >= 0 ? loops : completedLoops_ + 1, 1.0};
    }
    local = std::max(local, 0.0);
    // With 0.3 s loops, local 0.2999995 already counts as one finished loop; the slightly negative
    // fraction that follows is clamped to 0.
    const double finished = std::floor((local + TweenSlack) / duration_);
    if (loops >= 0 && finished >= loops) {
        return {loops, 1.0};
    }
    // Keeps the cast to int in range on a very long endless run.
    const double capped = std::min(finished, static_cast<double>(std::numeric_limits<int>::max()));
    const double fraction = (local - capped * duration_) / duration_;
    return {static_cast<int>(capped), std::clamp(fraction, 0.0, 1.0)};
}

void TweenNode::GoBack(double local) {
    complete_ = false;
    // Rewound onto or before its start, a tween of no length shows its start again.
    LoopPoint point = duration_ <= 0.0 && local <= TweenSlack ? LoopPoint{} : Locate(local);
    // Past the end there is no further loop to show, so the last one is shown at its end and stays
    // open: moving forward again closes it once more.
    if (settings.loops >= 0 && point.loop >= settings.loops) {
        point = {settings.loops - 1, 1.0};
    }
    completedLoops_ = point.loop;
    Render(point.loop, point.fraction);
}

}  // namespace engine::detail
