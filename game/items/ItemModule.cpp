/*
 * Ties a module to the item on its object and enters it in that item's registry. Scene modules
 * bind in Awake and leave in OnDestroy, while a template's module binds on the first call to
 * Item(). Comparison and hashing pass through to the item comparer.
 */
#include "game/items/ItemModule.h"

#include "game/items/Item.h"

#include "libs/extensions/EngineClassesExtensions.h"

#include "engine/core/GameObject.h"

const ItemModule::ItemIdComparer ItemModule::SameItemComparer;

bool ItemModule::ItemIdComparer::Equals(const ItemModule* x, const ItemModule* y) const {
    if (x == y) {
        return true;
    }
    if (x == nullptr || y == nullptr) {
        return false;
    }
    // Modules of different types on one item are therefore equal, and so are two unbound modules,
    // whose items are both null.
    return Item::Comparer.Equals(x->Item(), y->Item());
}

std::size_t ItemModule::ItemIdComparer::GetHashCode(const ItemModule& module) const {
    return Item::Comparer(module.Item());
}

std::size_t ItemModule::ItemIdComparer::operator()(const ItemModule* module) const {
    return module != nullptr ? GetHashCode(*module) : 0;
}

ItemModule::ItemModule(const ItemModule& other) : engine::Behaviour(other) {
    engine::CopyAuthored(*this, other);
}

::Item* ItemModule::Item() const {
    if (_item.get() == nullptr &&
        Tovik::Extensions::EngineClassesExtensions::IsTemplate(gameObject())) {
        BindToItem();
    }
    return _item.get();
}

void ItemModule::Awake() {
    BindToItem();
}

void ItemModule::OnDestroy() {
    if (::Item* item = _item.get()) {
        item->UnregisterModule(*this);
    }
}

// Const because Item() binds lazily; _item is mutable for this.
void ItemModule::BindToItem() const {
    ::Item& item =
        Tovik::Extensions::EngineClassesExtensions::GetRequiredComponent<::Item>(gameObject());
    _item = &item;
    item.RegisterModule(*this);
}
