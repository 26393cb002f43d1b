#pragma once

#include "engine/core/EnumTraits.h"

#include <array>

namespace PlexaTools {

/// What a back-key handler did with a press.
enum class BackButtonPressedEventResult {
    None = 0,         // set nothing: treated as Hold
    Hold = 1,         // took it; later presses stop here without calling anybody
    Suppress = 2,     // took it; the next press comes here again
    PassThrough = 3,  // not this handler's; goes on to the one below
};

}  // namespace PlexaTools

template <>
struct engine::EnumTable<PlexaTools::BackButtonPressedEventResult> {
    using Result = PlexaTools::BackButtonPressedEventResult;
    static constexpr std::array<EnumEntry<Result>, 4> entries{{
        {Result::None, "None"},
        {Result::Hold, "Hold"},
        {Result::Suppress, "Suppress"},
        {Result::PassThrough, "PassThrough"},
    }};
};
