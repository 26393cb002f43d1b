#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

class AudioMixer;

/// A bus of a mixer that sources send to; owned by its mixer and gone with it.
class AudioMixerGroup : public Object {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent);

    AudioMixer& audioMixer() const { return *mixer_; }
    AudioMixerGroup* parent() const { return parent_; }
    // "Master/Music/Jingles"
    const std::string& path() const { return path_; }

private:
    AudioMixer* mixer_;        // the owner outlives its groups
    AudioMixerGroup* parent_;  // same owner
    std::string path_;
};

}  // namespace engine
