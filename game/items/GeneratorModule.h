#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ItemsGenerator;

/// An add-on of the generator on the same object, which it adds there when missing.
class GeneratorModule : public engine::Behaviour {
public:
    ItemsGenerator* Generator() const;

    // Overrides call the base first.
    void Awake() override;

protected:
    engine::Ref<ItemsGenerator> generator;
};
