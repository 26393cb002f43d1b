#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace Tovik {
class Area;
}

/// Something that lies in a zone of a table and sticks to an ice-cream ball that touches it:
/// a crawling insect or a fallen drop.
class AreaAddonItem : public engine::Behaviour {
public:
    // Height above its zone from which a drop falls.
    static constexpr float UpShift = 8.0f;
    // How far a stuck add-on is pulled towards the ball's centre.
    static constexpr float StickPull = 0.7f;
    static constexpr const char* BallTag = "IceCreamBall";

    engine::Event<AreaAddonItem&> Collected;

    Tovik::Area* Area() const { return _area.get(); }
    void SetArea(Tovik::Area* area) { _area = engine::Ref<Tovik::Area>(area); }
    // Switched off once the add-on sticks to a ball.
    engine::Collider* Collider() const { return _collider.get(); }
    void SetCollider(engine::Collider* collider) {
        _collider = engine::Ref<engine::Collider>(collider);
    }

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;

private:
    engine::Ref<Tovik::Area> _area;
    engine::Ref<engine::Collider> _collider;
};
