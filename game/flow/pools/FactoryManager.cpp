/*
 * Gives one place to return or unload the products of all the pools that sit on one object. Awake
 * gathers the pools, so the two broadcast calls reach nothing before it has run.
 */
#include "game/flow/pools/FactoryManager.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Find.h"

namespace {

engine::Ref<FactoryManager> instance;

}  // namespace

FactoryManager* FactoryManager::Instance() {
    if (instance.get() == nullptr) {
        instance = engine::FindFirst<FactoryManager>();
    }
    return instance.get();
}

void FactoryManager::Awake() {
    _factories.clear();
    for (engine::Component* component : gameObject().components()) {
        // The pool is stored as a plain object reference, hence the second cast in the calls
        // below.
        if (dynamic_cast<IBaseFactory*>(component) != nullptr) {
            _factories.emplace_back(component);
        }
    }
}

void FactoryManager::ReturnAllProducts() {
    for (const auto& factory : _factories) {
        if (auto* pool = dynamic_cast<IBaseFactory*>(factory.get())) {
            pool->ReturnAllProducts();
        }
    }
}

void FactoryManager::UnloadInactiveProducts() {
    for (const auto& factory : _factories) {
        if (auto* pool = dynamic_cast<IBaseFactory*>(factory.get())) {
            pool->UnloadInactiveProducts();
        }
    }
}
