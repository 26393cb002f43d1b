#pragma once

#include "libs/components/detail/HistoryCache.h"

namespace Tovik {

/// The last few float values, averaged over every slot, unwritten ones as zero.
class FloatHistoryCache : public detail::HistoryCache<float> {
public:
    // A length of zero or less is a usage error.
    explicit FloatHistoryCache(int length) : HistoryCache(length) {}

    float GetAverage() const;
};

}  // namespace Tovik
