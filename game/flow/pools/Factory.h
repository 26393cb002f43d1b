#pragma once

#include "game/flow/pools/FactoryBase.h"
#include "game/flow/pools/FactoryProduct.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

#include <type_traits>
#include <vector>

/// A pool of one template; the first idle product is reused before a new one is made.
template <class TFactory, class TProduct>
class Factory : public FactoryBase<TFactory> {
    static_assert(std::is_base_of_v<FactoryProduct, TProduct>);

public:
    using FactoryBase<TFactory>::FactoryBase;

    // Authored
    engine::Ref<FactoryProduct> productTemplate;

    // As TypedFactory::Create; null without a template.
    TProduct* Create(engine::Transform* parent = nullptr) {
        FactoryProduct* source = productTemplate.get();
        VENDEL_FAIL_COND_V(source == nullptr, nullptr, "Factory: no template");
        if (parent == nullptr) {
            parent = this->DefaultParent();
        }
        FactoryProduct* product = nullptr;
        if (!this->DontUsePool()) {
            std::erase_if(_pool, [](const auto& idle) { return idle.get() == nullptr; });
            if (!_pool.empty()) {
                product = _pool.front().get();
                _pool.erase(_pool.begin());
                product->gameObject().SetActive(true);
            }
        }
        if (product == nullptr) {
            product = engine::Instantiate(*source, parent);
        }
        if (product == nullptr) {
            return nullptr;
        }
        this->HandOut(*product);
        return dynamic_cast<TProduct*>(product);
    }

    int idleCount() const { return static_cast<int>(_pool.size()); }

protected:
    void AddIdle(IBaseFactoryProduct& product) override {
        if (auto* typed = dynamic_cast<FactoryProduct*>(&product)) {
            _pool.emplace_back(*typed);
        }
    }

    void RemoveIdle(engine::InstanceId product) override {
        std::erase_if(_pool, [product](const engine::Ref<FactoryProduct>& idle) {
            return idle.instanceId() == product;
        });
    }

private:
    std::vector<engine::Ref<FactoryProduct>> _pool;
};
