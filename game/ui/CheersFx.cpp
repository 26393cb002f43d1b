/*
 * Starts the sound and then the haptic without waiting for either. Both look up their services at
 * call time and are checked separately, so a missing audio library or sound player leaves the
 * haptic working.
 */
#include "game/ui/CheersFx.h"

#include "game/flow/VendelAudioLibrary.h"

#include "framework/app/DeviceHapticsTaptic.h"
#include "framework/app/TapticsLibrary.h"
#include "libs/sound/SoundTovikger.h"

namespace CheersFx {

void Play() {
    using Tovik::SoundTovikger::SoundTovikger;
    const VendelAudioLibrary* audio = VendelAudioLibrary::Instance();
    SoundTovikger* sound = SoundTovikger::Instance();
    if (audio != nullptr && sound != nullptr) {
        sound->PlaySfx(audio->Cheers(), SoundTovikger::DuckType::MusicOnly);
    }
    if (const TapticsLibrary* taptics = TapticsLibrary::Instance()) {
        DeviceHapticsTaptic::PlayAHAP(taptics->Cheers());
    }
}

}  // namespace CheersFx
