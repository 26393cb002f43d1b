#pragma once

#include "game/items/GeneratorModule.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class BaseBox;
class Item;

/// Spawns the generator's items again once its linked box has collected every one of them.
class ItemsRespawner : public GeneratorModule {
public:
    BaseBox* LinkedBox() const;
    // Listens to the new box at once when already awake.
    void SetLinkedBox(engine::Ref<BaseBox> box);

    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnItemCollected(Item& item);

    engine::Ref<BaseBox> _linkedBox;
    engine::Ref<BaseBox> subscribedBox_;
    engine::SubscriptionId subscription_{};
};
