#include "content/play/ServicesContent.h"

#include "framework/app/DeviceHapticsTaptic.h"
#include "libs/sound/SoundTovikger.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"

#include <array>

namespace content {

namespace {

constexpr const char* SoundObject = "Sound";
constexpr const char* HapticsObject = "Haptics";
constexpr const char* MixerName = "Main";
// Same-sound limits: a burst of collected items plays a few clicks, not dozens.
constexpr int MaxSameSounds = 3;
constexpr float DelayBetweenSameSounds = 0.05f;

engine::AudioMixer& MakeMixer() {
    engine::AudioMixer& mixer = engine::Assets::Create<engine::AudioMixer>(MixerName);
    mixer.ExposeParameter("MasterVolume").ExposeParameter("BgmVolume").ExposeParameter("SfxVolume");
    for (const char* snapshot : {"Music1", "Music1Lowpass", "Music2", "Music2Lowpass"}) {
        mixer.AddSnapshot(snapshot);
    }
    return mixer;
}

}  // namespace

void BuildServices(engine::Scene& scene) {
    using Tovik::SoundTovikger::SoundTovikger;
    engine::GameObject& sound = *engine::GameObject::Create(SoundObject, &scene);
    // Two music sources cross-fade; effects, ducked music and ducked-all each have their own.
    std::array<engine::AudioSource*, 5> sources{};
    for (engine::AudioSource*& source : sources) {
        source = &sound.AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
    }
    SoundTovikger& manager = sound.AddComponent<SoundTovikger>();
    manager.SetMixer(&MakeMixer());
    manager.SetMusicSources(sources[0], sources[1]);
    manager.SetSfxSource(sources[2]);
    manager.SetDuckBgmSource(sources[3]);
    manager.SetDuckAllSource(sources[4]);
    manager.SetMaxSameSoundsCount(MaxSameSounds);
    manager.SetDelayBetweenSameSounds(DelayBetweenSameSounds);

    engine::GameObject::Create(HapticsObject, &scene)->AddComponent<DeviceHapticsTaptic>();
}

}  // namespace content
