/*
 * Turns the authored resource paths into clips on request and plays one of them together with a
 * haptic. The getters go through LoadClip on every call and the class keeps no clip itself;
 * PlayFeedback takes the getter and the haptic method as member pointers, so callers need no
 * instance of either service.
 */
#include "game/flow/VendelAudioLibrary.h"

#include "libs/sound/SoundTovikger.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"

namespace {

engine::AudioClip* LoadClip(const std::string& path) {
    // An unset path gives null without asking the resources.
    return path.empty() ? nullptr : engine::Resources::Load<engine::AudioClip>(path);
}

}  // namespace

engine::AudioClip* VendelAudioLibrary::MainMusic() const {
    return LoadClip(_mainMusic);
}

engine::AudioClip* VendelAudioLibrary::SuccessPurchase() const {
    return LoadClip(_successPurchase);
}

engine::AudioClip* VendelAudioLibrary::ItemGrab() const {
    return LoadClip(_itemGrab);
}

engine::AudioClip* VendelAudioLibrary::ItemRelease() const {
    return LoadClip(_itemRelease);
}

engine::AudioClip* VendelAudioLibrary::WrongItem() const {
    return LoadClip(_wrongItem);
}

engine::AudioClip* VendelAudioLibrary::TargetCompleted() const {
    return LoadClip(_targetCompleted);
}

engine::AudioClip* VendelAudioLibrary::Cheers() const {
    return LoadClip(_cheers);
}

engine::AudioClip* VendelAudioLibrary::GOToCashBox() const {
    return LoadClip(_goToCashBox);
}

engine::AudioClip* VendelAudioLibrary::CashBoxMoneyTap() const {
    return LoadClip(_cashBoxMoneyTap);
}

void VendelAudioLibrary::PlayFeedback(Clip clip, Haptic haptic) {
    using Tovik::SoundTovikger::SoundTovikger;
    SoundTovikger* sound = SoundTovikger::Instance();
    const VendelAudioLibrary* library = Instance();
    if (sound != nullptr && library != nullptr) {
        sound->PlaySfx((library->*clip)(), SoundTovikger::DuckType::None);
    }
    // Independent of the sound branch: the haptic runs even when there is no sound service or
    // library.
    if (PlexaTools::PlexaTaptic* taptic = PlexaTools::PlexaTaptic::Instance()) {
        (taptic->*haptic)();
    }
}
