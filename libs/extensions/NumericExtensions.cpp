#include "libs/extensions/NumericExtensions.h"

#include "engine/core/Mathf.h"

#include <cmath>

namespace Tovik::Extensions {

float NumericExtensions::Map(float value, float sourceFrom, float sourceTo, float destFrom,
                             float destTo) {
    const float sourceSpan = sourceTo - sourceFrom;
    if (sourceSpan == 0.0f) {
        // 0 / 0 would hand NaN to whoever positions or scales something with the result.
        return destFrom;
    }
    return destFrom + (value - sourceFrom) / sourceSpan * (destTo - destFrom);
}

float NumericExtensions::Cut(float value, int tail) {
    const float scale = engine::Mathf::Pow(10.0f, static_cast<float>(tail));
    const float scaled = value * scale;
    if (!std::isfinite(scaled)) {
        // More decimals than a float holds: nothing to cut, where inf / inf would give NaN.
        return value;
    }
    return std::trunc(scaled) / scale;
}

}  // namespace Tovik::Extensions
