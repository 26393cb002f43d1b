#pragma once

#include "engine/core/Log.h"

#include <concepts>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

/// A few values keyed by level number, keeping only the most recently added ones, so a level
/// asked for again soon (a restart, a return from the map) gets the same value.
template <class T>
class LevelsCache {
public:
    LevelsCache() : LevelsCache(3) {}
    explicit LevelsCache(int capacity) : capacity_(capacity) { Reserve(); }

    int Capacity() const { return capacity_; }
    void SetCapacity(int capacity) {
        if (capacity == capacity_) {
            return;
        }
        capacity_ = capacity;
        TrimTo(capacity_);
        Reserve();
    }

    bool Contains(int level) const { return Find(level) != items_.end(); }

    // A default T when the level is not held.
    T Get(int level) const {
        const auto it = Find(level);
        return it != items_.end() ? it->second : T{};
    }

    void Add(int level, T item) {
        // A capacity below 1 has no room; storing anyway would break the bound.
        if (capacity_ < 1) {
            engine::Log::Warning("LevelsCache: capacity " + std::to_string(capacity_) +
                                 " has no room for level " + std::to_string(level));
            return;
        }
        // A re-added level leaves first, so it moves to the newest place and evicts nothing.
        Remove(level);
        TrimTo(capacity_ - 1);
        items_.emplace_back(level, std::move(item));
    }

    // The first pair holding an equal item.
    void Remove(const T& item) requires(!std::same_as<T, int>) {
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (it->second == item) {
                items_.erase(it);
                return;
            }
        }
    }

    void Remove(int level) {
        const auto it = Find(level);
        if (it != items_.end()) {
            items_.erase(it);
        }
    }

    void Clear() { items_.clear(); }

    // Oldest first.
    const std::vector<std::pair<int, T>>& Items() const { return items_; }

private:
    using Entries = std::vector<std::pair<int, T>>;

    typename Entries::const_iterator Find(int level) const {
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (it->first == level) {
                return it;
            }
        }
        return items_.end();
    }

    void TrimTo(int count) {
        const std::size_t keep = count > 0 ? static_cast<std::size_t>(count) : 0;
        if (items_.size() > keep) {
            items_.erase(items_.begin(),
                         items_.begin() + static_cast<std::ptrdiff_t>(items_.size() - keep));
        }
    }

    void Reserve() {
        if (capacity_ > 0) {
            items_.reserve(static_cast<std::size_t>(capacity_));
        }
    }

    int capacity_;
    Entries items_;
};
