/*
 * Judges items that enter a trigger volume against a list of wanted ids, then pulls them in or
 * throws them back. Contacts choose the processing item; its release, or an undragged entry with
 * auto catch on, leads to TryCollect, which either collects or starts the throw routine. InitWith
 * or UpdateWithNewItems must fill the id list first, as no item fits before that. Each fitting
 * item uses up one id, and an emptied list disables the box and raises completion. The judging,
 * pulling and throwing steps share processingItem_, so it must be set before they run.
 */
#include "game/items/BaseBox.h"

#include "game/flow/GameSettings.h"
#include "game/flow/VendelAudioLibrary.h"
#include "game/items/ActionModule.h"
#include "game/items/DragWithinRoomModule.h"
#include "game/items/EmojiFeedback.h"
#include "game/items/Item.h"
#include "game/shared/InputModuleType.h"
#include "game/shared/Layers.h"

#include "framework/app/PlexaTaptic.h"
#include "framework/ui/RigidbodyExtensions.h"
#include "libs/sound/SoundTovikger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectById.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace {

// The collider may sit on a child of the item, so the search goes up through the parents.
Item* ItemOf(const engine::Collider& collider) {
    return collider.gameObject().GetComponentInParent<::Item>();
}

bool IsTapMode() {
    const GameSettings* settings = GameSettings::Instance();
    return settings != nullptr && settings->InputModuleType() == InputModuleType::Tap;
}

void PlayWrongItemFx() {
    if (Tovik::SoundTovikger::SoundTovikger* sound =
            Tovik::SoundTovikger::SoundTovikger::Instance()) {
        if (const VendelAudioLibrary* library = VendelAudioLibrary::Instance()) {
            sound->PlaySfx(library->WrongItem());
        }
    }
    if (PlexaTools::PlexaTaptic* taptic = PlexaTools::PlexaTaptic::Instance()) {
        taptic->DoFailure();
    }
}

}  // namespace

ActionModule* BaseBox::OnCompleteInteraction() const {
    return _onCompleteInteraction.get();
}

void BaseBox::SetOnCompleteInteraction(engine::Ref<ActionModule> action) {
    _onCompleteInteraction = action;
}

::Item* BaseBox::ProcessingItem() const {
    return processingItem_.get();
}

int BaseBox::ItemsTarget() const {
    return static_cast<int>(_itemSamples.size());
}

// Before the first initialisation there is no id list and the full target count is reported;
// afterwards the number falls as ids are used up.
int BaseBox::ItemsLeft() const {
    return collectibleIds_ ? static_cast<int>(collectibleIds_->size()) : ItemsTarget();
}

void BaseBox::Start() {
    if (!_itemSamples.empty()) {
        // InitWith empties _itemSamples before UpdateWithNewItems takes its copy, so the member
        // itself must not be passed.
        const ItemList samples = _itemSamples;
        InitWith(samples);
    }
}

void BaseBox::InitWith(std::span<const engine::Ref<::Item>> items) {
    _itemSamples.clear();
    collectibleIds_.emplace();
    collectedItems_.clear();
    UpdateWithNewItems(items);
}

// Replaces the targets but keeps the record of collected items, which InitWith drops.
void BaseBox::UpdateWithNewItems(std::span<const engine::Ref<::Item>> items) {
    // A copy first: the caller may hand in this box's own samples.
    const ItemList given(items.begin(), items.end());
    _itemSamples.clear();
    collectibleIds_.emplace();
    for (const engine::Ref<::Item>& item : given) {
        const ::Item* live = item.get();
        if (live == nullptr) {
            engine::Log::Warning(gameObject().name() + ": a missing target item is skipped");
            continue;
        }
        _itemSamples.push_back(item);
        // Duplicates are kept: two samples with the same id ask for two such items.
        collectibleIds_->push_back(live->Id());
    }
}

