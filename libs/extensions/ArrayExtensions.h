#pragma once

#include "engine/core/Random.h"
#include "engine/core/UsageError.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>
#include <vector>

namespace Tovik::Extensions {

/// List, array and sequence helpers: random picks, shuffles, filling and exclusive insertion.
/// Every draw comes from the engine's global generator; operations that change a list change the
/// caller's list in place.
class ArrayExtensions {
public:
    template <class R>
    using Element = std::ranges::range_value_t<R>;
    template <class R>
    using Reference = std::ranges::range_reference_t<const R>;

    /// The source read `times` times in a row; every pass reads the source again.
    template <std::ranges::forward_range R>
    class SelfConcatView {
    public:
        class Iterator {
        public:
            using Inner = std::ranges::iterator_t<const R>;
            using value_type = std::ranges::range_value_t<const R>;
            using reference = std::ranges::range_reference_t<const R>;
            using difference_type = std::ptrdiff_t;
            using iterator_concept = std::forward_iterator_tag;
            using iterator_category = std::forward_iterator_tag;

            Iterator() = default;
            Iterator(const R* source, int times, int pass, Inner at)
                : source_(source), times_(times), pass_(pass), at_(at) {
                SkipFinishedPasses();
            }

            reference operator*() const { return *at_; }
            Iterator& operator++() {
                ++at_;
                SkipFinishedPasses();
                return *this;
            }
            Iterator operator++(int) {
                Iterator before = *this;
                ++*this;
                return before;
            }
            // Past the last pass every iterator is the end, whatever its inner position.
            friend bool operator==(const Iterator& a, const Iterator& b) {
                return a.pass_ == b.pass_ && (a.pass_ >= a.times_ || a.at_ == b.at_);
            }

        private:
            void SkipFinishedPasses() {
                while (pass_ < times_ && at_ == std::ranges::end(*source_)) {
                    if (++pass_ < times_) {
                        at_ = std::ranges::begin(*source_);
                    }
                }
            }

            const R* source_ = nullptr;
            int times_ = 0;
            int pass_ = 0;
            Inner at_{};
        };

        SelfConcatView(const R& source, int times) : source_(&source), times_(times) {}

        Iterator begin() const {
            return Iterator(source_, times_, 0, std::ranges::begin(*source_));
        }
        Iterator end() const { return Iterator(source_, times_, times_, {}); }
        const R& Source() const { return *source_; }
        int Times() const { return times_; }

    private:
        const R* source_;
        int times_;
    };

    /// The last elements of a source, worked out when the walk begins.
    template <std::ranges::forward_range R>
    class TakeLastView {
    public:
        TakeLastView(const R& source, int count) : source_(&source), count_(count) {}

        auto begin() const {
            const auto length = static_cast<std::int64_t>(std::ranges::distance(*source_));
            const std::int64_t skipped = std::clamp<std::int64_t>(length - count_, 0, length);
            return std::ranges::next(
                std::ranges::begin(*source_),
                static_cast<std::ranges::range_difference_t<const R>>(skipped));
        }
        auto end() const { return std::ranges::end(*source_); }

    private:
        const R* source_;
        int count_;
    };

    // Random sampling

    // One draw from [0, count); an empty list is a usage error, never an out-of-range read.
    template <std::ranges::random_access_range List>
    static decltype(auto) GetRandom(const List& list, int& selectedIndex) {
        const auto count = static_cast<int>(std::ranges::size(list));
        if (count == 0) {
            throw engine::UsageError("GetRandom: the list is empty");
        }
        selectedIndex = engine::Random::Range(0, count);
        return *(std::ranges::begin(list) + selectedIndex);
    }

    template <std::ranges::random_access_range List>
    static decltype(auto) GetRandom(const List& list) {
        int selectedIndex = 0;
        return GetRandom(list, selectedIndex);
    }

    // `count` picks. Without duplicates: min(count, size) distinct picks in random order. With
    // them: whole copies of the source in source order while more than one copy's worth is
    // left, then distinct picks for the rest. One draw per pick, none for the copies.
    template <std::ranges::forward_range Source>
    requires std::equality_comparable<Element<Source>>
    static std::vector<Element<Source>> GetRandom(const Source& source, int count,
                                                  bool getMaxWithDuplicates) {
        if (count < 0) {
            throw engine::UsageError("GetRandom: a negative count of picks");
        }
        std::vector<Element<Source>> result;
        result.reserve(static_cast<std::size_t>(count));
        std::vector<Element<Source>> pool;
        std::ranges::copy(source, std::back_inserter(pool));
        if (pool.empty()) {
            // Copies of an empty source would never cover the count.
            return result;
        }
        std::size_t remaining = static_cast<std::size_t>(count);
        if (getMaxWithDuplicates) {
            while (pool.size() < remaining) {
                result.insert(result.end(), pool.begin(), pool.end());
                remaining -= pool.size();
            }
        } else {
            remaining = std::min(pool.size(), remaining);
        }
        for (; remaining > 0; --remaining) {
            Element<Source> picked = GetRandom(pool);
            // The first equal element leaves the pool, which fixes what later draws map to.
            pool.erase(std::ranges::find(pool, picked));
            result.push_back(std::move(picked));
        }
        return result;
    }

