#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace PlexaTools {

/// Drags one object after this one: every frame it closes a fixed fraction of the gap, so the
/// approach slows as it nears and depends on the frame rate.
class PullJoint : public engine::Behaviour {
public:
    static constexpr float MinSpeed = 0.01f;
    static constexpr float MaxSpeed = 1.0f;

    engine::Transform* PulledObject() const { return _pulledObject.get(); }
    void SetPulledObject(engine::Transform* value) { _pulledObject = value; }
    // The fraction of the gap closed per frame; set clamps to MinSpeed..MaxSpeed.
    float Speed() const { return _speed; }
    void SetSpeed(float value);

    // Puts the pulled object on the joint at once.
    void Sync();

    void Update() override;

private:
    // Closer than this, the pulled object stays where it is.
    static constexpr float RestDistance = 0.01f;

    engine::Ref<engine::Transform> _pulledObject;
    float _speed = 0.01f;
};

}  // namespace PlexaTools
