#pragma once

#include "game/flow/pools/FactoryBase.h"
#include "game/flow/pools/TypedFactoryProduct.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

#include <string>
#include <type_traits>
#include <vector>

/// A pool of several templates told apart by their type index; an idle product of the asked
/// index is reused before a new one is made.
template <class TFactory, class TProduct>
class TypedFactory : public FactoryBase<TFactory> {
    static_assert(std::is_base_of_v<TypedFactoryProduct, TProduct>);

public:
    using FactoryBase<TFactory>::FactoryBase;

    // Authored
    std::vector<engine::Ref<TypedFactoryProduct>> templates;

    int ProductCount() const { return static_cast<int>(templates.size()); }

    // An active product of that type, under `parent` (the pool's transform when none) when it is
    // new; a reused one keeps the parent it had. Null for an index no template carries, or when
    // the product is not a TProduct.
    TProduct* Create(int typeIndex, engine::Transform* parent = nullptr) {
        TypedFactoryProduct* source = FindTemplate(typeIndex);
        VENDEL_FAIL_COND_V(
            source == nullptr, nullptr,
            "TypedFactory: no template with type index " + std::to_string(typeIndex));
        if (parent == nullptr) {
            parent = this->DefaultParent();
        }
        TypedFactoryProduct* product = nullptr;
        if (!this->DontUsePool()) {
            product = TakeIdle(typeIndex);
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
        if (auto* typed = dynamic_cast<TypedFactoryProduct*>(&product)) {
            _pool.emplace_back(*typed);
        }
    }

    void RemoveIdle(engine::InstanceId product) override {
        std::erase_if(_pool, [product](const engine::Ref<TypedFactoryProduct>& idle) {
            return idle.instanceId() == product;
        });
    }

private:
    TypedFactoryProduct* FindTemplate(int typeIndex) const {
        for (const auto& candidate : templates) {
            if (TypedFactoryProduct* live = candidate.get();
                live != nullptr && live->TypeIndex() == typeIndex) {
                return live;
            }
        }
        return nullptr;
    }

    TypedFactoryProduct* TakeIdle(int typeIndex) {
        std::erase_if(_pool, [](const auto& idle) { return idle.get() == nullptr; });
        for (auto it = _pool.begin(); it != _pool.end(); ++it) {
            TypedFactoryProduct* idle = it->get();
            if (idle->TypeIndex() == typeIndex) {
                _pool.erase(it);
                idle->gameObject().SetActive(true);
                return idle;
            }
        }
        return nullptr;
    }

    std::vector<engine::Ref<TypedFactoryProduct>> _pool;
};
