#pragma once

#include "engine/physics/Joint.h"

namespace engine {

/// Keeps the anchors between minDistance and maxDistance apart with a spring: it pulls beyond
/// the far end and pushes inside the near one.
class SpringJoint : public Joint {
public:
    SpringJoint() = default;
    SpringJoint(const SpringJoint& other) = default;

    float spring() const { return spring_; }
    void SetSpring(float value) { spring_ = value; }
    float damper() const { return damper_; }
    void SetDamper(float value) { damper_ = value; }
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float value) { minDistance_ = value; }
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float value) { maxDistance_ = value; }

private:
    float spring_ = 10.0f;  // force per unit of distance outside the range
    float damper_ = 0.2f;   // force per unit of closing speed
    float minDistance_ = 0.0f;
    float maxDistance_ = 0.0f;
};

}  // namespace engine
