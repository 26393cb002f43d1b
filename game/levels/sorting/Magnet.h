#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Guid.h"
#include "engine/core/Ref.h"
#include "engine/physics/CapsuleCollider.h"

#include <limits>
#include <vector>

class Item;

/// The grabber under the finger in the sorting level: it holds the pressed item and pulls up
/// every nearby item of the same kind that its capsule touches, shrinking a large cluster.
class Magnet : public engine::Behaviour {
public:
    // Fraction of the remaining way to the magnet per physics step.
    static constexpr float Force = 0.2f;
    // Items caught within this many seconds of the grab come silently.
    static constexpr float ActivateSfxAfter = 0.1f;
    static constexpr float MaxGrabScale = 1.0f;
    static constexpr float MinGrabScale = 0.6f;
    static constexpr float ScaleLerp = 0.6f;
    static constexpr float ReleaseScaleTime = 0.6f;
    // Held counts over which the cluster shrinks from full size to its smallest.
    static constexpr float ShrinkFrom = 10.0f;
    static constexpr float ShrinkTo = 20.0f;
    static constexpr engine::Vector3 ColliderCenter{0.0f, -2.0f, 0.0f};
    static constexpr float ColliderHeight = 5.0f;

    engine::CapsuleCollider* Collider() const { return _collider.get(); }
    const engine::Guid& AffectedItemId() const { return _affectedItemId; }
    const std::vector<engine::Ref<Item>>& AffectedItems() const { return _affectedItems; }
    float OriginalScale() const { return _originalScale; }

    void Enable(Item& initialItem);
    void Disable();

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;

private:
    // Run-time state
    engine::Ref<engine::CapsuleCollider> _collider;
    engine::Guid _affectedItemId;
    std::vector<engine::Ref<Item>> _affectedItems;
    float _liveTimer = 0.0f;
    // No scale known yet.
    float _originalScale = std::numeric_limits<float>::lowest();
};
