#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class PhysicsScene;

enum class PhysicsMode { None, Local3D };

/// A loaded scene: an ordered list of root objects that it owns.
class Scene {
public:
    Scene(std::string name, PhysicsMode physicsMode);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const { return isLoaded_; }
    PhysicsMode physicsMode() const { return physicsMode_; }
    // Live root objects in order.
    std::vector<GameObject*> RootObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }
    // The main physics world, or for Local3D the scene's own, made on first use.
    PhysicsScene physicsScene();

private:
    friend class GameObject;
    friend class Transform;
    friend struct ComponentAccess;
    friend struct SceneAccess;

    std::string name_;
    PhysicsMode physicsMode_;
    bool isLoaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::uint64_t localPhysicsWorld_ = 0;  // Local3D only; released after the roots
};

}  // namespace engine
