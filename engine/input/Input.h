#pragma once

#include <string>
#include <vector>

#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

/// Typed text or a submit, for the selected text field, in the order they were injected.
struct TextInput {
    enum class Kind { Text, Submit };

    Kind kind = Kind::Text;
    std::string text;  // UTF-8; empty for a submit
};

/// The touches, keys and text of this frame, as the input phase left them.
class Input {
public:
    // Touches in the order their fingers went down.
    static int touchCount();
    // Index 0..touchCount()-1; anything else throws UsageError.
    static Touch GetTouch(int index);

    // Off: a finger that goes down while any other finger is down stays unseen until it lifts,
    // so only the first finger is seen until every finger has lifted. A change applies to
    // fingers that go down afterwards. On by default.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // True from the input phase of the frame in which the key went down until the next frame
    // starts.
    static bool GetKeyDown(Key key);

    // Drains the text and submits delivered at this frame's input phase. Whatever is not taken
    // is dropped when the next frame starts, so only the selected field should take it.
    static std::vector<TextInput> TakeTextInputs();
};

}  // namespace engine
