#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/particles/ParticleSystem.h"

class Item;

/// Coloured splashes where a coloured item hits the surface it stands on.
class SplashCreator : public engine::Behaviour {
public:
    void SetSplatterVfx(engine::Ref<engine::ParticleSystem> value) { _splatterVfx = value; }
    // A coordinate other than 0 pins the splash to it in local space.
    void SetSurface(engine::Vector3 value) { _surface = value; }
    void SetRotation(engine::Vector3 euler) { _rotation = euler; }
    void SetWidth(float value) { _width = value; }

    void OnCollisionEnter(const engine::Collision& collision) override;
    // The splash, or null when the object is no fresh coloured item.
    engine::ParticleSystem* Splash(engine::GameObject& hitter, engine::Vector3 point);

private:
    engine::Ref<engine::ParticleSystem> _splatterVfx;
    engine::Vector3 _surface{};
    engine::Vector3 _rotation{};
    float _width = 1.0f;
};
