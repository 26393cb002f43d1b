#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenRef.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <exception>
#include <functional>
#include <optional>
#include <string_view>

namespace engine::detail {

// Loop ends and start times within this many seconds count as reached, so five 0.1 s frames
// finish a 0.2 s delay plus a 0.3 s tween despite float rounding of the frame deltas.
inline constexpr double TweenSlack = 1e-6;

/// How a tween was set up: what it belongs to, its timing and its curve.
struct TweenSettings {
    TweenId id;
    InstanceId targetId = 0;
    float delay = 0.0f;
    int loops = 1;  // -1 loops forever
    LoopType loopType = LoopType::Restart;
    Clock clock = Clock::Scaled;
    Ease ease = Ease::OutQuad;
    std::optional<AnimationCurve> curve;  // replaces the ease when set
};

/// The game's callbacks of one tween, each optional.
struct TweenCallbacks {
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
};

/// One tween, path or sequence: delay, loops and callbacks over a local clock. Subtypes say how
/// to read the start and how to show a point of one loop.
class TweenNode {
public:
    TweenNode(TweenHandle handle, double duration) : handle_(handle), duration_(duration) {}
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    TweenSettings settings;
    TweenCallbacks callbacks;

    TweenHandle handle() const { return handle_; }
    double duration() const { return duration_; }
    // Delay plus every loop; infinite when looping forever.
    double Span() const;
    double position() const { return position_; }
    bool started() const { return started_; }
    bool complete() const { return complete_; }
    bool killed() const { return killed_; }
    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    // The sequence this tween belongs to, or 0 at top level.
    TweenHandle parent() const { return parent_; }
    void SetParent(TweenHandle parent) { parent_ = parent; }
    int createdFrame() const { return createdFrame_; }
    void SetCreatedFrame(int frame) { createdFrame_ = frame; }

    // True once the target, or the object the id names, is destroyed.
    bool IsTargetDead() const;

    // Moves the local clock (delay included) to `time`. Going forward writes values and runs
    // callbacks; going back, which only a sequence does to its children, only writes.
    void Goto(double time);
    void Advance(double delta) { Goto(position_ + delta); }
    // Jumps to the end with callbacks; a tween looping forever ends its current loop.
    void CompleteNow();
    void Kill();

protected:
    void SetDuration(double seconds) { duration_ = seconds; }
    // Eased progress through `loop`, mirrored on the backward loops of a yoyo.
    float EasedAt(int loop, double fraction) const;
    // Linear progress through `loop`, mirrored the same way.
    double DirectedAt(int loop, double fraction) const;
    bool IsLinear() const { return !settings.curve && settings.ease == Ease::Linear; }
    // Runs game code (callbacks, getters, setters); an exception is logged and the tween goes
    // on, and so does the rest of the frame's tweens.
    template <class Action>
    static void Guarded(Action&& action, std::string_view what) {
        try {
            action();
        } catch (const std::exception& error) {
            Log::Exception(error, what);
        }
    }
    static void Call(const std::function<void()>& callback, std::string_view what) {
        if (callback) {
            Guarded(callback, what);
        }
    }

    virtual void CaptureStart() {}
    // Shows the point `fraction` (0..1, before easing) of loop `loop`.
    virtual void Render(int loop, double fraction) = 0;
    // Between two loops, before the next one is shown.
    virtual void OnLoopWrap() {}
    virtual void OnKilled() {}

private:
    struct LoopPoint {
        int loop = 0;  // loops finished
        double fraction = 0.0;
    };

    LoopPoint Locate(double local) const;
    void GoBack(double local);
    // Runs a callback; false when the tween was killed or finished inside it.
    bool Notify(const std::function<void()>& callback, std::string_view what);

    TweenHandle handle_ = 0;
    TweenHandle parent_ = 0;
    double duration_ = 0.0;
    double position_ = 0.0;
    int completedLoops_ = 0;
    int createdFrame_ = 0;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool paused_ = false;
};

}  // namespace engine::detail
