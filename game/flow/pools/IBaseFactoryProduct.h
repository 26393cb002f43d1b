#pragma once

namespace engine {
class GameObject;
}

/// A pooled object as its pool sees it.
class IBaseFactoryProduct {
public:
    virtual ~IBaseFactoryProduct() = default;
    // Hands the product back to its pool.
    virtual void Destroy() = 0;
    // Asks the pool to destroy the product for good.
    virtual void Unload() = 0;
    virtual engine::GameObject& SceneObject() = 0;
};
