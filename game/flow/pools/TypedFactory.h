#pragma once

#include "game/flow/pools/PooledFactory.h"
#include "game/flow/pools/TypedFactoryProduct.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/Transform.h"

#include <string>
#include <type_traits>
#include <vector>

/// A pool of several templates told apart by their type index; an idle product of the asked
/// index is reused before a new one is made.
template <class TFactory, class TProduct>
class TypedFactory : public PooledFactory<TFactory, TypedFactoryProduct> {
    static_assert(std::is_base_of_v<TypedFactoryProduct, TProduct>);

public:
    using PooledFactory<TFactory, TypedFactoryProduct>::PooledFactory;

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
        TypedFactoryProduct* reused =
            this->DontUsePool() ? nullptr
                                : this->TakeIdle([typeIndex](const TypedFactoryProduct& idle) {
                                      return idle.TypeIndex() == typeIndex;
                                  });
        return this->template HandOutProduct<TProduct>(reused, *source, parent);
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
};
