/*
 * Runs a part from landing on the plate to being a fixed layer of the burger. OnItemCollected arms
 * the part's rest detection with the objects that already form the stack; when the part comes to
 * rest, OnItemSlept freezes it, adds it to that set and raises the floor collider beneath its top.
 * The next part can then settle on it in the same way. InitWith must come first, because it puts
 * the floor into the set. PrepareForResultScreen finally boxes, squeezes and shrinks the finished
 * burger.
 */
#include "game/levels/burgers/BurgerTargetBoxBase.h"

#include "game/levels/burgers/FallingAsleepDetectionModule.h"

#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettings.h"
#include "game/items/ExtendedCollectAction.h"
#include "game/items/Item.h"
#include "game/shared/Layers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

#include <array>

namespace {

bool IsTapInput() {
    const GameSettings* settings = GameSettings::Instance();
    return settings != nullptr && settings->InputModuleType() == InputModuleType::Tap;
}

}  // namespace

void BurgerTargetBoxBase::InitWith(std::span<const engine::Ref<::Item>> items) {
    // Added to the current position, so the plate moves 0.1 along x from wherever it stands.
    transform().SetLocalPosition(transform().localPosition() + InitShift);
    if (engine::BoxCollider* bottom = _bottomCollider.get()) {
        // The floor seeds the stack. Without it the first part would have no target to touch, and
        // its contacts would not start the rest detection.
        _burgerCollectedItems.insert(bottom->gameObject().instanceId());
    }
    if (engine::GameObject* guards = _colliders.get()) {
        // The guards stand only when parts are not placed by tapping.
        guards->SetActive(!IsTapInput());
    }
    FluidTargetBox::InitWith(items);
}

void BurgerTargetBoxBase::OnItemCollected(::Item& collectedItem) {
    // Keeps a checked reference, because the part is used again after the base call and may be
    // gone by then.
    const engine::Ref<::Item> item(collectedItem);
    auto& detection = collectedItem.GetRequiredModule<FallingAsleepDetectionModule>();
    detection.SetEnabled(true);
    detection.AddTimer(SettleTimer);
    // The set is copied, so this part watches for the stack as it is now; parts that settle later
    // are not added to its targets.
    detection.AddTargetObjects(_burgerCollectedItems);
    detection.Slept.Subscribe(*this, &BurgerTargetBoxBase::OnItemSlept);
    engine::Rigidbody* body = collectedItem.Rigidbody();
    // For taps the switch to continuous collision detection waits until the collect action has
    // ended; otherwise a body that physics already moves gets it at once.
    if (IsTapInput()) {
        if (auto* collect = collectedItem.TryGetModule<ExtendedCollectAction>(true)) {
            collect->CollectionEnded.Subscribe(*this,
                                               &BurgerTargetBoxBase::CollectActionCollectionEnded);
        }
    } else if (body != nullptr && !body->isKinematic()) {
        body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    }
    if (CollectiblesScale() != 1.0f) {
        engine::Tween::Scale(collectedItem.transform(),
                             collectedItem.transform().localScale().x * CollectiblesScale(),
                             ScaleTime);
    }
    FluidTargetBox::OnItemCollected(collectedItem);
    if (::Item* live = item.get()) {
        BounceableBox::BounceOut(live->transform(), CollectBounceDelay);
    }
}

void BurgerTargetBoxBase::CollectActionCollectionEnded(ExtendedCollectAction& action) {
    // Dropped after one call, so collecting the part again does not leave two subscriptions.
    action.CollectionEnded.Unsubscribe(*this, &BurgerTargetBoxBase::CollectActionCollectionEnded);
    if (::Item* item = action.Item()) {
        if (engine::Rigidbody* body = item->Rigidbody()) {
            body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
        }
    }
}

// Ends the part's time as a moving body. The module is switched off and unsubscribed first, so one
// landing is handled once.
void BurgerTargetBoxBase::OnItemSlept(::Item& item, FallingAsleepDetectionModule& module) {
    module.SetEnabled(false);
    module.Slept.Unsubscribe(*this, &BurgerTargetBoxBase::OnItemSlept);
    if (engine::Rigidbody* body = item.Rigidbody()) {
        body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
        // A kinematic body is not pushed by contacts, so parts that land later cannot shift the
        // layers below.
        body->SetIsKinematic(true);
    }
    // From here on a new part that touches this one counts as having reached the stack.
    _burgerCollectedItems.insert(item.gameObject().instanceId());
    UpdateBottomCollider(item);
}

