#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;

// A copy of the source's hierarchy in `scene`, at the source's world pose, holding only
// transforms, bodies and colliders (sharing their physic materials). No behaviour is copied, so
// nothing of the copy reacts to the physics it takes part in: an aim can be played out on it.
Ref<GameObject> PhysicsClone(const GameObject& source, Scene& scene);

}  // namespace engine
