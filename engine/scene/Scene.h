#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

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

private:
    friend class GameObject;
    friend class Transform;
    friend struct ComponentAccess;
    friend struct SceneAccess;

    std::string name_;
    PhysicsMode physicsMode_;
    bool isLoaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
