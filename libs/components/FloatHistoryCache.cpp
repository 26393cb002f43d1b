#include "libs/components/FloatHistoryCache.h"

namespace Tovik {

float FloatHistoryCache::GetAverage() const {
    float sum = 0.0f;
    for (const float value : history()) {
        sum += value;
    }
    return sum / static_cast<float>(history().size());
}

}  // namespace Tovik
