#pragma once

#include "engine/core/AuthoredFields.h"
#include "engine/fluid/FluidCollisionMaterial.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <tuple>

namespace engine {

class Collider;

/// Makes a physics collider solid for the liquid. Box, sphere and capsule colliders keep their
/// exact shapes; other colliders count as their world bounds. A trigger source reports contacts
/// but does not hold the liquid back.
class FluidCollider : public Behaviour {
public:
    FluidCollider();
    // A copy takes the next index of its own.
    FluidCollider(const FluidCollider& other);
    ~FluidCollider() override;

    // The collider set (nullptr once it is destroyed), or while none was set the first collider
    // on this object.
    Collider* source() const;
    void SetSource(Collider* collider);
    FluidCollisionMaterial* material() const { return material_.get(); }
    void SetMaterial(FluidCollisionMaterial* material) { material_ = material; }

    // This collider's index in contacts; see FluidColliderWorld::Owner.
    int index() const { return index_; }

private:
    void Register();

    // Authored
    Ref<Collider> source_;
    bool hasSource_ = false;
    Ref<FluidCollisionMaterial> material_;
    // The fields a clone carries.
    friend struct AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return Authored<FluidCollider>(&FluidCollider::source_, &FluidCollider::hasSource_,
                                       &FluidCollider::material_);
    }
    // Run-time state
    int index_ = -1;
};

}  // namespace engine
