#pragma once

#include "game/items/ItemModule.h"
#include "game/items/UiOptions.h"

#include "engine/core/Event.h"
#include "engine/core/Guid.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

class ActionModule;
class Item;

namespace engine {
class Collider;
class Transform;
}  // namespace engine

/// A container that wants a list of items: it catches them in its trigger, sucks wanted ones in,
/// throws the others back out and reports each collection and its completion.
class BaseBox : public ItemModule {
public:
    using ItemList = std::vector<engine::Ref<::Item>>;

    // Speed of an item being sucked in, units per second.
    static constexpr float SuckForce = 6.0f;
    // Speed of an item thrown out, units per second.
    static constexpr float ThrowForce = 5.0f;
    // Scaled seconds before a thrown item can be thrown again.
    static constexpr float ThrowCooldown = 0.5f;
    // Seconds of the scale tween of a collected item.
    static constexpr float ScaleTime = 0.4f;

    // Events
    engine::Event<> TargetCompleted;
    engine::Event<> TargetFailed;
    engine::Event<::Item&> ItemCollected;

    // Authored set-up
    bool AutoCatchItems() const { return _autoCatchItems; }
    void SetAutoCatchItems(bool value) { _autoCatchItems = value; }
    engine::Vector3 ThrowItemsVector() const { return _throwItemsVector; }
    void SetThrowItemsVector(engine::Vector3 value) { _throwItemsVector = value; }
    float CollectiblesScale() const { return _scaleCollectiblesTo; }
    void SetCollectiblesScale(float value) { _scaleCollectiblesTo = value; }
    ActionModule* OnCompleteInteraction() const;
    void SetOnCompleteInteraction(engine::Ref<ActionModule> action);
    float CollectableHeight() const { return _collectableHeight; }
    void SetCollectableHeight(float value) { _collectableHeight = value; }
    bool DisableCollectedItems() const { return _disableCollectedItems; }
    void SetDisableCollectedItems(bool value) { _disableCollectedItems = value; }
    // The editor samples: when filled, the box initialises itself with them when it starts.
    void SetItemSamples(ItemList samples) { _itemSamples = std::move(samples); }
    // Only the two emoji box kinds of the levels say true.
    virtual bool ShowsEmojiFeedback() const { return false; }

    // Targets
    const ItemList& TargetItems() const { return _itemSamples; }
    // One id per item still wanted; none before the first initialisation.
    const std::optional<std::vector<engine::Guid>>& CollectibleIds() const {
        return collectibleIds_;
    }
    const std::optional<std::vector<engine::Guid>>& TargetLeftIds() const {
        return collectibleIds_;
    }
    const ItemList& CollectedItems() const { return collectedItems_; }
    // The last uncollected item judged or seen entering the trigger, or null.
    ::Item* ProcessingItem() const;
    int ItemsTarget() const;
    int ItemsLeft() const;
    int ItemsCollected() const { return ItemsTarget() - ItemsLeft(); }

    // Overridable operations, in slot order.
    virtual UiOptions TargetsUiOptions() const { return UiOptions::ShowAllItems; }
    void Start() override;
    virtual void InitWith(std::span<const engine::Ref<::Item>> items);
    virtual void ThrowItemOut();
    virtual void SuckItemIn();
    virtual engine::Vector3 GetSuckingVector() const;
    virtual bool IsCollectibleItem(const ::Item& processingItem) const;
    virtual void OnItemCollected(::Item& collectedItem);
    virtual void RemoveCollectedItem(::Item& removedItem);
    virtual void CompleteCollection();

    // Further operations
    // Collected items are kept (stages of one level).
    void UpdateWithNewItems(std::span<const engine::Ref<::Item>> items);
    // The same with no items: the box wants nothing until told otherwise.
    void UpdateWithNewItems(std::nullopt_t);
    // Collects the item as if it had been dropped in: no trigger, no judging, no emoji.
    void SimulateCollectionOf(::Item& targetItem);
    // Judges the processing item.
    void TryCollect(bool showEmoji);
    void HideCollectedItems();
    void InvokeTargetFailedEvent();

    // Trigger
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;

protected:
    void OnDestroy() override;
    void OnCloned() override;

private:
    // The release of a dragged item that lies in the trigger judges that item.
    void OnItemReleased(::Item& item);
    void ForgetItemInTrigger(engine::InstanceId itemId);
    // The transform of the box's own item, which collected items are parented to.
    engine::Transform& BoxTransform();
    static engine::Routine ThrowRoutine(engine::Ref<BaseBox> box, engine::Ref<::Item> item);

    bool _autoCatchItems = false;
    engine::Vector3 _throwItemsVector{};
    float _scaleCollectiblesTo = 1.0f;
    engine::Ref<ActionModule> _onCompleteInteraction;
    ItemList _itemSamples;
    float _collectableHeight = 1.2f;
    bool _disableCollectedItems = true;

    std::optional<std::vector<engine::Guid>> collectibleIds_;
    ItemList collectedItems_;
    engine::Ref<::Item> processingItem_;

    // Non-trigger colliders now inside the trigger, by collider id, with the item they belong
    // to; an item leaves the trigger when the last of its colliders does.
    std::unordered_map<engine::InstanceId, engine::Ref<::Item>> collidersInside_;
    // Release subscriptions of dragged items inside the trigger, by item id.
    std::unordered_map<engine::InstanceId, engine::SubscriptionId> releaseSubscriptions_;
};
