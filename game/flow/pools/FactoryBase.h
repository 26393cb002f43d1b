#pragma once

#include "game/flow/pools/FactoryPoolType.h"
#include "game/flow/pools/IBaseFactory.h"
#include "game/flow/pools/IBaseFactoryProduct.h"

#include "engine/core/Behaviour.h"
#include "engine/core/AuthoredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Find.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

/// The bookkeeping every pool shares: the active and to-unload lists, the return and unload
/// handlers, and the scene lookup of the pool. The shapes keep their own idle lists.
template <class TFactory>
class FactoryBase : public engine::Behaviour, public IBaseFactory {
public:
    FactoryBase() = default;
    explicit FactoryBase(FactoryPoolType pullType) : _pullType(pullType) {}
    // A copy starts with no products of its own.
    FactoryBase(const FactoryBase& other) : engine::Behaviour(other) {
        engine::CopyAuthored(*this, other);
    }

    // The cached pool, else the first one in the loaded scenes; never created.
    static TFactory* Instance() {
        if (instance_.get() == nullptr) {
            instance_ = engine::FindFirst<TFactory>();
        }
        return instance_.get();
    }

    FactoryPoolType PullType() const { return _pullType; }
    void SetPullType(FactoryPoolType value) { _pullType = value; }
    bool DontUsePool() const { return _pullType == FactoryPoolType::Disabled; }

    // From the last handed out to the first; each return shrinks the list.
    void ReturnAllProducts() override {
        while (!_activeProducts.empty()) {
            const Entry entry = _activeProducts.back();
            if (entry.object.get() == nullptr) {
                _activeProducts.pop_back();
                continue;
            }
            entry.product->Destroy();
            // A product that no longer answers (its handler was dropped) must not hang the loop.
            Erase(_activeProducts, entry.object.instanceId());
        }
    }

    void UnloadInactiveProducts() override {
        while (!_productsToUnload.empty()) {
            const Entry entry = _productsToUnload.back();
            if (entry.object.get() != nullptr) {
                entry.product->Unload();
            }
            Erase(_productsToUnload, entry.object.instanceId());
        }
    }

    int ActiveProductCount() const { return static_cast<int>(_activeProducts.size()); }
    int ProductsToUnloadCount() const { return static_cast<int>(_productsToUnload.size()); }
    bool IsActiveProduct(const engine::Object& product) const {
        return Contains(_activeProducts, product.instanceId());
    }
    bool IsListedForUnload(const engine::Object& product) const {
        return Contains(_productsToUnload, product.instanceId());
    }

    void OnDestroy() override {
        // Products outlive the pool only in a scene that is going away with it; drop the
        // handlers that point back here.
        for (auto& [id, subscriptions] : subscriptions_) {
            subscriptions.DropAll();
        }
        subscriptions_.clear();
    }

protected:
    // Steps after a product was taken from the idle list or made: listen to it and register it.
    template <class P>
    void HandOut(P& product) {
        Subscriptions& subscriptions = subscriptions_[product.instanceId()];
        const engine::Ref<P> ref(product);
        if (!subscriptions.dropReturn) {
            const auto id = product.ReturnedToFactory.Subscribe(
                [this](P* returned) {
                    if (returned != nullptr) {
                        OnProductReturned(*returned, *returned);
                    }
                },
                engine::Ref<engine::Object>(this));
            subscriptions.dropReturn = [ref, id] {
                if (P* live = ref.get()) {
                    live->ReturnedToFactory.Unsubscribe(id);
                }
            };
        }
        // Subscribed once per product, however often it is handed out again.
        if (!subscriptions.dropUnload) {
            const auto id = product.Unloaded.Subscribe(
                [this](P* unloaded) {
                    if (unloaded != nullptr) {
                        OnProductUnloaded(*unloaded, unloaded->instanceId());
                    }
                },
                engine::Ref<engine::Object>(this));
            subscriptions.dropUnload = [ref, id] {
                if (P* live = ref.get()) {
                    live->Unloaded.Unsubscribe(id);
                }
            };
        }
        const engine::InstanceId id = product.instanceId();
        if (!Contains(_activeProducts, id)) {
            _activeProducts.push_back({engine::Ref<engine::Object>(product), &product});
        }
        if (_pullType == FactoryPoolType::Unloadable) {
            Erase(_productsToUnload, id);
        }
    }

    // The shapes' idle lists.
    virtual void AddIdle(IBaseFactoryProduct& product) = 0;
    virtual void RemoveIdle(engine::InstanceId product) = 0;

    // The parent of new objects when the caller names none.
    engine::Transform* DefaultParent() const { return &transform(); }

private:
    struct Entry {
        engine::Ref<engine::Object> object;
        IBaseFactoryProduct* product = nullptr;  // valid while `object` lives
    };

    struct Subscriptions {
        std::function<void()> dropReturn;
        std::function<void()> dropUnload;

        void DropAll() {
            if (dropReturn) {
                dropReturn();
            }
            if (dropUnload) {
                dropUnload();
            }
            dropReturn = nullptr;
            dropUnload = nullptr;
        }
    };

    void OnProductReturned(IBaseFactoryProduct& product, engine::Object& object) {
        const engine::InstanceId id = object.instanceId();
        Erase(_activeProducts, id);
        if (_pullType == FactoryPoolType::Unloadable && !Contains(_productsToUnload, id)) {
            _productsToUnload.push_back({engine::Ref<engine::Object>(object), &product});
        }
        if (_pullType == FactoryPoolType::Disabled) {
            DropSubscriptions(id);
            engine::Destroy(&product.SceneObject());
            return;
        }
        // A second return before the next hand-out finds no handler.
        Subscriptions& subscriptions = subscriptions_[id];
        if (subscriptions.dropReturn) {
            subscriptions.dropReturn();
            subscriptions.dropReturn = nullptr;
        }
        product.SceneObject().SetActive(false);
        AddIdle(product);
    }

    void OnProductUnloaded(IBaseFactoryProduct& product, engine::InstanceId id) {
        RemoveIdle(id);
        DropSubscriptions(id);
        Erase(_activeProducts, id);
        Erase(_productsToUnload, id);
        engine::Destroy(&product.SceneObject());
    }

    void DropSubscriptions(engine::InstanceId id) {
        const auto found = subscriptions_.find(id);
        if (found != subscriptions_.end()) {
            found->second.DropAll();
            subscriptions_.erase(found);
        }
    }

    static bool Contains(const std::vector<Entry>& list, engine::InstanceId id) {
        return std::any_of(list.begin(), list.end(),
                           [id](const Entry& entry) { return entry.object.instanceId() == id; });
    }

    static void Erase(std::vector<Entry>& list, engine::InstanceId id) {
        std::erase_if(list, [id](const Entry& entry) { return entry.object.instanceId() == id; });
    }

    // Authored
    FactoryPoolType _pullType = FactoryPoolType::Default;
    // The fields a clone carries.
    friend struct engine::AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return engine::Authored<FactoryBase>(&FactoryBase::_pullType);
    }
    // Run-time state; a copy starts with no products of its own.
    std::vector<Entry> _activeProducts;
    std::vector<Entry> _productsToUnload;
    std::unordered_map<engine::InstanceId, Subscriptions> subscriptions_;

    static inline engine::Ref<TFactory> instance_;
};
