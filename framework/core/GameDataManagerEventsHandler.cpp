#include "framework/core/GameDataManagerEventsHandler.h"

#include "framework/core/GameDataManager.h"

#include "engine/time/Time.h"

namespace PlexaTools {

void GameDataManagerEventsHandler::OnApplicationPause(bool paused) {
    // Resuming has nothing new to write.
    if (!paused) {
        return;
    }
    _lastSaveFrame = engine::Time::frameCount();
    GameDataManager::Instance().SaveAll();
}

void GameDataManagerEventsHandler::OnApplicationQuit() {
    // A pause and a quit asked in one frame arrive in that frame, pause first: its save stands.
    if (_lastSaveFrame == engine::Time::frameCount()) {
        return;
    }
    ApplicationClosing.Raise();
}

}  // namespace PlexaTools
