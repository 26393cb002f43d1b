#include "content/play/MixerContent.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Assets.h"

namespace content {

namespace {

constexpr const char* MixerName = "Main";
constexpr float Silent = -80.0f;
// Hz: open lets everything through at any output rate; muffled is the map's music.
constexpr float LowpassOpen = 24000.0f;
constexpr float LowpassMuffled = 700.0f;
// How far the music, and the effects, give way to a ducking effect.
constexpr float MusicDuck = -9.0f;
constexpr float SfxDuck = -6.0f;

struct SnapshotValues {
    const char* name;
    float music1;
    float music2;
    float lowpass;
};

// The "1" snapshots make music source 1 heard and source 2 silent, the "2" ones the reverse,
// and the "Lowpass" ones also muffle the music.
constexpr SnapshotValues Snapshots[] = {
    {"Music1", 0.0f, Silent, LowpassOpen},
    {"Music1Lowpass", 0.0f, Silent, LowpassMuffled},
    {"Music2", Silent, 0.0f, LowpassOpen},
    {"Music2Lowpass", Silent, 0.0f, LowpassMuffled},
};

}  // namespace

MainMixer MakeMainMixer() {
    engine::AudioMixer& mixer = engine::Assets::Create<engine::AudioMixer>(MixerName);
    mixer.ExposeParameter("MasterVolume").ExposeParameter("BgmVolume").ExposeParameter("SfxVolume");
    mixer.ExposeParameter("Music1Volume")
        .ExposeParameter("Music2Volume", Silent)
        .ExposeParameter("MusicLowpass", LowpassOpen);
    for (const SnapshotValues& values : Snapshots) {
        mixer.AddSnapshot(values.name)
            .SetValue("Music1Volume", values.music1)
            .SetValue("Music2Volume", values.music2)
            .SetValue("MusicLowpass", values.lowpass);
    }

    mixer.master().SetVolumeParameter("MasterVolume");
    engine::AudioMixerGroup& music = mixer.AddGroup("Music");
    music.SetVolumeParameter("BgmVolume").SetLowpassParameter("MusicLowpass");
    engine::AudioMixerGroup& sfx = mixer.AddGroup("Sfx");
    sfx.SetVolumeParameter("SfxVolume");
    // Effects that duck: one lowers the music, the other the music and the plain effects.
    engine::AudioMixerGroup& duckBgm = mixer.AddGroup("DuckMusic", &sfx);
    engine::AudioMixerGroup& duckAll = mixer.AddGroup("DuckAll");
    duckAll.SetVolumeParameter("SfxVolume");
    music.DuckWhile(duckBgm, MusicDuck).DuckWhile(duckAll, MusicDuck);
    sfx.DuckWhile(duckAll, SfxDuck);

    MainMixer made;
    made.mixer = &mixer;
    made.music1 = &mixer.AddGroup("Music1", &music).SetVolumeParameter("Music1Volume");
    made.music2 = &mixer.AddGroup("Music2", &music).SetVolumeParameter("Music2Volume");
    made.sfx = &sfx;
    made.duckBgm = &duckBgm;
    made.duckAll = &duckAll;
    return made;
}

}  // namespace content
