#pragma once

#include "game/flow/pools/PooledFactory.h"
#include "game/flow/pools/FactoryProduct.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/Transform.h"

#include <type_traits>

/// A pool of one template; the first idle product is reused before a new one is made.
template <class TFactory, class TProduct>
class Factory : public PooledFactory<TFactory, FactoryProduct> {
    static_assert(std::is_base_of_v<FactoryProduct, TProduct>);

public:
    using PooledFactory<TFactory, FactoryProduct>::PooledFactory;

    // Authored
    engine::Ref<FactoryProduct> productTemplate;

    // As TypedFactory::Create; null without a template.
    TProduct* Create(engine::Transform* parent = nullptr) {
        FactoryProduct* source = productTemplate.get();
        VENDEL_FAIL_COND_V(source == nullptr, nullptr, "Factory: no template");
        if (parent == nullptr) {
            parent = this->DefaultParent();
        }
        FactoryProduct* reused = this->DontUsePool()
                                     ? nullptr
                                     : this->TakeIdle([](const FactoryProduct&) { return true; });
        return this->template HandOutProduct<TProduct>(reused, *source, parent);
    }
};
