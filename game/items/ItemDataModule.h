#pragma once

#include "game/items/ItemModule.h"

#include <utility>

/// A module carrying one authored value of the item.
template <class T>
class ItemDataModule : public ItemModule {
public:
    const T& Data() const { return _data; }
    // Authoring in code, as the template builder sets the field.
    void SetAuthoredData(T value) { _data = std::move(value); }

protected:
    void SetData(T value) { _data = std::move(value); }

private:
    T _data{};
};
