#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/UsageError.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace PlexaTools::UI {

/// A list of items of type T cloned from its first item (the template) as often as needed.
/// Items are reused in order; surplus clones are destroyed.
template <class T>
class DuplicatesList : public engine::Behaviour {
public:
    using Items = std::vector<engine::Ref<T>>;

    // Index 0..Count()-1; anything else is a usage error.
    T& operator[](int idx) const {
        if (idx < 0 || idx >= Count() || !_items[idx]) {
            throw engine::UsageError("DuplicatesList: no item " + std::to_string(idx));
        }
        return *_items[idx].get();
    }
    // The template included.
    int Count() const { return static_cast<int>(_items.size()); }
    typename Items::const_iterator begin() const { return _items.begin(); }
    typename Items::const_iterator end() const { return _items.end(); }

    void Awake() override {
        engine::Behaviour::Awake();
        if (_items.empty()) {
            engine::Log::Error(gameObject().name() +
                               ": Set at least 1 item for Duplicates List to clone from!");
        }
    }

    // Authored: item 0 is the template.
    void SetItems(Items value) { _items = std::move(value); }

protected:
    // Keeps `total` items, calling `initItemFunc(item, index)` for each, the template first or,
    // with `isFirstItemProcessedLast`, last. Below 1 only the template stays, hidden. Clones
    // take the template's active state.
    void Init(int total, const std::function<void(T&, int)>& initItemFunc,
              bool isFirstItemProcessedLast) {
        T* templateItem = _items.empty() ? nullptr : _items.front().get();
        if (templateItem == nullptr) {
            engine::Log::Error(gameObject().name() + ": Duplicates List has no item to clone from");
            return;
        }
        // Below 1 the template stays, hidden, so a later call still has something to clone; it
        // shows again only when this list hid it, so one authored inactive stays inactive.
        if (total < 1) {
            if (templateItem->gameObject().activeSelf()) {
                templateItem->gameObject().SetActive(false);
                templateHidden_ = true;
            }
        } else if (templateHidden_) {
            templateItem->gameObject().SetActive(true);
            templateHidden_ = false;
        }
        if (initItemFunc && !isFirstItemProcessedLast && total >= 1) {
            initItemFunc(*templateItem, 0);
        }
        for (int i = 1; i < total; ++i) {
            T* item = i < Count() ? _items[i].get() : nullptr;
            if (item == nullptr) {
                item = engine::Instantiate(*templateItem, templateItem->transform().parent());
                if (i < Count()) {
                    _items[i] = item;
                } else {
                    _items.emplace_back(item);
                }
            }
            if (initItemFunc) {
                initItemFunc(*item, i);
            }
        }
        if (initItemFunc && isFirstItemProcessedLast && total >= 1) {
            initItemFunc(*templateItem, 0);
        }
        const std::size_t keep = total >= 1 ? static_cast<std::size_t>(total) : 1;
        while (_items.size() > keep) {
            if (T* surplus = _items[keep].get()) {
                engine::Destroy(&surplus->gameObject());
            }
            _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(keep));
        }
    }

private:
    Items _items;
    bool templateHidden_ = false;
};

}  // namespace PlexaTools::UI
