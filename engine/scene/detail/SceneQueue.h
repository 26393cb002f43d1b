#pragma once

#include <functional>

namespace engine::detail {

// Frame loop only.
void ProcessSceneFrameStart();  // pending loads and unload completions
void ProcessSceneFrameEnd();    // unloaded scenes leave the list
void DestroyAllScenes();        // with hooks: quit and shutdown
void ResetScenes();             // a fresh empty active scene and survivors scene
void ClearSceneRegistries();
void CallAtNextFrameStart(std::function<void()> callback);

}  // namespace engine::detail
