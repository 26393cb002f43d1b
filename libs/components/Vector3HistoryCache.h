#pragma once

#include "libs/components/detail/HistoryCache.h"

#include "engine/core/Vector3.h"

namespace Tovik {

/// The last few Vector3 values, averaged over every slot, unwritten ones as zero.
class Vector3HistoryCache : public detail::HistoryCache<engine::Vector3> {
public:
    // A length of zero or less is a usage error.
    explicit Vector3HistoryCache(int length) : HistoryCache(length) {}

    engine::Vector3 GetAverage() const;
};

}  // namespace Tovik
