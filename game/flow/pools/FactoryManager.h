#pragma once

#include "game/flow/pools/IBaseFactory.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

/// One handle on every pool component of its own object.
class FactoryManager : public engine::Behaviour {
public:
    // The cached manager, else the first one in the loaded scenes; never created.
    static FactoryManager* Instance();

    void ReturnAllProducts();
    void UnloadInactiveProducts();

    // Collects the pools on this object.
    void Awake() override;

private:
    std::vector<engine::Ref<engine::Object>> _factories;
};