    // One draw from [0, count), taken even for an empty sequence, which gives the default.
    template <std::ranges::forward_range Sequence>
    static Element<Sequence> RandomOrDefault(const Sequence& sequence) {
        const auto count = std::ranges::distance(sequence);
        const int index = engine::Random::Range(0, static_cast<int>(count));
        if (count == 0) {
            return Element<Sequence>{};
        }
        return *std::ranges::next(std::ranges::begin(sequence), index);
    }

    // Fisher-Yates from the back: one draw per step, k from [0, n) before n is lowered.
    template <std::ranges::random_access_range List>
    static List& Shuffle(List& list) {
        auto n = static_cast<int>(std::ranges::size(list));
        const auto first = std::ranges::begin(list);
        while (n > 1) {
            const int k = engine::Random::Range(0, n);
            --n;
            std::ranges::iter_swap(first + k, first + n);
        }
        return list;
    }

    // Filling and clearing

    template <std::ranges::range Collection>
    static Collection& InitWith(Collection& collection, const Element<Collection>& value,
                                int count) {
        collection.clear();
        for (int i = 0; i < count; ++i) {
            collection.insert(collection.end(), value);
        }
        return collection;
    }

    template <std::ranges::range Collection, std::invocable Factory>
    static Collection& InitWith(Collection& collection, Factory&& factory, int count) {
        collection.clear();
        for (int i = 0; i < count; ++i) {
            collection.insert(collection.end(), std::invoke(factory));
        }
        return collection;
    }

    template <std::ranges::range Collection, std::invocable<int> Factory>
    static Collection& InitWith(Collection& collection, Factory&& indexedFactory, int count) {
        collection.clear();
        for (int i = 0; i < count; ++i) {
            collection.insert(collection.end(), std::invoke(indexedFactory, i));
        }
        return collection;
    }

    // The list forms without a count fill the list's capacity: a list reserved for n gets n.
    template <std::ranges::range List>
    requires requires(const List& list) { list.capacity(); }
    static List& InitWith(List& list, const Element<List>& value) {
        return InitWith(list, value, static_cast<int>(list.capacity()));
    }

    template <std::ranges::range List, class Factory>
    requires(std::invocable<Factory> || std::invocable<Factory, int>) &&
        requires(const List& list) {
        list.capacity();
    }
    static List& InitWith(List& list, Factory&& factory) {
        return InitWith(list, std::forward<Factory>(factory), static_cast<int>(list.capacity()));
    }

    template <std::ranges::random_access_range Array>
    static Array& FillWith(Array& array, const Element<Array>& value) {
        for (auto& slot : array) {
            slot = value;
        }
        return array;
    }

    template <std::ranges::random_access_range Array, std::invocable Factory>
    requires std::assignable_from < Element<Array>
    &, std::invoke_result_t < Factory& >> static Array& FillWith(Array& array, Factory&& factory) {
        for (auto& slot : array) {
            slot = std::invoke(factory);
        }
        return array;
    }

    template <std::ranges::random_access_range Array, std::invocable<int> Factory>
    requires std::assignable_from < Element<Array>
    &, std::invoke_result_t < Factory&,
        int >> static Array& FillWith(Array& array, Factory&& indexedFactory) {
        const auto size = static_cast<int>(std::ranges::size(array));
        for (int i = 0; i < size; ++i) {
            std::ranges::begin(array)[i] = std::invoke(indexedFactory, i);
        }
        return array;
    }

    // Two-dimensional arrays are rows of cells, grid[first][second]. The second index runs in
    // the outer loop; a row shorter than the longest has no cells to set past its end.
    template <std::ranges::random_access_range Grid>
    requires std::ranges::random_access_range<Element<Grid>>
    static Grid& FillWith(Grid& grid, const Element<Element<Grid>>& value) {
        return VisitCells(grid, [&](auto& cell, int, int) { cell = value; });
    }

    template <std::ranges::random_access_range Grid, std::invocable Factory>
    requires std::ranges::random_access_range<Element<Grid>> &&
        std::assignable_from < Element<Element<Grid>>
    &, std::invoke_result_t < Factory& >> static Grid& FillWith(Grid& grid, Factory&& factory) {
        return VisitCells(grid, [&](auto& cell, int, int) { cell = std::invoke(factory); });
    }

