#pragma once

#include "framework/app/BackButtonInputHandler.h"

#include "engine/core/Ref.h"
#include "engine/input/EventSystem.h"

namespace PlexaTools {

/// The back key gated by the UI event system: while an advert shows or the game blocks input,
/// the event system is off and the key reaches nobody.
class BackButtonEventSystemHandler : public BackButtonInputHandler {
public:
    // True only with an event system assigned, on an active object, and enabled.
    bool IsTouchEnabled() const override;

    // Authored
    engine::EventSystem* EventSystem() const { return _eventSystem.get(); }
    void SetEventSystem(engine::EventSystem* value) { _eventSystem = engine::Ref(value); }

private:
    engine::Ref<engine::EventSystem> _eventSystem;
};

}  // namespace PlexaTools
