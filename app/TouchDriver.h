#pragma once

#include "engine/core/Vector2.h"

#include <deque>

namespace app {

/// Plays gestures through the engine's touch queue, one change per frame, the way one finger
/// would: a tap is a press and a release on the next frame, a drag slides in small steps and
/// holds over its target before it lets go.
class TouchDriver {
public:
    static constexpr int Finger = 0;
    // Frames a dragged finger keeps still over its target, so what it carries can follow.
    static constexpr int DefaultHoldFrames = 20;
    static constexpr int DefaultMoveSteps = 10;

    // Screen positions in pixels, origin at the bottom left. Gestures queue behind each other.
    void Tap(engine::Vector2 at);
    void Drag(engine::Vector2 from, engine::Vector2 to, int moveSteps = DefaultMoveSteps,
              int holdFrames = DefaultHoldFrames);
    // Keeps the finger still for a number of frames.
    void Wait(int frames);

    // Hands the next change to the engine; call once before each frame.
    void Feed();
    // True while a gesture is still playing.
    bool busy() const { return !steps_.empty() || fingerDown_; }
    // Drops what is queued; a finger that is down is lifted (cancelled) on the next frame.
    void Abandon();

private:
    struct Step {
        enum class Kind { Down, Move, Up, Wait };
        Kind kind = Kind::Wait;
        engine::Vector2 position;
    };

    std::deque<Step> steps_;
    bool fingerDown_ = false;
};

}  // namespace app
