#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "engine/core/AuthoredFields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

/// How AddForce and AddTorque act. Force and Acceleration act over the next step and then clear;
/// Impulse and VelocityChange change the velocity at once.
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

/// Discrete checks contacts once per step; the others also sweep fast bodies so they cannot pass
/// through thin walls.
enum class CollisionDetectionMode {
    Discrete,
    Continuous,
    ContinuousDynamic,
    ContinuousSpeculative
};

/// Axes a body may not move along or turn about, in world space.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}

/// Puts its object under the physics simulation; colliders on it and on its children without a
/// body of their own form its shape.
class Rigidbody : public Behaviour {
public:
    Rigidbody() = default;
    // Copies the settings; velocities and pending forces stay with the original.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    // Settings
    float mass() const { return mass_; }
    void SetMass(float value);
    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value) { useGravity_ = value; }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value);
    // Off: the body takes part in no contact, trigger or query, but still moves.
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool value);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints value);
    CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    // State
    Vector3 velocity() const;
    void SetVelocity(Vector3 value);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(Vector3 value);
    // The object's pose as the simulation has it; setting moves body and transform at once.
    Vector3 position() const;
    void SetPosition(Vector3 value);
    Quaternion rotation() const;
    void SetRotation(Quaternion value);
    // In the object's frame (unscaled); worked out from the colliders unless set.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(Vector3 value);
    void ResetCenterOfMass();
    // Empty while the centre is worked out from the colliders.
    const std::optional<Vector3>& customCenterOfMass() const { return centerOfMass_; }
    Vector3 worldCenterOfMass() const;

    // Movement
    // Applied at the next physics step: a kinematic body sweeps there and pushes what it meets,
    // a dynamic one is placed there and keeps its velocity.
    void MovePosition(Vector3 target);
    void MoveRotation(Quaternion target);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // Pushes away from centre (lowered by upwardsModifier) towards the mass centre, scaled by
    // 1 - distance / radius; nothing beyond the radius, the full force for a radius of 0.
    void AddExplosionForce(float force, Vector3 centre, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // Sleeping
    // Clears pending forces and velocities; the body rests until woken or touched.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void SettingsChanged();

    // Authored
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;
    std::optional<Vector3> centerOfMass_;
    // The fields a clone carries.
    friend struct AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return Authored<Rigidbody>(&Rigidbody::mass_, &Rigidbody::drag_, &Rigidbody::angularDrag_,
                                   &Rigidbody::useGravity_, &Rigidbody::isKinematic_,
                                   &Rigidbody::detectCollisions_, &Rigidbody::constraints_,
                                   &Rigidbody::collisionDetectionMode_, &Rigidbody::centerOfMass_);
    }
    // Run-time state kept while the body is out of the simulation; a copy starts at rest.
    Vector3 velocity_;
    Vector3 angularVelocity_;
};

}  // namespace engine
