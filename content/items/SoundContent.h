#pragma once

namespace content {

// Declares the game's sound clips (headless: a length per resource path, no file).
void RegisterSoundClips();

}  // namespace content
