#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

/// A two-sided confetti burst: the root system plays while the side emitters turn towards their
/// end angles and slow to their end speed over the root's duration.
class Confetti : public engine::Behaviour {
public:
    // A second burst starts its tweens from the values the first one reached.
    void Show();

    void OnDestroy() override;

    // Authored
    void SetParticles(engine::ParticleSystem* root, engine::ParticleSystem* left,
                      engine::ParticleSystem* right);
    void SetLeftEndAngle(float value) { _leftEndAngle = value; }
    void SetRightEndAngle(float value) { _rightEndAngle = value; }
    void SetEndVelocity(int value) { _endVelocity = value; }

private:
    void TweenEmitter(engine::ParticleSystem& emitter, float endAngle, float duration);

    engine::Ref<engine::ParticleSystem> _rootParticle;
    engine::Ref<engine::ParticleSystem> _leftParticle;
    engine::Ref<engine::ParticleSystem> _rightParticle;
    float _leftEndAngle = 0.0f;   // degrees
    float _rightEndAngle = 0.0f;  // degrees
    int _endVelocity = 0;
};
