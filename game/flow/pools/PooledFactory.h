#pragma once

#include "game/flow/pools/FactoryBase.h"
#include "game/flow/pools/IBaseFactoryProduct.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <vector>

/// What the pools with one idle list share: idle products of one product type, reused oldest
/// first, and the hand-out of a reused or new product.
template <class TFactory, class TProductBase>
class PooledFactory : public FactoryBase<TFactory> {
public:
    using FactoryBase<TFactory>::FactoryBase;

    int IdleCount() const { return static_cast<int>(_pool.size()); }

protected:
    // The oldest idle product that `matches`, active again; null when none does.
    template <class Predicate>
    TProductBase* TakeIdle(Predicate matches) {
        std::erase_if(_pool, [](const auto& idle) { return idle.get() == nullptr; });
        for (auto it = _pool.begin(); it != _pool.end(); ++it) {
            TProductBase* idle = it->get();
            if (matches(*idle)) {
                _pool.erase(it);
                idle->gameObject().SetActive(true);
                return idle;
            }
        }
        return nullptr;
    }

    // `reused`, or a new copy of `source` under `parent`, handed out; null when the copy fails or
    // the product is not a TProduct.
    template <class TProduct>
    TProduct* HandOutProduct(TProductBase* reused, TProductBase& source,
                             engine::Transform* parent) {
        TProductBase* product = reused != nullptr ? reused : engine::Instantiate(source, parent);
        if (product == nullptr) {
            return nullptr;
        }
        this->HandOut(*product);
        return dynamic_cast<TProduct*>(product);
    }

    void AddIdle(IBaseFactoryProduct& product) override {
        if (auto* typed = dynamic_cast<TProductBase*>(&product)) {
            _pool.emplace_back(*typed);
        }
    }

    void RemoveIdle(engine::InstanceId product) override {
        std::erase_if(_pool, [product](const engine::Ref<TProductBase>& idle) {
            return idle.instanceId() == product;
        });
    }

private:
    std::vector<engine::Ref<TProductBase>> _pool;
};
