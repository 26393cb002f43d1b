/*
 * Tracks products while they are out of their pool. Add subscribes to each product's return event
 * and stores the subscription beside the reference, and the event leads back to Remove, which
 * undoes both.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <utility>
#include <vector>

/// A list of handed-out products that forgets each one as it goes back to its pool.
template <class T>
class FactoryProductCollection {
public:
    FactoryProductCollection() = default;
    // The return handlers capture this, so a copied list would hold subscriptions that still call
    // into the first one.
    FactoryProductCollection(const FactoryProductCollection&) = delete;
    FactoryProductCollection& operator=(const FactoryProductCollection&) = delete;
    ~FactoryProductCollection() {
        while (!_products.empty()) {
            Remove(_products.back().product.get());
        }
    }

    void Add(T* product) {
        if (product == nullptr) {
            return;
        }
        // Adding a product twice makes two entries with a subscription each; one Remove call takes
        // out the older.
        const auto id = product->ReturnedToFactory.Subscribe(
            [this](auto* returned) { Remove(dynamic_cast<T*>(returned)); });
        _products.push_back({engine::Ref<T>(product), id});
    }

    void Remove(T* product) {
        if (product == nullptr) {
            return;
        }
        const auto found =
            std::find_if(_products.begin(), _products.end(),
                         [product](const Entry& entry) { return entry.product.get() == product; });
        if (found == _products.end()) {
            return;
        }
        // Unsubscribe first, because erasing the entry invalidates the iterator that holds the
        // subscription.
        product->ReturnedToFactory.Unsubscribe(found->subscription);
        _products.erase(found);
    }

    // The live products, in the order they were added.
    std::vector<T*> Products() const {
        std::vector<T*> live;
        for (const Entry& entry : _products) {
            if (T* product = entry.product.get()) {
                live.push_back(product);
            }
        }
        return live;
    }

    // Counts live references, so the result can be lower than the number of entries.
    int Count() const { return static_cast<int>(Products().size()); }

private:
    struct Entry {
        engine::Ref<T> product;
        engine::SubscriptionId subscription;
    };

    std::vector<Entry> _products;
};
