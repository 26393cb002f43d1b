#pragma once

namespace engine {
class AudioMixer;
class AudioMixerGroup;
}  // namespace engine

namespace content {

/// The game's one mixer and the groups its sound manager's sources send to.
struct MainMixer {
    engine::AudioMixer* mixer = nullptr;
    engine::AudioMixerGroup* music1 = nullptr;
    engine::AudioMixerGroup* music2 = nullptr;
    engine::AudioMixerGroup* sfx = nullptr;
    engine::AudioMixerGroup* duckBgm = nullptr;
    engine::AudioMixerGroup* duckAll = nullptr;
};

MainMixer MakeMainMixer();

}  // namespace content
