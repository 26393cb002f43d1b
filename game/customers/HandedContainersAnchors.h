#pragma once

#include "game/shared/TargetSetting.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

/// Where a customer holds the handed order, one anchor per kind of container.
class HandedContainersAnchors : public engine::Component {
public:
    // The anchor the setting's level type names; a type that names none warns and falls back
    // to this component's own transform.
    engine::Transform& GetAnchor(TargetSetting setting) const;

    // Authored
    void SetBox(engine::Transform* value) { _box = value; }
    void SetBurger(engine::Transform* value) { _burger = value; }
    void SetJuice(engine::Transform* value) { _juice = value; }
    void SetCandy(engine::Transform* value) { _candy = value; }

private:
    // A missing anchor of a known setting also falls back to the own transform.
    engine::Transform& OrOwn(const engine::Ref<engine::Transform>& anchor) const;

    engine::Ref<engine::Transform> _box;
    engine::Ref<engine::Transform> _burger;
    engine::Ref<engine::Transform> _juice;
    engine::Ref<engine::Transform> _candy;
};
