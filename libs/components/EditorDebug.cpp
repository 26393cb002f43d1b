#include "libs/components/EditorDebug.h"

namespace Tovik {

// The game has no editor console, and these lines must not reach the player's log.
void EditorDebug::Log(std::string_view /*message*/) {}

void EditorDebug::LogWarning(std::string_view /*message*/) {}

void EditorDebug::LogError(std::string_view /*message*/) {}

}  // namespace Tovik
