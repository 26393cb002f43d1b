/*
 * Divides by the slot count, which the base constructor keeps above zero.
 */
#include "libs/components/FloatHistoryCache.h"

namespace Tovik {

float FloatHistoryCache::GetAverage() const {
    float sum = 0.0f;
    for (const float value : History()) {
        sum += value;
    }
    return sum / static_cast<float>(History().size());
}

}  // namespace Tovik
