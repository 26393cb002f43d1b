#pragma once

#include "game/flow/pools/FactoryBase.h"
#include "game/flow/pools/MultyFactoryProduct.h"

#include "engine/core/AuthoredFields.h"
#include "engine/core/ErrorMacros.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>
#include <vector>

/// A pool of several templates drawn at random with a generator of its own, so its draws never
/// shift the game's global sequence after the one draw that seeds it.
template <class TFactory, class TProduct>
class MultyFactory : public FactoryBase<TFactory> {
    static_assert(std::is_base_of_v<MultyFactoryProduct, TProduct>);

public:
    using FactoryBase<TFactory>::FactoryBase;
    // A copy seeds its own generator when it wakes.
    MultyFactory(const MultyFactory& other) : FactoryBase<TFactory>(other) {
        engine::CopyAuthored(*this, other);
    }

    // Authored
    std::vector<engine::Ref<MultyFactoryProduct>> templates;

    // A product of a uniformly drawn template, always under the pool's own transform; null
    // without templates.
    TProduct* Create() {
        VENDEL_FAIL_COND_V(templates.empty(), nullptr, "MultyFactory: no templates");
        const int index = Generator().Range(0, static_cast<int>(templates.size()));
        MultyFactoryProduct* source = templates[static_cast<std::size_t>(index)].get();
        VENDEL_FAIL_COND_V(source == nullptr, nullptr, "MultyFactory: a template is missing");
        MultyFactoryProduct* product = nullptr;
        if (!this->DontUsePool()) {
            product = TakeIdle(index);
        }
        if (product == nullptr) {
            product = engine::Instantiate(*source, this->DefaultParent());
            if (product == nullptr) {
                return nullptr;
            }
            product->SetIndex(index);
        }
        this->HandOut(*product);
        return dynamic_cast<TProduct*>(product);
    }

    int IdleCount(int index) const {
        const auto found = pool.find(index);
        return found == pool.end() ? 0 : static_cast<int>(found->second.size());
    }

    void Awake() override { Generator(); }

protected:
    void AddIdle(IBaseFactoryProduct& product) override {
        if (auto* typed = dynamic_cast<MultyFactoryProduct*>(&product)) {
            pool[typed->Index()].emplace_back(*typed);
        }
    }

    void RemoveIdle(engine::InstanceId product) override {
        for (auto& [index, idle] : pool) {
            std::erase_if(idle, [product](const engine::Ref<MultyFactoryProduct>& entry) {
                return entry.instanceId() == product;
            });
        }
    }

private:
    // Seeded once, by one draw of the engine's generator, so seeded tests repeat.
    engine::Random::Generator& Generator() {
        if (!random) {
            const int seed = engine::Random::Range(0, std::numeric_limits<int>::max());
            random.emplace(static_cast<std::uint64_t>(seed));
        }
        return *random;
    }

    MultyFactoryProduct* TakeIdle(int index) {
        const auto found = pool.find(index);
        if (found == pool.end()) {
            return nullptr;
        }
        auto& idle = found->second;
        std::erase_if(idle, [](const auto& entry) { return entry.get() == nullptr; });
        if (idle.empty()) {
            return nullptr;
        }
        MultyFactoryProduct* product = idle.front().get();
        idle.erase(idle.begin());
        product->gameObject().SetActive(true);
        return product;
    }

    // The fields a clone carries: the public templates above.
    friend struct engine::AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return engine::Authored<MultyFactory>(&MultyFactory::templates);
    }
    // Run-time state
    std::map<int, std::vector<engine::Ref<MultyFactoryProduct>>> pool;
    std::optional<engine::Random::Generator> random;
};
