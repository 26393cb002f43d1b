#pragma once

#include <functional>

/// The HUD announcer's phrases that level types ask for. The HUD lives above the levels, so it
/// installs its announcer here when it wakes; until then a request does nothing.
class HudFeedback {
public:
    using Hook = std::function<void()>;

    static void SetBadHook(Hook hook);
    static void ClearHooks();

    static void ShowBad();
};
