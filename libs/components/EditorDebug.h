#pragma once

#include <string_view>

namespace Tovik {

/// Logging meant for editor sessions only: in the game every call is dropped.
class EditorDebug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};

}  // namespace Tovik
