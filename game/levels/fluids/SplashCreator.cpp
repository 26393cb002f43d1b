/*
 * Spawns a tinted particle effect where an item lands. A collision supplies the object and the
 * contact point; Splash() does the rest and can also be called directly. It first rejects
 * unsuitable objects, then places, colours and plays a copy of the effect under this object.
 */
#include "game/levels/fluids/SplashCreator.h"

#include "game/items/ColorDataModule.h"
#include "game/items/Item.h"
#include "game/items/SpoiledItemDataModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"

void SplashCreator::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* hitter = collision.gameObject.get();
    // Only the first contact is used, so one collision makes one splash at most. An empty list has
    // no front element to read.
    if (hitter != nullptr && !collision.contacts.empty()) {
        Splash(*hitter, collision.contacts.front().point);
    }
}

engine::ParticleSystem* SplashCreator::Splash(engine::GameObject& hitter, engine::Vector3 point) {
    const Item* item = hitter.GetComponent<Item>();
    const engine::ParticleSystem* source = _splatterVfx.get();
    // These checks come before the copy is made, so a rejected hit leaves no idle effect behind.
    if (item == nullptr || source == nullptr ||
        item->gameObject().GetComponentInChildren<SpoiledItemDataModule>(true) != nullptr) {
        return nullptr;
    }
    const auto* colour = item->gameObject().GetComponentInChildren<ColorDataModule>(true);
    if (colour == nullptr) {
        return nullptr;
    }
    engine::ParticleSystem* splash = engine::Instantiate(*source, &transform());
    if (splash == nullptr) {
        return nullptr;
    }
    engine::Transform& pose = splash->transform();
    // The contact point is in world space. It is set first, and the local position read back from
    // it is then adjusted axis by axis.
    pose.SetPosition(point);
    engine::Vector3 local = pose.localPosition();
    // With a surface of (0, 0.2, 0), a local point of (1, 0.5, 3) becomes (1, 0.2, 3): zero keeps
    // the contact's own coordinate.
    local.x = _surface.x != 0.0f ? _surface.x : local.x;
    local.y = _surface.y != 0.0f ? _surface.y : local.y;
    local.z = _surface.z != 0.0f ? _surface.z : local.z;
    pose.SetLocalPosition(local);
    pose.SetLocalRotation(engine::Quaternion::Euler(_rotation));
    for (engine::ParticleSystem* system :
         splash->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // Nested systems are tinted too, and all of it happens before Play(), so the first
        // particles already have the item's colour.
        system->main().startColor = colour->Data();
        if (system->trails().enabled) {
            system->trails().widthOverTrailMultiplier = _width;
        }
    }
    splash->Play(true);
    return splash;
}
