#pragma once

#include "framework/app/IAdsHelperTouchManager.h"

#include "engine/core/Ref.h"
#include "engine/input/EventSystem.h"

namespace PlexaTools {

/// Touch input as the UI event system's enabled flag: with it off no button, drag or back key
/// reaches the game.
class EventSystemAdsTouchManager final : public IAdsHelperTouchManager {
public:
    explicit EventSystemAdsTouchManager(engine::EventSystem* eventSystem)
        : eventSystem_(eventSystem) {}

    // True when there is no event system (or it is gone); a write then does nothing.
    bool IsTouchEnabled() const override;
    void SetIsTouchEnabled(bool enabled) override;

private:
    engine::Ref<engine::EventSystem> eventSystem_;
};

}  // namespace PlexaTools
