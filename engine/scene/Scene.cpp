/*
 * Owns a scene's root objects and, for Local3D, the handle of its private physics world. Creation
 * and destruction both signal a structure change. Other engine code adds and removes roots through
 * the access struct at the end.
 */
#include "engine/scene/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/StructureGeneration.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/PhysicsWorlds.h"

namespace engine {

Scene::Scene(std::string name, PhysicsMode physicsMode)
    : name_(std::move(name)), physicsMode_(physicsMode) {
    detail::StructureChanged();
}

Scene::~Scene() {
    detail::StructureChanged();
    // Roots in reverse order, so later objects go first.
    while (!roots_.empty()) {
        roots_.pop_back();
    }
    if (localPhysicsWorld_ != 0) {
        detail::ReleaseWorld(localPhysicsWorld_);
    }
}

PhysicsScene Scene::physicsScene() {
    if (physicsMode_ != PhysicsMode::Local3D) {
        return Physics::defaultScene();
    }
    // Covers both a handle that is still 0 and one whose world no longer exists; either way a new
    // world is made.
    if (!detail::WorldExists(localPhysicsWorld_)) {
        localPhysicsWorld_ = detail::CreateLocalWorld();
    }
    return PhysicsScene::FromHandle(localPhysicsWorld_);
}

// Returns a fresh list, so callers can destroy or move roots while looping over it. Roots marked
// destroyed are left out here, though rootCount still includes them until they are removed.
std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> result;
    for (const auto& root : roots_) {
        if (!root->IsDestroyed()) {
            result.push_back(root.get());
        }
    }
    return result;
}

std::vector<std::unique_ptr<GameObject>>& SceneAccess::Roots(Scene& scene) { return scene.roots_; }

void SceneAccess::SetLoaded(Scene& scene, bool loaded) { scene.isLoaded_ = loaded; }

}  // namespace engine