// Leaves an empty id list, not an absent one, so ItemsLeft reads 0 and no item fits. Completion is
// not raised here.
void BaseBox::UpdateWithNewItems(std::nullopt_t) {
    _itemSamples.clear();
    collectibleIds_.emplace();
}

// Trigger

void BaseBox::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    const engine::Collider* collider = other.get();
    if (!enabled() || collider == nullptr || collider->isTrigger()) {
        return;
    }
    ::Item* item = ItemOf(*collider);
    if (item == nullptr) {
        return;
    }
    // Contacts are kept per collider because one item may have several, and they are noted even
    // for a collected item so that its exit finds them.
    collidersInside_[collider->instanceId()] = engine::Ref<::Item>(item);
    if (item->IsCollected()) {
        return;
    }
    processingItem_ = engine::Ref<::Item>(item);
    if (item->IsDragging()) {
        // One subscription per item, however many of its colliders enter; a second one would judge
        // the same release twice.
        if (!releaseSubscriptions_.contains(item->instanceId())) {
            const engine::Ref<::Item> released(item);
            releaseSubscriptions_[item->instanceId()] = item->DragEnded.Subscribe(
                [this, released](::Item&, engine::PointerEventData&) {
                    if (::Item* live = released.get()) {
                        OnItemReleased(*live);
                    }
                },
                engine::Ref<engine::Object>(this));
        }
    } else if (_autoCatchItems) {
        // An item that came in by itself gets no negative emoji when it is refused.
        TryCollect(false);
    }
}

void BaseBox::OnTriggerExit(engine::Ref<engine::Collider> other) {
    const auto found = collidersInside_.find(other.instanceId());
    if (found == collidersInside_.end()) {
        return;
    }
    const engine::InstanceId itemId = found->second.instanceId();
    collidersInside_.erase(found);
    // An item with two colliders in the box is still inside after the first exit and is forgotten
    // at the second.
    const bool stillInside =
        std::any_of(collidersInside_.begin(), collidersInside_.end(),
                    [itemId](const auto& entry) { return entry.second.instanceId() == itemId; });
    if (!stillInside) {
        ForgetItemInTrigger(itemId);
    }
}

void BaseBox::ForgetItemInTrigger(engine::InstanceId itemId) {
    const auto subscription = releaseSubscriptions_.find(itemId);
    if (subscription != releaseSubscriptions_.end()) {
        // The item may be gone by now; then just the map entry is left to drop.
        if (::Item* item = engine::ObjectById<::Item>(itemId)) {
            item->DragEnded.Unsubscribe(subscription->second);
        }
        releaseSubscriptions_.erase(subscription);
    }
    // Another item may have entered since, and it must stay the processing item.
    if (processingItem_.instanceId() == itemId) {
        processingItem_.Reset();
    }
}

void BaseBox::OnItemReleased(::Item& item) {
    // The subscription stays until the item leaves, so every release inside is judged.
    processingItem_ = engine::Ref<::Item>(item);
    TryCollect(true);
}

// Judging

void BaseBox::TryCollect(bool showEmoji) {
    ::Item* item = processingItem_.get();
    // An item already collected must not use up a second id or be thrown out.
    if (item == nullptr || item->IsCollected()) {
        return;
    }
    if (enabled() && IsCollectibleItem(*item)) {
        if (_disableCollectedItems) {
            item->gameObject().SetLayer(Layers::CollectedItems);
            item->GetRequiredModule<DragWithinRoomModule>(false).SetEnabled(false);
        }
        if (ShowsEmojiFeedback()) {
            EmojiFeedback::ShowPositive(0.0f);
        }
        OnItemCollected(*item);
        return;
    }
    if (showEmoji && ShowsEmojiFeedback()) {
        EmojiFeedback::ShowNegative(0.0f);
    }
    // A disabled box takes this path even for a fitting item, for example when one is released
    // inside after completion.
    ThrowItemOut();
}

