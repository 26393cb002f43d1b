#pragma once

#include <ranges>

namespace Tovik {

/// Emptiness of any sequence, reading at most one element.
class Collection {
public:
    template <std::ranges::input_range Sequence>
    static bool IsNullOrEmpty(const Sequence& sequence) {
        return std::ranges::begin(sequence) == std::ranges::end(sequence);
    }

    template <std::ranges::input_range Sequence>
    static bool IsNullOrEmpty(const Sequence* sequence) {
        return sequence == nullptr || IsNullOrEmpty(*sequence);
    }
};

}  // namespace Tovik
