/*
 * Passes the whole ring to the shared vector averaging helper.
 */
#include "libs/components/Vector2HistoryCache.h"

#include "libs/extensions/VectorExtensions.h"

namespace Tovik {

engine::Vector2 Vector2HistoryCache::GetAverage() const {
    return Extensions::VectorExtensions::Average(History());
}

}  // namespace Tovik
