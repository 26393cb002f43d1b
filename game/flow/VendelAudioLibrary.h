#pragma once

#include "framework/app/PlexaTaptic.h"
#include "framework/core/ScriptableSingleton.h"

#include "engine/core/TypeName.h"
#include "engine/json/Members.h"
#include "engine/scene/SettingsAsset.h"

#include <string>
#include <string_view>

namespace engine {
class AudioClip;
}

/// The game's common sound clips, loaded from the resource "VendelAudioLibrary". The clips are
/// authored as resource paths; only the main music is a music track, the rest are effects.
class VendelAudioLibrary : public PlexaTools::ScriptableSingleton<VendelAudioLibrary> {
public:
    // Null when the path is empty or names no clip.
    engine::AudioClip* MainMusic() const;
    engine::AudioClip* SuccessPurchase() const;
    engine::AudioClip* ItemGrab() const;
    engine::AudioClip* ItemRelease() const;
    engine::AudioClip* WrongItem() const;
    engine::AudioClip* TargetCompleted() const;
    engine::AudioClip* Cheers() const;
    engine::AudioClip* GOToCashBox() const;
    engine::AudioClip* CashBoxMoneyTap() const;

    using Clip = engine::AudioClip* (VendelAudioLibrary::*)() const;
    using Haptic = void (PlexaTools::PlexaTaptic::*)();
    // One of the game's effects without ducking, then a haptic; each is skipped while its
    // service is missing.
    static void PlayFeedback(Clip clip, Haptic haptic);

    VENDEL_MEMBERS(VendelAudioLibrary, VENDEL_MEMBER(_mainMusic), VENDEL_MEMBER(_successPurchase),
                   VENDEL_MEMBER(_itemGrab), VENDEL_MEMBER(_itemRelease), VENDEL_MEMBER(_wrongItem),
                   VENDEL_MEMBER(_targetCompleted), VENDEL_MEMBER(_cheers),
                   VENDEL_MEMBER(_goToCashBox), VENDEL_MEMBER(_cashBoxMoneyTap));

private:
    std::string _mainMusic;
    std::string _successPurchase;
    std::string _itemGrab;
    std::string _itemRelease;
    std::string _wrongItem;
    std::string _targetCompleted;
    std::string _cheers;
    std::string _goToCashBox;
    std::string _cashBoxMoneyTap;
};

template <>
struct engine::TypeName<VendelAudioLibrary> {
    static constexpr std::string_view Short = "VendelAudioLibrary";
    static constexpr std::string_view Full = "VendelAudioLibrary";
};
