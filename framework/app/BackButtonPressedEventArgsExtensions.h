#pragma once

#include "framework/app/IBackButtonPressedEventArgs.h"

namespace PlexaTools {

/// Shortcuts with which a handler answers a press.
class BackButtonPressedEventArgsExtensions {
public:
    // Took the press; every further press stops at this handler until it leaves the stack.
    static void Hold(IBackButtonPressedEventArgs& args) {
        args.SetResult(BackButtonPressedEventResult::Hold);
    }
    // Took the press; the next press comes to this handler again.
    static void Suppress(IBackButtonPressedEventArgs& args) {
        args.SetResult(BackButtonPressedEventResult::Suppress);
    }
    // Not this handler's press: it goes on to the handler below, and since the record is shared,
    // a handler below that sets nothing passes it on too.
    static void PassThrough(IBackButtonPressedEventArgs& args) {
        args.SetResult(BackButtonPressedEventResult::PassThrough);
    }
};

}  // namespace PlexaTools
