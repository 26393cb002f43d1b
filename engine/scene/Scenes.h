#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

class GameObject;

using SceneBuilder = void (*)(Scene&);

/// Scene builders by name; `app/` and test mains register them explicitly.
namespace SceneRegistry {
void Register(const std::string& name, SceneBuilder builder);
bool Has(const std::string& name);
void Clear();
// Every registered name, sorted.
std::vector<std::string> Names();
}  // namespace SceneRegistry

/// The loaded scenes, in load order, and the surviving-objects scene.
namespace Scenes {
// Built at the start of the next frame: builder, awakes and enables, `sceneLoaded`, `onDone`.
void LoadAdditive(const std::string& name, std::function<void(Scene*)> onDone = {});
// Objects read as destroyed at once and go at the end of this frame; `onDone` next frame.
void UnloadAsync(Scene& scene, std::function<void()> onDone = {});
Scene& Create(const std::string& name, PhysicsMode physicsMode = PhysicsMode::None);
void MoveToScene(GameObject& root, Scene& scene);

int count();
Scene* GetAt(int index);
Scene& active();
void SetActive(Scene& scene);
Scene& survivors();

// Raised after a loaded scene's objects woke, before its `onDone`.
Event<Scene&>& sceneLoaded();
}  // namespace Scenes

// Moves a root object into the surviving-objects scene, which lives until quit.
void SurviveSceneLoads(GameObject& root);

}  // namespace engine
