#pragma once

#include "engine/physics/Joint.h"

namespace engine {

/// A hinge's spring: pulls the angle towards targetPosition (degrees).
struct JointSpring {
    float spring = 0.0f;  // torque per radian off target
    float damper = 0.0f;  // torque per radian per second
    float targetPosition = 0.0f;
};

/// A hinge's travel, in degrees.
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
};

/// Lets the body turn only about one axis through the anchor.
class HingeJoint : public Joint {
public:
    HingeJoint() = default;
    HingeJoint(const HingeJoint& other) = default;

    // In the object's own space.
    Vector3 axis() const { return axis_; }
    void SetAxis(Vector3 value);
    bool useSpring() const { return useSpring_; }
    void SetUseSpring(bool value) { useSpring_ = value; }
    JointSpring spring() const { return spring_; }
    void SetSpring(JointSpring value) { spring_ = value; }
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool value) { useLimits_ = value; }
    JointLimits limits() const { return limits_; }
    void SetLimits(JointLimits value) { limits_ = value; }

    // Degrees turned since the joint was built, positive by the right hand about the axis.
    float angle() const;
    // Degrees per second about the axis.
    float velocity() const;

private:
    Vector3 axis_ = Vector3::right();
    bool useSpring_ = false;
    JointSpring spring_;
    bool useLimits_ = false;
    JointLimits limits_;
};

}  // namespace engine
