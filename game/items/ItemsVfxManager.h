#pragma once

#include "game/items/GeneratorModule.h"

#include "engine/core/Ref.h"

class Item;

namespace PlexaTools {
class Vfx;
}

/// Gives the items its generator spawns a copy of a particle effect, and can take the effect
/// away again once an item is collected.
class ItemsVfxManager : public GeneratorModule {
public:
    // Authored
    PlexaTools::Vfx* Vfx() const;
    void SetVfx(PlexaTools::Vfx* effect) { _vfx = effect; }
    // Only items equal to this template (by Id) get the effect; none means every item.
    Item* OnlyFor() const;
    void SetOnlyFor(Item* itemTemplate) { _onlyFor = itemTemplate; }
    bool RemoveAfterCollection() const { return _removeAfterCollection; }
    void SetRemoveAfterCollection(bool value) { _removeAfterCollection = value; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnItemGenerated(Item& item);
    void OnItemCollected(Item& item);

    engine::Ref<PlexaTools::Vfx> _vfx;
    engine::Ref<Item> _onlyFor;
    bool _removeAfterCollection = false;
};
