/*
 * Swaps the item for an instance of the broken template and pushes each rigidbody in it with an
 * explosion force. Break checks the template, lets the base class mark the item as broken, and
 * only then hides the item and makes the pieces.
 */
#include "game/items/BreakPiecesAction.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

engine::GameObject* BreakPiecesAction::BrokenTemplate() const {
    return _brokenTemplate.get();
}

void BreakPiecesAction::SetBrokenTemplate(engine::GameObject* brokenTemplate) {
    _brokenTemplate = brokenTemplate;
}

bool BreakPiecesAction::Break() {
    const engine::GameObject* brokenTemplate = _brokenTemplate.get();
    // Tested before the base call, which would set isBroken and turn down later attempts.
    VENDEL_FAIL_COND_V(brokenTemplate == nullptr, false,
                       "BreakPiecesAction on '" + gameObject().name() + "': no broken object");
    if (!BreakBaseAction::Break()) {
        return false;
    }
    engine::Transform& self = transform();
    const engine::Vector3 position = self.position();
    gameObject().SetActive(false);
    const engine::Ref<engine::GameObject> broken =
        engine::Instantiate(*brokenTemplate, position, self.rotation(), self.parent());
    // Each body gets its own centre, drawn x, y, z in that order.
    for (engine::Rigidbody* body : broken->GetComponentsInChildren<engine::Rigidbody>()) {
        // The centre never lies below the item's position: for an item at height 1 it falls
        // between heights 1 and 4, and up to 3 units to either side.
        const engine::Vector3 shift{engine::Random::Range(-3.0f, 3.0f),
                                    engine::Random::Range(0.0f, 3.0f),
                                    engine::Random::Range(-3.0f, 3.0f)};
        body->AddExplosionForce(ExplosionForce, position + shift, ExplosionRadius);
    }
    return true;
}
