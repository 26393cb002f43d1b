/*
 * Queues touches, back presses and text, then turns them into the per-frame state that the Input
 * getters read. The Queue functions append to one static InputState; ApplyQueuedInput moves the
 * queues into fingers, backDown and frameText, and ClearFrameInput wipes the last two. Applying
 * never sets backDown to false, so a clear has to come between two applies for a press to last one
 * frame. A finger takes at most one command per apply, so a Down and an Up queued together still
 * show as two separate phases.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/UsageError.h"
#include "engine/input/detail/InputState.h"
#include "engine/input/detail/InputSystem.h"

namespace engine {
namespace {

struct Finger {
    Touch touch;
    bool seen = true;  // false: went down while multi-touch was off and another finger was down
};

struct TouchCommand {
    detail::TouchCommandKind kind = detail::TouchCommandKind::Down;
    int finger = 0;
    Vector2 position;
};

struct InputState {
    std::vector<TouchCommand> commands;
    std::vector<Finger> fingers;      // in the order they went down
    std::vector<int> droppedFingers;  // forgotten at a pause, still physically down
    bool multiTouchEnabled = true;
    int pendingBackPresses = 0;
    bool backDown = false;
    std::vector<TextInput> pendingText;
    std::vector<TextInput> frameText;
};

InputState& State() {
    static InputState state;
    return state;
}

bool IsLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// The pointer goes into the fingers vector, so it must not be kept across a push or an erase.
// Fingers that are not seen are found too.
Finger* FindFinger(int fingerId) {
    auto& fingers = State().fingers;
    const auto it = std::find_if(fingers.begin(), fingers.end(), [fingerId](const Finger& f) {
        return f.touch.fingerId == fingerId;
    });
    return it == fingers.end() ? nullptr : &*it;
}

// A finger forgotten at a pause: its lift ends the matter, its moves are ignored.
bool ForgetDropped(int fingerId, bool lifted) {
    auto& dropped = State().droppedFingers;
    const auto it = std::find(dropped.begin(), dropped.end(), fingerId);
    if (it == dropped.end()) {
        return false;
    }
    if (lifted) {
        dropped.erase(it);
    }
    // True for moves as well, which lets ApplyChange ignore them without logging an error.
    return true;
}

const char* CommandName(detail::TouchCommandKind kind) {
    switch (kind) {
        case detail::TouchCommandKind::Down:
            return "Down";
        case detail::TouchCommandKind::Move:
            return "Move";
        case detail::TouchCommandKind::Up:
            return "Up";
        case detail::TouchCommandKind::Cancel:
            return "Cancel";
    }
    return "?";
}

void ApplyDown(const TouchCommand& command) {
    InputState& state = State();
    // Lifted fingers were erased before the commands ran, and a finger gets one command per apply,
    // so a match here is still down.
    if (FindFinger(command.finger) != nullptr) {
        Log::Error(Format("Input: finger {0} is already down; Down ignored", command.finger));
        return;
    }
    // Clears a leftover entry for this id; if it stayed, a stray command after this press has
    // lifted would be swallowed without an error.
    ForgetDropped(command.finger, true);
    const bool othersDown = std::any_of(state.fingers.begin(), state.fingers.end(),
                                        [](const Finger& f) { return !IsLifted(f.touch); });
    Finger finger;
    finger.touch = Touch{command.finger, command.position, Vector2::zero(), TouchPhase::Began};
    // Decided once, at the press: a hidden finger stays hidden after the others lift. Commands run
    // in order, so if finger 0's Up comes before finger 1's Down in one apply, finger 1 is seen
    // even with multi-touch off.
    finger.seen = state.multiTouchEnabled || !othersDown;
    state.fingers.push_back(finger);
}

void ApplyChange(const TouchCommand& command) {
    const bool lifts = command.kind != detail::TouchCommandKind::Move;
    Finger* finger = FindFinger(command.finger);
    if (finger == nullptr || IsLifted(finger->touch)) {
        if (!ForgetDropped(command.finger, lifts)) {
            Log::Error(Format("Input: finger {0} is not down; {1} ignored", command.finger,
                              CommandName(command.kind)));
        }
        return;
    }
    Touch& touch = finger->touch;
    switch (command.kind) {
        case detail::TouchCommandKind::Move: {
            // A Move to the same spot counts as Stationary, with a zero delta.
            const bool moved =
                command.position.x != touch.position.x || command.position.y != touch.position.y;
            touch.deltaPosition = command.position - touch.position;
            touch.position = command.position;
            touch.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
            break;
        }
        // A lift does not use the command's position: the touch ends where its last Down or Move
        // left it.
        case detail::TouchCommandKind::Up:
            touch.phase = TouchPhase::Ended;
            break;
        case detail::TouchCommandKind::Cancel:
            touch.phase = TouchPhase::Canceled;
            break;
        case detail::TouchCommandKind::Down:
            break;
    }
}

void ApplyTouchCommands() {
    InputState& state = State();
    // Lifted fingers were visible for one frame; the rest hold still unless a change arrives.
    std::erase_if(state.fingers, [](const Finger& f) { return IsLifted(f.touch); });
    for (Finger& finger : state.fingers) {
        finger.touch.phase = TouchPhase::Stationary;
        finger.touch.deltaPosition = Vector2::zero();
    }
    std::vector<TouchCommand> waiting;
    std::vector<int> changed;
    // Only the first command of each finger runs; later ones wait in order for the next apply.
    // With Down 1, Move 1, Down 2 queued, both Downs run now and Move 1 waits. Without this, a
    // quick tap would be overwritten by its own Up and Began would never be visible.
    for (const TouchCommand& command : std::exchange(state.commands, {})) {
        if (std::find(changed.begin(), changed.end(), command.finger) != changed.end()) {
            waiting.push_back(command);
            continue;
        }
        changed.push_back(command.finger);
        if (command.kind == detail::TouchCommandKind::Down) {
            ApplyDown(command);
        } else {
            ApplyChange(command);
        }
    }
    state.commands = std::move(waiting);
}

// The pointers hold only until the fingers vector next changes, so callers use them at once.
std::vector<const Finger*> SeenFingers() {
    std::vector<const Finger*> seen;
    for (const Finger& finger : State().fingers) {
        if (finger.seen) {
            seen.push_back(&finger);
        }
    }
    return seen;
}

bool IsFinite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Checks the bytes only: a lead byte, then the continuation bytes it announces.
bool IsValidUtf8(const std::string& text) {
    // Counts the continuation bytes still owed. E2 82 AC sets it to 2, then 1, then 0 and passes;
    // E2 82 alone ends at 1 and fails. Empty text passes.
    int expected = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (expected > 0) {
            if ((byte & 0xC0) != 0x80) {
                return false;
            }
            --expected;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            expected = 3;
        } else if (byte >= 0xE0 && byte < 0xF0) {
            expected = 2;
        } else if (byte >= 0xC2 && byte < 0xE0) {
            expected = 1;
        } else if (byte >= 0x80) {
            // Reached by a continuation byte with no lead, by C0 and C1, which could only start
            // overlong forms, and by F5 and above, which lie past the Unicode range.
            return false;
        }
    }
    return expected == 0;
}

}  // namespace

// Includes fingers that lifted in the latest apply, since they stay listed until the next one.
int Input::touchCount() {
    return static_cast<int>(SeenFingers().size());
}

// The index is a position among the seen fingers in press order, not a finger id: with ids 3 and 7
// down in that order, index 1 gives finger 7.
Touch Input::GetTouch(int index) {
    const std::vector<const Finger*> seen = SeenFingers();
    if (index < 0 || index >= static_cast<int>(seen.size())) {
        throw UsageError(Format("Input::GetTouch({0}) with {1} touches", index, seen.size()));
    }
    return seen[static_cast<std::size_t>(index)]->touch;
}

bool Input::multiTouchEnabled() {
    return State().multiTouchEnabled;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    detail::EnsureInputSystem();
    State().multiTouchEnabled = enabled;
}

bool Input::GetKeyDown(Key key) {
    switch (key) {
        case Key::Back:
            return State().backDown;
    }
    return false;
}

// Hands the text over and leaves the list empty, so a second call before the next apply returns
// nothing.
std::vector<TextInput> Input::TakeTextInputs() {
    return std::exchange(State().frameText, {});
}

namespace detail {

void QueueTouchCommand(TouchCommandKind kind, int finger, Vector2 position) {
    EnsureInputSystem();
    // Stopped before the queue, because a NaN position would carry over into the delta of the
    // following move.
    if (!IsFinite(position)) {
        Log::Error(
            Format("InputInjector: finger {0} {1} at a position that is not a number; "
                   "ignored",
                   finger, CommandName(kind)));
        return;
    }
    State().commands.push_back({kind, finger, position});
}

void QueueBackPress() {
    EnsureInputSystem();
    ++State().pendingBackPresses;
}

void QueueTextInput(TextInput input) {
    EnsureInputSystem();
    if (!IsValidUtf8(input.text)) {
        Log::Error("InputInjector: text that is not valid UTF-8; ignored");
        return;
    }
    State().pendingText.push_back(std::move(input));
}

int PendingTouchCommands() {
    return static_cast<int>(State().commands.size());
}

void ApplyQueuedInput() {
    InputState& state = State();
    ApplyTouchCommands();
    // Spends one press per apply, so two queued presses show up in two frames instead of merging
    // into one.
    if (state.pendingBackPresses > 0) {
        --state.pendingBackPresses;
        state.backDown = true;
    }
    // Appends to frameText, so text from an earlier apply that was neither taken nor cleared stays
    // ahead of the new.
    for (TextInput& input : std::exchange(state.pendingText, {})) {
        state.frameText.push_back(std::move(input));
    }
}

void ClearFrameInput() {
    InputState& state = State();
    state.backDown = false;
    state.frameText.clear();
}

// Removes the fingers without giving them an Ended or Canceled phase. Queued commands are kept: an
// Up still waiting for a dropped finger later clears its entry quietly.
void DropAllTouches() {
    InputState& state = State();
    for (const Finger& finger : state.fingers) {
        // A finger already lifted has no further lift to come, so an entry for it would linger.
        if (!IsLifted(finger.touch)) {
            state.droppedFingers.push_back(finger.touch.fingerId);
        }
    }
    state.fingers.clear();
}

// Also discards the queues and turns multi-touch back on.
void ResetInput() {
    State() = InputState{};
}

}  // namespace detail
}  // namespace engine