    template <std::ranges::random_access_range Grid, std::invocable<int, int> Factory>
    requires std::ranges::random_access_range<Element<Grid>>
    static Grid& FillWith(Grid& grid, Factory&& indexedFactory) {
        return VisitCells(grid, [&](auto& cell, int first, int second) {
            cell = std::invoke(indexedFactory, first, second);
        });
    }

    template <std::ranges::random_access_range Array>
    static Array& Clear(Array& array) {
        for (auto& slot : array) {
            slot = Element<Array>{};
        }
        return array;
    }

    // Membership and searching

    template <std::ranges::range List>
    static bool AddExclusive(List& list, const Element<List>& element) {
        if (std::ranges::find(list, element) != std::ranges::end(list)) {
            return false;
        }
        list.push_back(element);
        return true;
    }

    template <std::ranges::range List, std::ranges::input_range Elements>
    static void AddRangeExclusive(List& list, const Elements& elements) {
        for (const auto& element : elements) {
            AddExclusive(list, element);
        }
    }

    // The index is clamped to [0, count].
    template <std::ranges::range List>
    static bool InsertExclusive(List& list, int index, const Element<List>& element) {
        if (std::ranges::find(list, element) != std::ranges::end(list)) {
            return false;
        }
        const auto count = static_cast<int>(std::ranges::size(list));
        const int at = std::clamp(index, 0, count);
        if (at == count) {
            list.push_back(element);
        } else {
            list.insert(std::ranges::begin(list) + at, element);
        }
        return true;
    }

    // -1 when no element equals the given one.
    template <std::ranges::forward_range List>
    static int GetIndexOf(const List& list, const Element<List>& element) {
        int index = 0;
        for (const auto& item : list) {
            if (item == element) {
                return index;
            }
            ++index;
        }
        return -1;
    }

    template <std::ranges::input_range Sequence>
    static void ForEach(const Sequence& sequence,
                        const std::function<void(Reference<Sequence>)>& action) {
        if (!action) {
            return;
        }
        for (auto&& element : sequence) {
            action(element);
        }
    }

    template <std::ranges::input_range Sequence>
    static void ForEach(const Sequence* sequence,
                        const std::function<void(Reference<Sequence>)>& action) {
        if (sequence != nullptr) {
            ForEach(*sequence, action);
        }
    }

    // Stops after the first element for which the function returns false.
    template <std::ranges::input_range Sequence>
    static void ForEachCancellable(const Sequence& sequence,
                                   const std::function<bool(Reference<Sequence>)>& function) {
        if (!function) {
            return;
        }
        for (auto&& element : sequence) {
            if (!function(element)) {
                return;
            }
        }
    }

    template <std::ranges::input_range Sequence>
    static void ForEachCancellable(const Sequence* sequence,
                                   const std::function<bool(Reference<Sequence>)>& function) {
        if (sequence != nullptr) {
            ForEachCancellable(*sequence, function);
        }
    }

    // None for times 0 or less. The view refers to the source, so it must not outlive it.
    template <std::ranges::forward_range Sequence>
    static std::optional<SelfConcatView<Sequence>> SelfConcat(const Sequence& sequence, int times) {
        if (times <= 0) {
            return std::nullopt;
        }
        return SelfConcatView<Sequence>(sequence, times);
    }
    template <std::ranges::forward_range Sequence>
    static void SelfConcat(const Sequence&& sequence, int times) = delete;

    // The source without its first max(0, length - count) elements, counted when walked.
    template <std::ranges::forward_range Sequence>
    static TakeLastView<Sequence> TakeLast(const Sequence& sequence, int count) {
        return TakeLastView<Sequence>(sequence, count);
    }
    template <std::ranges::forward_range Sequence>
    static void TakeLast(const Sequence&& sequence, int count) = delete;

private:
    template <class Grid, class Visit>
    static Grid& VisitCells(Grid& grid, Visit&& visit) {
        const auto rows = static_cast<int>(std::ranges::size(grid));
        int columns = 0;
        for (const auto& row : grid) {
            columns = std::max(columns, static_cast<int>(std::ranges::size(row)));
        }
        for (int second = 0; second < columns; ++second) {
            for (int first = 0; first < rows; ++first) {
                auto& row = std::ranges::begin(grid)[first];
                if (second < static_cast<int>(std::ranges::size(row))) {
                    visit(std::ranges::begin(row)[second], first, second);
                }
            }
        }
        return grid;
    }
};

}  // namespace Tovik::Extensions