// Compares ids, not objects, so any item with a wanted id will do, not just the sample itself.
bool BaseBox::IsCollectibleItem(const ::Item& processingItem) const {
    if (!collectibleIds_) {
        return false;
    }
    return std::find(collectibleIds_->begin(), collectibleIds_->end(), processingItem.Id()) !=
           collectibleIds_->end();
}

// Expects processingItem_ to be the same item, since SuckItemIn below works on that field and not
// on the parameter.
void BaseBox::OnItemCollected(::Item& collectedItem) {
    const engine::Ref<::Item> collected(collectedItem);
    // Set before any event is raised, so a handler that causes another judgement finds the item
    // already taken.
    collectedItem.SetIsCollected(true);
    collectedItems_.push_back(collected);
    if (collectibleIds_) {
        const auto id =
            std::find(collectibleIds_->begin(), collectibleIds_->end(), collectedItem.Id());
        if (id != collectibleIds_->end()) {
            // Removes one id per item: with 3, 3 and 5 wanted, collecting a 3 leaves 3 and 5.
            collectibleIds_->erase(id);
        }
        // The completion comes before the collection event, so a subscriber of
        // TargetCompleted already reads no items left.
        if (collectibleIds_->empty()) {
            CompleteCollection();
        }
    }
    // A handler above may have destroyed the item.
    if (!collected) {
        return;
    }
    collectedItem.transform().SetParent(&BoxTransform(), true);
    SuckItemIn();
    if (collected) {
        ItemCollected.Raise(collectedItem);
    }
}

void BaseBox::CompleteCollection() {
    // The box is disabled and its list emptied before the event and the action run, so both find
    // it closed.
    SetEnabled(false);
    if (collectibleIds_) {
        collectibleIds_->clear();
    }
    TargetCompleted.Raise();
    if (ActionModule* action = _onCompleteInteraction.get()) {
        action->DoThing();
    }
}

void BaseBox::SimulateCollectionOf(::Item& targetItem) {
    // The suck acts on the processing item, so it is this one for the length of the call.
    const engine::Ref<::Item> previous = processingItem_;
    processingItem_ = engine::Ref<::Item>(targetItem);
    OnItemCollected(targetItem);
    // If the target was already the processing item there is nothing to put back, and what the
    // handlers left in the field stands.
    if (previous.instanceId() != targetItem.instanceId()) {
        processingItem_ = previous;
    }
}

// Reverses a collection: the id is wanted again and the item leaves the box's hierarchy. The box
// is not enabled here, so after a completion the caller has to do that.
void BaseBox::RemoveCollectedItem(::Item& removedItem) {
    removedItem.SetIsCollected(false);
    const auto found =
        std::find_if(collectedItems_.begin(), collectedItems_.end(),
                     [&](const engine::Ref<::Item>& item) { return item.get() == &removedItem; });
    if (found != collectedItems_.end()) {
        collectedItems_.erase(found);
    }
    if (!collectibleIds_) {
        collectibleIds_.emplace();
    }
    collectibleIds_->push_back(removedItem.Id());
    removedItem.transform().SetParent(nullptr, true);
}

// Moving items

void BaseBox::SuckItemIn() {
    ::Item* item = processingItem_.get();
    if (item == nullptr) {
        return;
    }
    // A throw still waiting for its frame would otherwise overwrite the pull with a velocity away
    // from the box.
    if (item->ThrowOperation.IsRunning()) {
        item->StopRoutine(item->ThrowOperation);
    }
    // A stopped routine never reaches its own last line, which clears this handle.
    item->ThrowOperation = {};
    if (engine::Rigidbody* body = item->Rigidbody()) {
        PlexaTools::Extensions::RigidbodyExtensions::ResetAllForces(*body);
        // Normalised, so the speed is SuckForce at any distance.
        body->SetVelocity(GetSuckingVector().normalized() * SuckForce);
    }
    // Zero or less turns scaling off. The factor is relative to the present x scale: 2 with a
    // factor of 0.5 ends at 1.
    if (_scaleCollectiblesTo > 0.0f) {
        engine::Transform& transform = item->transform();
        const float start = transform.localScale().x;
        const float end = start * _scaleCollectiblesTo;
        // A tween that would end where the item already is changes nothing.
        if (end != start) {
            engine::Tween::Scale(transform, end, ScaleTime);
        }
    }
}

