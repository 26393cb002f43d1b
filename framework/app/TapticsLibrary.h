#pragma once

#include "framework/app/HapticWaveForm.h"
#include "framework/core/ScriptableSingleton.h"

#include "engine/core/TypeName.h"
#include "engine/json/Members.h"

#include <string_view>

/// The recorded haptic patterns of the game, loaded from the resource "TapticsLibrary".
class TapticsLibrary : public PlexaTools::ScriptableSingleton<TapticsLibrary> {
public:
    // Played on celebrations: the well-done screen and the category gift.
    const HapticWaveForm& Cheers() const { return _cheers; }

    VENDEL_MEMBERS(TapticsLibrary, VENDEL_MEMBER(_cheers));

private:
    HapticWaveForm _cheers;
};

template <>
struct engine::TypeName<TapticsLibrary> {
    static constexpr std::string_view Short = "TapticsLibrary";
    static constexpr std::string_view Full = "TapticsLibrary";
};
