#pragma once

#include <optional>

#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/ColliderShape.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class Rigidbody;

/// A shape that collides, or a trigger volume when isTrigger is set. It joins the nearest body
/// on its object or above; without one it is static.
class Collider : public Behaviour {
public:
    Collider() = default;
    Collider(const Collider& other) = default;
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    PhysicMaterial* sharedMaterial() const { return sharedMaterial_.get(); }
    void SetSharedMaterial(PhysicMaterial* material);
    // The nearest enabled body on this object or an ancestor, or nullptr.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape.
    Bounds bounds() const;
    // This collider alone, whatever its layer; nothing while it is disabled.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;
    // The point itself when it lies inside.
    Vector3 ClosestPoint(Vector3 position) const;

    // The shape in the collider's own space, before scale.
    virtual detail::LocalShape localShape() const = 0;
    // The shape with the object's pose and lossy scale applied.
    detail::WorldShape worldShape() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Subtypes call this from their setters.
    void ShapeChanged();

private:
    bool isTrigger_ = false;
    Ref<PhysicMaterial> sharedMaterial_;
};

}  // namespace engine
