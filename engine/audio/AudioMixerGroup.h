#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AudioMixer;

/// A bus of a mixer that sources send to; owned by its mixer and gone with it. What it does to
/// the sound is authored with the mixer: the exposed parameters that drive its volume (dB) and
/// its low-pass cut-off (Hz), and the groups whose sound lowers it (ducking).
class AudioMixerGroup : public Object {
public:
    /// While anything sounds in `trigger`, this group is lowered by `dB`.
    struct Duck {
        AudioMixerGroup* trigger = nullptr;  // same mixer, so it lives as long
        float dB = 0.0f;
    };

    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent);

    AudioMixer& audioMixer() const { return *mixer_; }
    AudioMixerGroup* parent() const { return parent_; }
    // "Master/Music/Jingles"
    const std::string& path() const { return path_; }

    // Empty for none: the group passes its sound unchanged. A name the mixer does not expose
    // counts as 0 dB, or as no filter.
    const std::string& volumeParameter() const { return volumeParameter_; }
    AudioMixerGroup& SetVolumeParameter(std::string name);
    const std::string& lowpassParameter() const { return lowpassParameter_; }
    AudioMixerGroup& SetLowpassParameter(std::string name);
    const std::vector<Duck>& ducks() const { return ducks_; }
    // `trigger` must belong to the same mixer.
    AudioMixerGroup& DuckWhile(AudioMixerGroup& trigger, float dB);

private:
    AudioMixer* mixer_;        // the owner outlives its groups
    AudioMixerGroup* parent_;  // same owner
    std::string path_;
    std::string volumeParameter_;
    std::string lowpassParameter_;
    std::vector<Duck> ducks_;
};

}  // namespace engine
