/*
 * Gathers items of one id around the magnet and lets them go again. Enable sets the id and
 * switches on the trigger, OnTriggerEnter adds matching items, FixedUpdate pulls their bodies and
 * Update sets their scale. Disable gives back what the grab changed and empties the list they all
 * share. Awake must come before Enable, which otherwise finds no collider to switch on.
 */
#include "game/levels/sorting/Magnet.h"

#include "game/flow/GameSettings.h"
#include "game/items/Item.h"
#include "game/shared/Layers.h"

#include "libs/extensions/NumericExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace {

using Tovik::Extensions::NumericExtensions;

// Both defaults apply when there is no GameSettings instance.
constexpr float DefaultMagnetRadius = 0.3f;
constexpr int DefaultMaxSortingGrab = 10;

int MaxSortingGrab() {
    const GameSettings* settings = GameSettings::Instance();
    return settings != nullptr ? settings->MaxSortingGrab() : DefaultMaxSortingGrab;
}

}  // namespace

void Magnet::Awake() {
    const GameSettings* settings = GameSettings::Instance();
    const float radius = settings != nullptr ? settings->MagnetRadius() : DefaultMagnetRadius;
    engine::CapsuleCollider& collider =
        gameObject().AddComponent<engine::CapsuleCollider>(ColliderCenter, radius, ColliderHeight);
    // A trigger reports overlaps without pushing the items away, and it stays off until something
    // is grabbed.
    collider.SetIsTrigger(true);
    collider.SetEnabled(false);
    _collider = engine::Ref(&collider);
}

void Magnet::Enable(Item& initialItem) {
    _affectedItemId = initialItem.Id();
    // The first item keeps its physics: only the per-step pull moves it.
    _affectedItems.emplace_back(&initialItem);
    if (engine::CapsuleCollider* collider = _collider.get()) {
        collider->SetEnabled(true);
    }
    // The scale is learned from the first item ever grabbed and kept for later grabs. Reading it
    // each time could pick up an item that is still growing back after a release and take its
    // reduced size for the full one.
    if (_originalScale < 0.0f) {
        _originalScale = initialItem.transform().localScale().x;
    }
}

void Magnet::Disable() {
    if (engine::CapsuleCollider* collider = _collider.get()) {
        collider->SetEnabled(false);
    }
    // With the id empty, OnTriggerEnter turns down contacts until the next Enable.
    _affectedItemId = engine::Guid();
    for (const engine::Ref<Item>& entry : _affectedItems) {
        Item* item = entry.get();
        if (item == nullptr) {
            continue;
        }
        if (engine::Rigidbody* body = item->Rigidbody()) {
            // The speed gained from the pull is dropped, so a released item falls from rest
            // instead of flying on.
            body->SetVelocity(engine::Vector3::zero());
            body->SetUseGravity(true);
        }
        item->SetLayer(Layers::Default);
        // The item itself is the tween's id, which lets OnTriggerEnter stop this growth when the
        // item is caught again.
        engine::Tween::Scale(item->transform(), _originalScale, ReleaseScaleTime)
            .SetEase(engine::Ease::OutSine)
            .SetId(engine::TweenId(entry));
    }
    _affectedItems.clear();
    _liveTimer = 0.0f;
}

void Magnet::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    // Up to one more than the setting: the grabbed item plus that many caught ones.
    if (_affectedItemId.isEmpty() || static_cast<int>(_affectedItems.size()) > MaxSortingGrab() ||
        other.get() == nullptr) {
        return;
    }
    Item* item = other->gameObject().GetComponent<Item>();
    if (item == nullptr || item->IsCollected() || item->Id() != _affectedItemId) {
        return;
    }
    engine::Rigidbody* body = item->Rigidbody();
    // Caught items have their gravity switched off below, so this test also keeps them from being
    // added a second time.
    if (body == nullptr || !body->useGravity()) {
        return;
    }
    _affectedItems.emplace_back(item);
    item->SetLayer(Layers::CollectedItems);
    body->SetUseGravity(false);
    // A release tween that is still running would fight with Update over the item's scale.
    engine::Tweens::Kill(engine::TweenId(engine::Ref<Item>(item)));
    if (_liveTimer > ActivateSfxAfter) {
        Item::PlayGrabFX();
    }
}

void Magnet::FixedUpdate() {
    const engine::Vector3 target = transform().position();
    for (const engine::Ref<Item>& entry : _affectedItems) {
        const Item* item = entry.get();
        engine::Rigidbody* body = item != nullptr ? item->Rigidbody() : nullptr;
        if (body == nullptr) {
            continue;
        }
        const engine::Vector3 position = body->position();
        // Each step covers a fifth of the gap: from 1 unit away 0.8 is left, then 0.64, so the
        // item slows down as it nears the magnet.
        body->MovePosition(position + (target - position) * Force);
    }
}

void Magnet::Update() {
    if (_affectedItems.empty()) {
        return;
    }
    _liveTimer += engine::Time::deltaTime();
    const auto held = static_cast<float>(_affectedItems.size());
    // Up to 10 held items keep full size, 15 give a factor of 0.8, and from 20 on the clamp holds
    // it at 0.6.
    const float factor = NumericExtensions::Clamp(
        NumericExtensions::Map(held, ShrinkFrom, ShrinkTo, MaxGrabScale, MinGrabScale),
        MinGrabScale, MaxGrabScale);
    for (const engine::Ref<Item>& entry : _affectedItems) {
        Item* item = entry.get();
        if (item == nullptr) {
            continue;
        }
        engine::Transform& pose = item->transform();
        const float scale = pose.localScale().x;
        // The scale eases towards its goal: with an original scale of 1 and a factor of 0.6, an
        // item at 1 goes to 0.76 and then to 0.664.
        const float next = scale + (_originalScale * factor - scale) * ScaleLerp;
        pose.SetLocalScale(engine::Vector3::one() * next);
    }
}
