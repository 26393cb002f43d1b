/*
 * Leaves the averaging of the ring's slots to the shared vector helper.
 */
#include "libs/components/Vector3HistoryCache.h"

#include "libs/extensions/VectorExtensions.h"

namespace Tovik {

engine::Vector3 Vector3HistoryCache::GetAverage() const {
    return Extensions::VectorExtensions::Average(History());
}

}  // namespace Tovik
