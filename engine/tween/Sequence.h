#pragma once

#include "engine/tween/TweenRef.h"

#include <functional>

namespace engine {

/// A handle to a timeline of tweens and callbacks, played as one tween. A sequence is built in
/// the frame it is made, before it first moves; changing it afterwards, or adding a tween that
/// has already moved or lives in another sequence, throws UsageError. Adding a dead tween does
/// nothing.
class Sequence : public TweenRef {
public:
    Sequence() = default;

    // An empty sequence; its ease is Linear, so its children keep their own timing.
    static Sequence Create();

    // At the end of the timeline.
    Sequence Append(TweenRef tween) const;
    // At the same time as the tween added last.
    Sequence Join(TweenRef tween) const;
    Sequence Insert(float atSeconds, TweenRef tween) const;
    Sequence AppendInterval(float seconds) const;
    // Shifts everything already added later by `seconds`.
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;

private:
    explicit Sequence(detail::TweenHandle handle) : TweenRef(handle) {}
    Sequence Add(double atSeconds, TweenRef tween) const;
};

}  // namespace engine
