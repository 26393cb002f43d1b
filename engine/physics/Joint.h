#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class Rigidbody;

/// Ties its object's body to another body, or to its place in the world when there is none.
/// An object without a body gets one when the joint wakes.
class Joint : public Behaviour {
public:
    Joint() = default;
    Joint(const Joint& other) = default;
    ~Joint() override;

    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody* body);
    // In the object's own space.
    Vector3 anchor() const { return anchor_; }
    void SetAnchor(Vector3 value);
    // In the connected body's space, or the world's without one. Worked out from the anchor when
    // the joint connects while autoConfigureConnectedAnchor is on.
    Vector3 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vector3 value);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool value);
    // Whether the two joined bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool value);

    // Bumped by every change that needs the joint rebuilt.
    std::uint64_t revision() const { return revision_; }
    // The connected anchor a rebuilt joint worked out.
    void SetConfiguredConnectedAnchor(Vector3 value) { connectedAnchor_ = value; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void Rebuild();

private:
    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 connectedAnchor_;
    bool autoConfigureConnectedAnchor_ = true;
    bool enableCollision_ = false;
    std::uint64_t revision_ = 1;
};

}  // namespace engine
