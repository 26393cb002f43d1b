#pragma once

namespace content {

// Registers every scene and template builder of the game; `app/` and test mains call it once.
void RegisterAll();

}  // namespace content
