#pragma once

#include "game/items/BreakBaseAction.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

/// Breaks the item by swapping it for an authored broken copy whose pieces fly apart.
class BreakPiecesAction : public BreakBaseAction {
public:
    static constexpr float ExplosionForce = 10.0f;
    static constexpr float ExplosionRadius = 6.0f;

    // Authored: the broken object, made under the item's parent at the item's pose.
    engine::GameObject* BrokenTemplate() const;
    void SetBrokenTemplate(engine::GameObject* brokenTemplate);

    // Without a template nothing breaks: one error, false, and a later call may still break.
    bool Break() override;

private:
    engine::Ref<engine::GameObject> _brokenTemplate;
};
