#pragma once

#include "engine/core/Behaviour.h"

/// The backdrop of one counter, chosen by the counter's order in its container.
class ContainerCounterBackgroundBase : public engine::Behaviour {
public:
    virtual void InitWith(int counterOrder) = 0;
};
