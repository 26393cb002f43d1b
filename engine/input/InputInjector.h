#pragma once

#include <string>

#include "engine/core/Vector2.h"

namespace engine {

/// The one way touches, the back key and text enter the engine: tests, the autoplayer and the
/// window backend all queue here. Changes apply at the next input phase, at most one per finger
/// per frame, in the order queued, so a tap (Down then Up) takes two frames.
class InputInjector {
public:
    // Screen positions in pixels, origin at the bottom left.
    static void Down(int finger, Vector2 screenPosition);
    static void Move(int finger, Vector2 screenPosition);
    static void Up(int finger);
    // The system took the touch away: the press ends without a click.
    static void Cancel(int finger);

    // One key-down frame per press; presses queued together go down on consecutive frames.
    static void PressBack();

    // Delivered together at the next input phase, for `Input::TakeTextInputs`.
    static void Text(std::string utf8);
    static void Submit();

    // Touch changes still waiting for a frame.
    static int pendingCount();
};

}  // namespace engine
