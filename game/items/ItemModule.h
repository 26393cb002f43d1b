#pragma once

#include "engine/core/AuthoredFields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstddef>

class Item;

/// An ability of an item: a component on the item's object that binds to the item and registers
/// with it under its exact type.
class ItemModule : public engine::Behaviour {
public:
    /// Modules are equal when their items share an `Id`.
    class ItemIdComparer {
    public:
        bool Equals(const ItemModule* x, const ItemModule* y) const;
        std::size_t GetHashCode(const ItemModule& module) const;

        bool operator()(const ItemModule* x, const ItemModule* y) const { return Equals(x, y); }
        std::size_t operator()(const ItemModule* module) const;
    };

    static const ItemIdComparer SameItemComparer;

    ItemModule() = default;
    // A copy is unbound: it binds to its own item when it wakes.
    ItemModule(const ItemModule& other);
    ItemModule& operator=(const ItemModule&) = delete;

    // The bound item. Unbound on a template, it binds first, so a catalogue template's module
    // answers without ever waking; on a scene object that has not woken yet, null.
    ::Item* Item() const;

    // Subclasses that override these call the base.
    void Awake() override;
    void OnDestroy() override;

protected:
    void BindToItem() const;

private:
    // Nothing authored of its own.
    // The fields a clone carries.
    friend struct engine::AuthoredAccess;
    static constexpr auto AuthoredFields() { return engine::Authored<ItemModule>(); }
    // Run-time state: a copy binds to its own item.
    mutable engine::Ref<::Item> _item;
};
