/*
 * Puts the play scene's sound and haptics objects in place. One object carries five audio sources
 * and the sound manager; each source is routed to its own group of a newly made mixer, then handed
 * to the manager by role. The haptics component gets an object of its own.
 */
#include "content/play/ServicesContent.h"

#include "content/play/MixerContent.h"

#include "framework/app/DeviceHapticsTaptic.h"
#include "libs/sound/SoundTovikger.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"

#include <array>

namespace content {

namespace {

constexpr const char* SoundObject = "Sound";
constexpr const char* HapticsObject = "Haptics";
// Same-sound limits: a burst of collected items plays a few clicks, not dozens.
constexpr int MaxSameSounds = 3;
constexpr float DelayBetweenSameSounds = 0.05f;

}  // namespace

void BuildServices(engine::Scene& scene) {
    using Tovik::SoundTovikger::SoundTovikger;
    engine::GameObject& sound = *engine::GameObject::Create(SoundObject, &scene);
    // Two music sources cross-fade; effects, ducked music and ducked-all each have their own.
    std::array<engine::AudioSource*, 5> sources{};
    // Sources stay quiet on load; playback is left to the manager.
    for (engine::AudioSource*& source : sources) {
        source = &sound.AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
    }
    SoundTovikger& manager = sound.AddComponent<SoundTovikger>();
    const MainMixer mixer = MakeMainMixer();
    // An index means the same role here and in the setters below, so change both together: 0 and 1
    // are music, 2 plain effects, 3 and 4 the ducking ones.
    sources[0]->SetOutputAudioMixerGroup(mixer.music1);
    sources[1]->SetOutputAudioMixerGroup(mixer.music2);
    sources[2]->SetOutputAudioMixerGroup(mixer.sfx);
    sources[3]->SetOutputAudioMixerGroup(mixer.duckBgm);
    // This group sits beside Sfx, not under it, so lowering Sfx by 6 leaves the ducking effect
    // itself at full level.
    sources[4]->SetOutputAudioMixerGroup(mixer.duckAll);
    manager.SetMixer(mixer.mixer);
    manager.SetMusicSources(sources[0], sources[1]);
    manager.SetSfxSource(sources[2]);
    manager.SetDuckBgmSource(sources[3]);
    manager.SetDuckAllSource(sources[4]);
    manager.SetMaxSameSoundsCount(MaxSameSounds);
    manager.SetDelayBetweenSameSounds(DelayBetweenSameSounds);

    engine::GameObject::Create(HapticsObject, &scene)->AddComponent<DeviceHapticsTaptic>();
}

}  // namespace content