engine::Vector3 BaseBox::GetSuckingVector() const {
    const ::Item* item = processingItem_.get();
    if (item == nullptr) {
        return engine::Vector3::zero();
    }
    return transform().position() - item->transform().position();
}

void BaseBox::ThrowItemOut() {
    ::Item* item = processingItem_.get();
    // The operation counts as running through its cooldown as well, so an item that stays in the
    // box is not thrown again at once.
    if (item == nullptr || item->ThrowOperation.IsRunning()) {
        return;
    }
    item->ThrowOperation =
        item->StartRoutine(ThrowRoutine(engine::Ref<BaseBox>(this), engine::Ref<::Item>(item)));
}

// Takes references, not pointers, because the box may be destroyed while the routine waits.
engine::Routine BaseBox::ThrowRoutine(engine::Ref<BaseBox> box, engine::Ref<::Item> item) {
    co_await engine::NextFrame();
    // The routine belongs to the item, so the item is alive whenever it resumes.
    if (const BaseBox* live = box.get()) {
        engine::Rigidbody* body = item->Rigidbody();
        if (IsTapMode() && body != nullptr) {
            // Must come before the throw velocity is set, which the reset would wipe out.
            PlexaTools::Extensions::RigidbodyExtensions::ResetAllForcesAndMovement(*body);
            body->SetIsKinematic(false);
        }
        const engine::Transform& boxTransform = live->transform();
        // Turns the authored local vector into a world direction, so the throw follows the box's
        // rotation. On an unrotated, unscaled box (0, 2, 0) gives (0, 1, 0) times ThrowForce.
        const engine::Vector3 direction =
            boxTransform.TransformPoint(live->_throwItemsVector) - boxTransform.position();
        if (body != nullptr) {
            body->SetVelocity(direction.normalized() * ThrowForce);
        }
        PlayWrongItemFx();
    }
    // Waited out even when the box is gone, so the item's handle is cleared in either case.
    co_await engine::Seconds(ThrowCooldown);
    item->ThrowOperation = {};
}

// Other operations

void BaseBox::HideCollectedItems() {
    for (const engine::Ref<::Item>& item : collectedItems_) {
        if (::Item* live = item.get()) {
            if (engine::MeshRenderer* renderer = live->MeshRenderer()) {
                renderer->SetEnabled(false);
            }
        }
    }
}

void BaseBox::InvokeTargetFailedEvent() {
    TargetFailed.Raise();
}

// Collected items are parented to the box's own item if it has one, else to this module's object.
engine::Transform& BaseBox::BoxTransform() {
    ::Item* own = Item();
    return own != nullptr ? own->transform() : transform();
}

void BaseBox::OnDestroy() {
    // The release handlers capture this, so they must not outlive the box. Items are looked up by
    // id because some may already be destroyed.
    for (const auto& [itemId, subscription] : releaseSubscriptions_) {
        if (::Item* item = engine::ObjectById<::Item>(itemId)) {
            item->DragEnded.Unsubscribe(subscription);
        }
    }
    releaseSubscriptions_.clear();
    collidersInside_.clear();
    ItemModule::OnDestroy();
}

void BaseBox::OnCloned() {
    ItemModule::OnCloned();
    // Contacts and subscriptions belong to the original's trigger.
    collidersInside_.clear();
    // Dropped without unsubscribing, since a copied subscription would remove the original's
    // handler from the item.
    releaseSubscriptions_.clear();
}
