/*
 * Keeps the currency amounts in a list indexed by currency number and reports changes to them. A
 * write stores the new amount before it raises the event, so a listener that reads the currency
 * back sees the new value.
 */
#include "framework/core/PlexaSaveData.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <limits>

namespace PlexaTools {
namespace {

// Amounts read from a saved text can be anything; their difference saturates instead of
// overflowing.
std::int64_t SaturatingDiff(std::int64_t value, std::int64_t old) {
    std::int64_t diff = 0;
    if (__builtin_sub_overflow(value, old, &diff)) {
        // A subtraction overflows only when the signs differ, so the larger operand tells the
        // direction: the 64-bit maximum minus -1 gives the maximum.
        return value > old ? std::numeric_limits<std::int64_t>::max()
                           : std::numeric_limits<std::int64_t>::min();
    }
    return diff;
}

}  // namespace

std::int64_t PlexaSaveData::GetCurrency(int idx) const {
    if (idx < 0 || static_cast<std::size_t>(idx) >= _currencies.size()) {
        return 0;
    }
    return _currencies[static_cast<std::size_t>(idx)];
}

bool PlexaSaveData::SetCurrency(int idx, std::int64_t value, const std::string& placement) {
    if (idx < 0) {
        return false;
    }
    VENDEL_FAIL_COND_V(idx > MaxCurrencyIndex, false,
                       "PlexaSaveData: currency index " + std::to_string(idx) + " is refused");
    const auto index = static_cast<std::size_t>(idx);
    std::int64_t diff = value;
    if (index < _currencies.size()) {
        diff = SaturatingDiff(value, _currencies[index]);
        _currencies[index] = value;
    } else {
        // With two amounts stored, setting index 4 fills 2 and 3 with 0 and appends the value as
        // 4. `diff` remains the whole value, as a missing amount counts as 0.
        _currencies.resize(index, 0);
        _currencies.push_back(value);
    }
    CurrencyChanged.Raise(idx, value, diff, placement);
    return true;
}

void PlexaSaveData::OnAfterRead() {
    for (std::size_t i = 0; i < _currencies.size(); ++i) {
        if (_currencies[i] < 0) {
            engine::Log::Warning("PlexaSaveData: the saved amount " +
                                 std::to_string(_currencies[i]) + " of currency " +
                                 std::to_string(i) + " is below 0; 0 is used");
            _currencies[i] = 0;
        }
    }
}

}  // namespace PlexaTools
