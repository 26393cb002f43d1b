#pragma once

#include "engine/core/UsageError.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace Tovik::detail {

/// A ring of the last `length` values; slots never written read as zero.
template <class T>
class HistoryCache {
public:
    explicit HistoryCache(int length) {
        // A ring without slots has nowhere to write and nothing to average.
        if (length <= 0) {
            throw engine::UsageError("HistoryCache: a length of " + std::to_string(length));
        }
        _history.assign(static_cast<std::size_t>(length), T{});
    }

    void Append(T value) {
        _history[_idx] = value;
        if (++_idx == _history.size()) {
            _idx = 0;
        }
    }

    void Clear() {
        std::fill(_history.begin(), _history.end(), T{});
        _idx = 0;
    }

    int Length() const { return static_cast<int>(_history.size()); }

protected:
    const std::vector<T>& History() const { return _history; }

private:
    std::vector<T> _history;
    std::size_t _idx = 0;  // the next slot to write
};

}  // namespace Tovik::detail
