/*
 * Holds what cups share: access to their plane and dispenser, the scaled bottom point, the throw
 * off the table and the teardown. ThrowOut first ends the drag, then moves the item to another
 * layer, launches it and schedules its destruction. The level context is held weakly, so each use
 * has to lock it and cope with null.
 */
#include "game/levels/drinks/CupItemModuleBase.h"

#include "game/levels/drinks/CupItemPlane.h"
#include "game/levels/drinks/CupItemsGenerator.h"
#include "game/levels/drinks/LiquidsLevelContext.h"

#include "game/items/DragWithinRectModule.h"
#include "game/items/EmojiFeedback.h"
#include "game/items/Item.h"
#include "game/shared/Layers.h"

#include "framework/ui/Vfx.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

namespace {

// Recurses through the children so that the whole cup changes layer, not just its root.
void SetLayerDeep(engine::Transform& root, int layer) {
    root.gameObject().SetLayer(layer);
    for (int i = 0; i < root.childCount(); ++i) {
        SetLayerDeep(*root.GetChild(i), layer);
    }
}

}  // namespace

CupItemPlane* CupItemModuleBase::Plane() const {
    return _plane.get();
}

CupItemsGenerator* CupItemModuleBase::CupsGenerator() const {
    return _cupsGenerator.get();
}

engine::Vector3 CupItemModuleBase::GetBottomAnchorPoint() const {
    const engine::Vector3 scale = transform().localScale();
    return {_bottomAnchorPoint.x * scale.x, _bottomAnchorPoint.y * scale.y,
            _bottomAnchorPoint.z * scale.z};
}

void CupItemModuleBase::ThrowOut(bool useEmoji) {
    // Set before the early return, so the cup counts as lost even when it has no item to throw.
    thrownOut_ = true;
    if (useEmoji) {
        EmojiFeedback::ShowNegative(0.0f);
    }
    ::Item* item = Item();
    if (item == nullptr) {
        return;
    }
    // The drag is released and switched off before the push, so that the pointer and the physics
    // do not both move the cup.
    if (DragWithinRectModule* drag = item->TryGetModule<DragWithinRectModule>()) {
        drag->ReleaseHandledItem();
        drag->SetEnabled(false);
    }
    const std::shared_ptr<LiquidsLevelContext> context = LevelContext();
    const float cameraZ = context ? context->CameraWorldPosition().z : 0.0f;
    // Half the z distance to the camera, limited to -1..1, bends the flight towards the camera:
    // camera z -1 and cup z 0 give -0.5. Without a context the camera z counts as 0.
    const float a = engine::Mathf::Clamp((cameraZ - transform().position().z) * 0.5f, -1.0f, 1.0f);
    const engine::Vector3 direction = engine::Vector3{-1.0f, 0.5f, a}.normalized();
    SetLayerDeep(item->transform(), Layers::IgnoreAll);
    if (engine::Rigidbody* body = item->Rigidbody()) {
        // The body must be non-kinematic and unconstrained before the force can move and turn it.
        // Multiplying by the mass gives light and heavy cups the same launch.
        item->SetIsKinematic(false);
        body->SetConstraints(engine::RigidbodyConstraints::None);
        body->AddForce(direction * body->mass() * ThrowForce);
        const float side = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
        body->AddTorque({side * ThrowTorque, 0.0f, engine::Random::Range(-3000.0f, -2000.0f)});
    }
    if (SpillVfx) {
        SpillVfx->Play();
    }
    engine::Destroy(&item->gameObject(), ThrownLifetime);
}

void CupItemModuleBase::OnDestroy() {
    levelContext_.reset();
    _cupsGenerator = nullptr;
    // Ends tweens that carry this module as id, such as those of MoveTo, before the object they
    // move is gone.
    engine::Tweens::Kill(engine::Ref<engine::Object>(this));
    ItemModule::OnDestroy();
}
