#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace PlexaTools {

/// Saves every record when the application goes to the background, and asks for the close hooks
/// and a last save at quit unless a pause of that same frame already saved.
class GameDataManagerEventsHandler : public engine::Behaviour {
public:
    engine::Event<> ApplicationClosing;

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    int LastSaveFrame() const { return _lastSaveFrame; }

private:
    int _lastSaveFrame = -1;
};

}  // namespace PlexaTools
