#include "game/items/EmojiFeedback.h"

#include <utility>

namespace {

// The registration seam: filled by the HUD at start-up, empty until then.
EmojiFeedback::Hook positiveHook;
EmojiFeedback::Hook negativeHook;

}  // namespace

void EmojiFeedback::SetPositiveHook(Hook hook) {
    positiveHook = std::move(hook);
}

void EmojiFeedback::SetNegativeHook(Hook hook) {
    negativeHook = std::move(hook);
}

void EmojiFeedback::ClearHooks() {
    positiveHook = nullptr;
    negativeHook = nullptr;
}

void EmojiFeedback::ShowPositive(float delay) {
    // A copy, so a hook that replaces itself while it runs stays alive to the end of the call.
    const Hook hook = positiveHook;
    if (hook) {
        hook(delay);
    }
}

void EmojiFeedback::ShowNegative(float delay) {
    const Hook hook = negativeHook;
    if (hook) {
        hook(delay);
    }
}
