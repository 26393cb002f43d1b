#pragma once

#include "framework/core/GameDataSingleton.h"

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"
#include "engine/json/Members.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace PlexaTools {

/// The saved currency amounts, one per currency number, with a change event that carries the
/// analytics placement. Amounts and differences are 64-bit, so large balances never wrap.
class PlexaSaveData : public GameDataSingleton<PlexaSaveData> {
public:
    // Far beyond any currency the game defines; a larger index is refused rather than growing
    // the list to gigabytes.
    static constexpr int MaxCurrencyIndex = 1023;

    // 0 for an index with no amount.
    std::int64_t GetCurrency(int idx) const;
    // Stores the amount, growing the list with zeros, then raises `CurrencyChanged` (also for an
    // unchanged amount). Never saves: the caller decides. False for a refused index.
    bool SetCurrency(int idx, std::int64_t value, const std::string& placement);

    // (index, value, diff, placement), after every successful `SetCurrency`.
    engine::Event<int, std::int64_t, std::int64_t, const std::string&> CurrencyChanged;

private:
    // A saved amount below 0 comes from a damaged or edited text: it is read as 0.
    void OnAfterRead();

    std::vector<std::int64_t> _currencies;

    VENDEL_MEMBERS(PlexaSaveData, VENDEL_MEMBER(_currencies));
};

}  // namespace PlexaTools

// The preference key is "PlexaSaveData", whatever the C++ namespace.
template <>
struct engine::TypeName<PlexaTools::PlexaSaveData> {
    static constexpr std::string_view Short = "PlexaSaveData";
    static constexpr std::string_view Full = "PlexaSaveData";
};
