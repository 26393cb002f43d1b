#include "game/flow/HudFeedback.h"

#include <utility>

namespace {

// The registration seam: filled by the HUD when it wakes, empty until then.
HudFeedback::Hook badHook;

}  // namespace

void HudFeedback::SetBadHook(Hook hook) {
    badHook = std::move(hook);
}

void HudFeedback::ClearHooks() {
    badHook = nullptr;
}

void HudFeedback::ShowBad() {
    // A copy, so a hook that replaces itself while it runs stays alive to the end of the call.
    const Hook hook = badHook;
    if (hook) {
        hook();
    }
}
