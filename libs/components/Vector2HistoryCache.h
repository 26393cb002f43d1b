#pragma once

#include "libs/components/detail/HistoryCache.h"

#include "engine/core/Vector2.h"

namespace Tovik {

/// The last few Vector2 values, averaged over every slot, unwritten ones as zero.
class Vector2HistoryCache : public detail::HistoryCache<engine::Vector2> {
public:
    // A length of zero or less is a usage error.
    explicit Vector2HistoryCache(int length) : HistoryCache(length) {}

    engine::Vector2 GetAverage() const;
};

}  // namespace Tovik
