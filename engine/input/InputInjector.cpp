/*
 * Forwards each call straight to the input state's queues, so nothing injected shows through
 * `Input` until the input phase applies it.
 */
#include "engine/input/InputInjector.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/input/detail/InputState.h"

namespace engine {

void InputInjector::Down(int finger, Vector2 screenPosition) {
    detail::QueueTouchCommand(detail::TouchCommandKind::Down, finger, screenPosition);
}

void InputInjector::Move(int finger, Vector2 screenPosition) {
    detail::QueueTouchCommand(detail::TouchCommandKind::Move, finger, screenPosition);
}

void InputInjector::Up(int finger) {
    // The caller gives no position for a lift, so zero fills the parameter all touch commands
    // share.
    detail::QueueTouchCommand(detail::TouchCommandKind::Up, finger, Vector2::zero());
}

void InputInjector::Cancel(int finger) {
    detail::QueueTouchCommand(detail::TouchCommandKind::Cancel, finger, Vector2::zero());
}

void InputInjector::PressBack() {
    detail::QueueBackPress();
}

void InputInjector::Text(std::string utf8) {
    detail::QueueTextInput({TextInput::Kind::Text, std::move(utf8)});
}

void InputInjector::Submit() {
    detail::QueueTextInput({TextInput::Kind::Submit, {}});
}

// Back presses and text are queued through separate calls, so zero here does not mean they were
// delivered.
int InputInjector::pendingCount() {
    return detail::PendingTouchCommands();
}

}  // namespace engine
