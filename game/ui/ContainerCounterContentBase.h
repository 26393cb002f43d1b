#pragma once

#include "engine/core/Behaviour.h"

class Item;

/// The extra picture a quantity counter shows next to its item (a drink's liquid, say).
class ContainerCounterContentBase : public engine::Behaviour {
public:
    virtual void InitWith(const Item& item) = 0;
    virtual void Show(float delay) = 0;
};
