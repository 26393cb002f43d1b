#pragma once

#include "game/items/IDragProcessor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class SpringJoint;
}

/// Drags the body on a spring hung from a kinematic hand object. No manager makes one; it is
/// kept for scenes that want a soft drag.
class JointDragProcessor : public IDragProcessor {
public:
    static constexpr float DefaultSpring = 500.0f;
    static constexpr float DefaultDamper = 50.0f;
    static constexpr float DefaultMinDistance = 0.2f;

    ~JointDragProcessor() override;

    // Makes the "HandJoint" object.
    void Init() override;
    void Deinit() override;
    void Grab(engine::Rigidbody& rigidbody, engine::Vector3 position,
              engine::Vector3 grabPoint) override;
    void Move(engine::Vector3 position) override;
    void Free() override;
    void FixedUpdate() override {}

    // Read and written on the joint; 0 without one.
    float JointSpring() const;
    void SetJointSpring(float value);
    float Damper() const;
    void SetDamper(float value);
    float MinSpringDistance() const;
    void SetMinSpringDistance(float value);

    engine::GameObject* HandObject() const { return hand_.get(); }

private:
    engine::SpringJoint* Joint() const;

    engine::Ref<engine::GameObject> hand_;
};
