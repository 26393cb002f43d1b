#pragma once

// The queue behind InputInjector and the frame state behind Input, for the input phase.

#include "engine/core/Vector2.h"
#include "engine/input/Input.h"

namespace engine::detail {

enum class TouchCommandKind { Down, Move, Up, Cancel };

void QueueTouchCommand(TouchCommandKind kind, int finger, Vector2 position);
void QueueBackPress();
void QueueTextInput(TextInput input);
int PendingTouchCommands();

// Input phase: one queued change per finger, the next back press, all queued text.
void ApplyQueuedInput();
// Frame start: the key-down and text of the previous frame expire.
void ClearFrameInput();
// Pause: every finger is forgotten; its later moves and lifts are ignored without a word.
void DropAllTouches();
void ResetInput();

}  // namespace engine::detail