// Measures the part's top with a 3 by 3 grid of downward rays around the plate's centre and
// averages the heights that hit it. The mean evens out a tilted or uneven part. Nothing moves when
// the collider or the part's body is missing.
void BurgerTargetBoxBase::UpdateBottomCollider(::Item& item) {
    engine::BoxCollider* bottom = _bottomCollider.get();
    const engine::Rigidbody* settled = item.Rigidbody();
    if (bottom == nullptr || settled == nullptr) {
        return;
    }
    std::array<engine::RaycastHit, 10> hits;
    float sum = 0.0f;
    int counted = 0;
    for (const float x : {-RaySpread, 0.0f, RaySpread}) {
        for (const float z : {-RaySpread, 0.0f, RaySpread}) {
            const engine::Vector3 from = transform().TransformPoint({x, RayHeight, z});
            const int count = engine::Physics::RaycastNonAlloc(
                engine::Ray(from, engine::Vector3::down()), hits, RayReach,
                Layers::Mask(Layers::CollectedItems), engine::Triggers::Ignore);
            for (int i = 0; i < count; ++i) {
                // A ray can pass through several layers, so hits on other parts are skipped, and
                // each ray adds at most one height.
                if (hits[static_cast<std::size_t>(i)].rigidbody.get() == settled) {
                    sum += hits[static_cast<std::size_t>(i)].point.y;
                    ++counted;
                    break;
                }
            }
        }
    }
    // No ray met the part, for instance because it lies outside the grid; the floor stays where it
    // was and a division by zero is avoided.
    if (counted == 0) {
        return;
    }
    const engine::Vector3 mean{transform().position().x, sum / static_cast<float>(counted),
                               transform().position().z};
    const float localHeight = transform().InverseTransformPoint(mean).y;
    engine::Vector3 centre = bottom->center();
    // Places the box so that its upper face is FloorGap below the measured top. For a local height
    // of 0.5 and a box 0.2 high the centre goes to 0.5 - (0.03 + 0.1) = 0.37, and the upper face
    // to 0.47.
    centre.y = localHeight - (FloorGap + bottom->size().y * 0.5f);
    bottom->SetCenter(centre);
}

void BurgerTargetBoxBase::BounceOut(float delay) {
    FluidTargetBox::BounceOut(delay);
    for (const engine::Ref<::Item>& item : CollectedItems()) {
        if (::Item* live = item.get()) {
            BounceableBox::BounceOut(live->transform(), CollectBounceDelay);
        }
    }
}

void BurgerTargetBoxBase::BounceIn() {
    FluidTargetBox::BounceIn();
    for (const engine::Ref<::Item>& item : CollectedItems()) {
        if (::Item* live = item.get()) {
            BounceableBox::BounceIn(live->transform());
        }
    }
}

// Changes positions and scales in place, so a second call would squeeze the parts and shift the
// box again.
void BurgerTargetBoxBase::PrepareForResultScreen() {
    if (engine::GameObject* handed = _handedBox.get()) {
        handed->SetActive(true);
        engine::Transform& box = handed->transform();
        box.SetLocalScale(engine::Vector3::one() * HandedBoxScale);
        // Subtracting the shift lowers the box, which makes the burger sit higher in it: a shift
        // of 0.17 in y moves the box down by 0.17.
        box.SetLocalPosition(box.localPosition() - ResultBoxShift());
    }
    for (const engine::Ref<::Item>& item : CollectedItems()) {
        ::Item* live = item.get();
        if (live == nullptr) {
            continue;
        }
        if (engine::Rigidbody* body = live->Rigidbody()) {
            // Also stops parts that have not settled yet, so physics does not move them out of the
            // squeezed stack.
            body->SetIsKinematic(true);
        }
        engine::Vector3 position = live->transform().localPosition();
        if (position.y > CompressFrom) {
            // Only the height above CompressFrom is reduced, so the lowest layers stay put and the
            // order of the layers is kept. A part at 0.5 goes to 0.2116 + 0.2884 * 0.6, about
            // 0.385.
            position.y = CompressFrom + (position.y - CompressFrom) * CompressFactor;
            live->transform().SetLocalPosition(position);
        }
    }
    // Without realistic liquids the particle systems beside the handed box are squeezed too,
    // inactive ones included: both their height and their vertical scale are multiplied by 0.7.
    if (!GameSaveData::Instance().IsRealisticLiquids()) {
        engine::GameObject* handed = _handedBox.get();
        engine::Transform* parent = handed != nullptr ? handed->transform().parent() : nullptr;
        if (parent != nullptr) {
            for (engine::ParticleSystem* system :
                 parent->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
                engine::Transform& particles = system->transform();
                engine::Vector3 position = particles.localPosition();
                position.y *= ParticlesHeightFactor;
                particles.SetLocalPosition(position);
                particles.SetLocalScale({1.0f, ParticlesHeightFactor, 1.0f});
            }
        }
    }
    // Shrinks the plate as a whole; the squeeze above works on the parts' local positions and does
    // not depend on this scale.
    transform().SetLocalScale(engine::Vector3::one() * ResultScale);
}

void BurgerTargetBoxBase::OnCloned() {
    FluidTargetBox::OnCloned();
    // The ids belong to the original's floor and parts. The clone starts with an empty stack until
    // InitWith adds its own floor.
    _burgerCollectedItems.clear();
}
