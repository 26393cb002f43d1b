#pragma once

#include <functional>

/// The emoji popups that boxes and tap flights ask for. The HUD lives above the items, so it
/// installs its announcer here at start-up; until then (and in headless runs) a request does
/// nothing.
class EmojiFeedback {
public:
    // Each hook receives the delay in seconds before the popup shows.
    using Hook = std::function<void(float delay)>;

    static void SetPositiveHook(Hook hook);
    static void SetNegativeHook(Hook hook);
    // Both hooks unset again.
    static void ClearHooks();

    static void ShowPositive(float delay);
    static void ShowNegative(float delay);
};
