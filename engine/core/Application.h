#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

/// Application-wide notices and settings.
class Application {
public:
    // Runs once, in registration order, before the first scene is built.
    static void BeforeFirstScene(std::function<void()> callback);
    // Delivered to every active behaviour at the next input phase.
    static void SendPause(bool paused);
    // Carried out after the current frame.
    static void Quit();
    static bool isQuitting();

    static std::string version();
    static const std::string& dataPath();
    static void SetDataPath(std::string path);
    static const std::string& contentPath();
    static void SetContentPath(std::string path);
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool isPaused();

    // Raised in the input phase when a pause notice is delivered (input drops its pointers).
    static Event<bool>& pauseDelivered();
};

/// Facts about the machine.
class SystemInfo {
public:
    static std::string processorType();
};

}  // namespace engine
