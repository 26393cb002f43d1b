#pragma once

#include "game/ui/BaseTutorialTableModule.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <unordered_map>

namespace engine {
class PointerEventData;
}

/// The sliding hand from the item to drag to its box; it hides when the player starts dragging
/// and comes back once the item is collected.
class DragTutorialTableModule : public BaseTutorialTableModule {
public:
    explicit DragTutorialTableModule(TableWithTutorial& table);
    ~DragTutorialTableModule() override;

    void InitGeneratedItem(Item& item) override;
    void ShowTutorial(engine::Transform& from, engine::Transform& to, float firstDelay) override;
    void HideTutorial() override;

protected:
    virtual void OnItemDragBegan(Item& item, engine::PointerEventData& eventData);
    virtual void OnItemCollected(Item& item);

    // Stop listening to the item's drag start, and start listening to its collection.
    void StopWatchingDrag(Item& item);
    void WatchCollection(Item& item);
    void StopWatchingCollection(Item& item);

private:
    /// One spawned item and what this module listens to on it.
    struct Watch {
        engine::Ref<Item> item;
        engine::SubscriptionId dragBegan;
        engine::SubscriptionId collected;
    };

    void Forget(engine::InstanceId item);

    std::unordered_map<engine::InstanceId, Watch> watches_;
};
