#pragma once

#include "game/levels/fluids/FluidTargetBox.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/BoxCollider.h"

#include <unordered_set>

class ExtendedCollectAction;
class FallingAsleepDetectionModule;

namespace engine {
class GameObject;
}  // namespace engine

/// The plate a burger is stacked on: each part that lands settles and freezes on the stack, the
/// floor of the stack rises to the top of the last settled part, and at the end the plate is
/// compressed and put in its handed box for the customer.
class BurgerTargetBoxBase : public FluidTargetBox {
public:
    // Scaled seconds after its first contact before a part that has not slept settles.
    static constexpr float SettleTimer = 0.7f;
    static constexpr engine::Vector3 InitShift{0.1f, 0.0f, 0.0f};
    static constexpr float RayHeight = 2.0f;
    static constexpr float RayReach = 10.0f;
    static constexpr float RaySpread = 0.2f;
    static constexpr float FloorGap = 0.03f;
    static constexpr float HandedBoxScale = 0.83f;
    static constexpr float CompressFrom = 0.2116f;
    static constexpr float CompressFactor = 0.6f;
    static constexpr float ResultScale = 0.7f;
    static constexpr float ParticlesHeightFactor = 0.7f;

    // Authored set-up
    void SetHandedBox(engine::Ref<engine::GameObject> value) { _handedBox = value; }
    engine::GameObject* HandedBox() const { return _handedBox.get(); }
    void SetBottomCollider(engine::Ref<engine::BoxCollider> value) { _bottomCollider = value; }
    engine::BoxCollider* BottomCollider() const { return _bottomCollider.get(); }
    void SetGuardColliders(engine::Ref<engine::GameObject> value) { _colliders = value; }

    // Overridable operations, after those of the target box.
    virtual engine::Vector3 ResultBoxShift() const { return engine::Vector3::zero(); }

    void InitWith(std::span<const engine::Ref<::Item>> items) override;
    using TargetBox::InitWith;
    void OnItemCollected(::Item& collectedItem) override;
    void BounceOut(float delay) override;
    void BounceIn() override;

    // Raises the stack's floor to just below the top of the part that has just settled.
    void UpdateBottomCollider(::Item& item);
    // The built burger as the customer takes it.
    void PrepareForResultScreen();
    // The bottom collider's object and every settled part.
    const std::unordered_set<engine::InstanceId>& StackObjects() const {
        return _burgerCollectedItems;
    }

protected:
    void OnCloned() override;

private:
    void OnItemSlept(::Item& item, FallingAsleepDetectionModule& module);
    void CollectActionCollectionEnded(ExtendedCollectAction& action);

    engine::Ref<engine::GameObject> _handedBox;
    engine::Ref<engine::BoxCollider> _bottomCollider;
    engine::Ref<engine::GameObject> _colliders;

    // Run-time state
    std::unordered_set<engine::InstanceId> _burgerCollectedItems;
};
