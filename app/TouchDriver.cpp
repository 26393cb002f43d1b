/*
 * Breaks gestures into single-finger steps and hands them to the input injector one by one. Tap,
 * Drag and Wait append at the back and Feed takes from the front, so gestures play in the order
 * they were requested. fingerDown_ follows what has been handed over, not what is still queued,
 * which lets Abandon tell whether a press has to be cancelled.
 */
#include "app/TouchDriver.h"

#include "engine/core/Vector2.h"
#include "engine/input/InputInjector.h"

#include <algorithm>

namespace app {

void TouchDriver::Tap(engine::Vector2 at) {
    steps_.push_back({Step::Kind::Down, at});
    steps_.push_back({Step::Kind::Up, at});
}

void TouchDriver::Drag(engine::Vector2 from, engine::Vector2 to, int moveSteps, int holdFrames) {
    steps_.push_back({Step::Kind::Down, from});
    const int count = std::max(moveSteps, 1);
    for (int i = 1; i <= count; ++i) {
        // t ends at exactly 1, so the last move lands on `to`: 10 steps over 100 pixels stop at
        // 10, 20 and so on up to 100.
        const float t = static_cast<float>(i) / static_cast<float>(count);
        steps_.push_back({Step::Kind::Move, engine::Vector2::Lerp(from, to, t)});
    }
    Wait(holdFrames);
    steps_.push_back({Step::Kind::Up, to});
}

void TouchDriver::Wait(int frames) {
    for (int i = 0; i < frames; ++i) {
        steps_.push_back({Step::Kind::Wait, {}});
    }
}

void TouchDriver::Feed() {
    // The queue applies one change per finger per frame; never run ahead of it.
    if (steps_.empty() || engine::InputInjector::pendingCount() > 0) {
        return;
    }
    const Step step = steps_.front();
    steps_.pop_front();
    switch (step.kind) {
        case Step::Kind::Down:
            engine::InputInjector::Down(Finger, step.position);
            fingerDown_ = true;
            break;
        case Step::Kind::Move:
            engine::InputInjector::Move(Finger, step.position);
            break;
        case Step::Kind::Up:
            engine::InputInjector::Up(Finger);
            fingerDown_ = false;
            break;
        // A wait uses up one turn without an injector call, so a pressed finger stays pressed
        // where it is.
        case Step::Kind::Wait:
            break;
    }
}

void TouchDriver::Abandon() {
    steps_.clear();
    if (fingerDown_) {
        engine::InputInjector::Cancel(Finger);
        fingerDown_ = false;
    }
}

}  // namespace app
