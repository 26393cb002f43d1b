#pragma once

#include "engine/tween/TweenRef.h"
#include "engine/tween/detail/TweenNode.h"

#include <functional>
#include <vector>

namespace engine::detail {

/// A timeline of child tweens and callbacks. Children keep their own delays and eases; the
/// sequence's ease maps its whole timeline.
class SequenceNode final : public TweenNode {
public:
    explicit SequenceNode(TweenHandle handle) : TweenNode(handle, 0.0) {}

    // `child` must already be detached from the top level.
    void InsertChild(double at, TweenNode& child);
    void InsertCallback(double at, std::function<void()> callback);
    // Where Append places its tween (the end of the timeline) and Join (beside the last one).
    double end() const { return duration(); }
    double lastInsertAt() const { return lastInsertAt_; }
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);

protected:
    void Render(int loop, double fraction) override;
    void OnLoopWrap() override;
    void OnKilled() override;

private:
    struct Item {
        double at = 0.0;
        double span = 0.0;      // a child's delay and loops
        TweenHandle child = 0;  // 0 for a callback
        std::function<void()> callback;
        bool fired = false;
    };

    void MoveForward(double target);
    // Brings every item reached by `target` up to it, in the order their moments come.
    void Sweep(double target);
    void MoveBackward(double target);
    void Grow(double end);

    std::vector<Item> items_;  // insertion order breaks ties between equal times
    double cursor_ = 0.0;      // where the children stand on the timeline
    double lastInsertAt_ = 0.0;
    bool swept_ = false;  // whether the cursor's own time has been swept since the last restart
};

}  // namespace engine::detail
