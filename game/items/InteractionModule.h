#pragma once

#include "game/items/InputItemModule.h"

#include "engine/core/AuthoredFields.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

class CollectibleModule;
class DragUiModule;

/// Lets a collected collectible be dragged onto another item: the items under the finger are
/// highlighted, and releasing over the targeted one interacts with it.
class InteractionModule : public InputItemModule {
public:
    InteractionModule() = default;
    // A copy starts locked, with nothing targeted.
    InteractionModule(const InteractionModule& other);

    // The drag stays off until the collectible reports its collection.
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnItemDragBegan(::Item& draggedItem, engine::PointerEventData& eventData) override;
    void OnItemDragEnded(::Item& draggedItem, engine::PointerEventData& eventData) override;

    virtual void Interact(::Item& target) = 0;

    bool IsUsing() const { return _isUsing; }
    ::Item* TargetedItem() const { return _targetedItem.get(); }

private:
    void OnCollected();
    void OnHoverEntered(::Item& item, engine::PointerEventData& eventData);
    void OnHoverExited(::Item& item, engine::PointerEventData& eventData);
    // Ends hover tracking and puts out every highlight this drag lit; returns the target.
    engine::Ref<::Item> StopUsing();
    void UnsubscribeCollected();

    // Nothing authored of its own.
    // The fields a clone carries.
    friend struct engine::AuthoredAccess;
    static constexpr auto AuthoredFields() { return engine::Authored<InteractionModule>(); }
    // Run-time state, looked up at start
    engine::Ref<CollectibleModule> _collectibleModule;
    engine::Ref<DragUiModule> _dragModule;
    bool _isUsing = false;
    engine::Ref<::Item> _targetedItem;

    // Run-time state: the items this drag lit and still under the finger.
    std::vector<engine::Ref<::Item>> highlighted_;
    engine::SubscriptionId collectedSubscription_{};
};
